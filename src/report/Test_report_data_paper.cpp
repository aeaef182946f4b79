/*
 * Writes the report key lines for the label peel set and for the three ISO 1924 paper tension
 * parts. Each writer appends the common and specimen keys, then value lines whose units come from
 * the test's units object in Source.Units. Two test types share Iso1924_1Values and differ only in
 * the key names for strength and breaking length, and in whether a unit-key block is written.
 */
#include "foundation/Test_result_units.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"

// The result keys of the label peel and the paper tension tests.

namespace {

// The ISO 1924-1 values under the keys of one test type.
void Iso1924_1Values(ReportKeyWriter& w, const Iso1924_1Result& r, const Iso1924_1TestUnits& u, const char* strengthKey,
                     const char* lengthKey)
{
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line(strengthKey, w.LinearForce(r.TensileStrength, u.LinearForce));
    w.Line("smax", w.Strength(r.TensileStress, u.Strength));
    // Breaking length receives the whole units object rather than a single unit field.
    w.Line(lengthKey, w.BreakingLength(r.BreakingLength, u));
    w.Line("I", w.Index(r.TensileIndex, u.TensileIndex));
    // The elongation is taken from the maximum-force point through Strain, so it shares that
    // point's validity with Fmax.
    w.Line("dl", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Line("e", w.Percent(r.Stretch, u.Percent));
}

}  // namespace

void TestReportData::WriteReportFinat10Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const Finat10Result& r = Source.Result.Finat10;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, w.Units.Force));
    w.Line("amax", w.LinearForce(r.ReleaseForcePerWidth, w.Units.LinearForce));
}

void TestReportData::WriteReportIso1924_1Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    // This variant writes no unit-key block and uses the keys S and Lb.
    Iso1924_1Values(w, Source.Result.Iso1924_1, Source.Units.Iso1924_1Units(Source.StartConfig.TestTypeId), "S", "Lb");
}

void TestReportData::WriteReportIso1924_1Gost13525Keys(std::string& text) const
{
    // Fetched first because the same units feed both the unit-key block and the shared value
    // writer, which here uses the keys Fud and L.
    const Iso1924_1TestUnits& u = Source.Units.Iso1924_1Units(Source.StartConfig.TestTypeId);
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportIso1924UnitKeys(text, u);
    ReportKeyWriter w(Source, text);
    Iso1924_1Values(w, Source.Result.Iso1924_1, u, "Fud", "L");
}

void TestReportData::WriteReportIso1924_2Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const Iso1924_2Result& r = Source.Result.Iso1924_2;
    // The part 2 units are not selected by test type, unlike part 1's.
    const Iso1924_2TestUnits& u = Source.Units.Iso1924_2Units();
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("dl", w.Length(r.Elongation, u.Length));
    w.Line("e", w.Percent(r.Stretch, u.Percent));
    w.Line("S", w.LinearForce(r.TensileStrength, u.LinearForce));
    w.Line("I", w.Index(r.TensileIndex, u.TensileIndex));
    w.Line("E", w.Energy(r.Work, u.Work));
    w.Line("Z", w.Index(r.TensileEnergyAbsorption, u.EnergyAbsorption));
    w.Line("Iz", w.Index(r.TensileEnergyAbsorptionIndex, u.EnergyAbsorptionIndex));
    w.Line("Smax", w.LinearForce(r.MaxSlope, u.Slope));
    w.Line("mod", w.Strength(r.Modulus, u.Modulus));
}

void TestReportData::WriteReportIso1924_3Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const Iso1924_3Result& r = Source.Result.Iso1924_3;
    const Iso1924_3TestUnits& u = Source.Units.Iso1924_3Units();
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("dl", w.Length(r.Elongation, u.Length));
    w.Line("e", w.Percent(r.Stretch, u.Percent));
    w.Line("S", w.LinearForce(r.TensileStrength, u.LinearForce));
    // Part 3 reports the analogous index and energy values under different keys from part 2 and
    // adds tensile stiffness and its index.
    w.Line("Sw", w.Index(r.TensileIndex, u.TensileIndex));
    w.Line("U", w.Energy(r.Work, u.Work));
    w.Line("Wb", w.Index(r.TensileEnergyAbsorption, u.EnergyAbsorption));
    w.Line("Ww", w.Index(r.TensileEnergyAbsorptionIndex, u.EnergyAbsorptionIndex));
    w.Line("Smax", w.LinearForce(r.MaxSlope, u.Slope));
    w.Line("Eb", w.LinearForce(r.TensileStiffness, u.Stiffness));
    w.Line("Ew", w.Index(r.TensileStiffnessIndex, u.StiffnessIndex));
    w.Line("mod", w.Strength(r.Modulus, u.Modulus));
}
