/*
 * Writes the report keys of the laminated wood and particle board bending tests and of the
 * peel-resistance tests. Each public method first writes the common, specimen and unit keys, then
 * opens a ReportKeyWriter over the same text and appends the result keys. BendingModulusKeys
 * serves both bending results because they share member names.
 */
#include "foundation/Test_result_units.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// The result keys of laminated wood and particle board bending and of the peel tests.

namespace {

// Works for any result type with MaxForcePoint, BendingStrength, Modulus and two modulus points of
// that shape, as both bending results have.
template <class Result>
void BendingModulusKeys(ReportKeyWriter& w, const Result& r)
{
    const TestTypeUnits& u = w.Units;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("lmax", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Same("amax");
    w.Line("Lmax", w.Length(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Position, u.Length));
    w.Line("smax", w.Strength(r.BendingStrength, u.Strength));
    // E is formatted with Strength2, the same unit the "Eu" key names.
    w.Line("E", w.Strength(r.Modulus, u.Strength2));
    w.Line("F1", w.Force(r.ModulusPoint1.Valid, r.ModulusPoint1.Point.Force, u.Force));
    w.Line("F2", w.Force(r.ModulusPoint2.Valid, r.ModulusPoint2.Point.Force, u.Force));
    // Both modulus points are handled in one loop, and the key is picked by comparing the pointer.
    // Each deflection is written as valid only when the point is valid and StrainShownAtIndex
    // accepts its tick.
    for (const auto* p : {&r.ModulusPoint1, &r.ModulusPoint2}) {
        const bool shown = w.StrainShownAtIndex(p->Valid, p->Point.Tick);
        w.Line(p == &r.ModulusPoint1 ? "a1" : "a2", w.Length(shown, p->Point.Strain, u.Length));
    }
}

}  // namespace

void TestReportData::WriteReportLaminatedWoodBendingGost9625Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    // The unit keys come from the units of the test type that StartConfig records, so they match
    // the units the result keys below are written in.
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const LaminatedWoodBendingGost9625Result& r = Source.Result.LaminatedWoodBendingGost9625;
    BendingModulusKeys(w, r);
    w.Line("k1", w.Held(r.CalcStrParams.k1));
    w.Line("k2", w.Held(r.CalcStrParams.k2));
}

void TestReportData::WriteReportParticleBoardsBendingGost10635Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const ParticleBoardsBendingGost10635Result& r = Source.Result.ParticleBoardsBendingGost10635;
    BendingModulusKeys(w, r);
    // The slope is always in Н/мм.
    const OptionalValue slope{r.ModulusLine.Valid, r.ModulusLine.K};
    w.Line("k", w.Index(slope, TextUnitFormat{"Н/мм", MakeNumFormat(3, 4, 4)}));
}

void TestReportData::WriteReportPeelResistanceGost32315_1Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const PeelResistanceGost32315_1Result& r = Source.Result.PeelResistanceGost32315_1;
    const TestTypeUnits& u = w.Units;
    const ExtendedParam& width = Source.SpecimenParams.WidthParams.Width;
    // Per-width forces are written as valid only when the specimen width is parsed and above 0.
    // With no width, every "a…" key is written as invalid.
    const bool perWidth = width.Valid && width.Value > 0;
    // When AllPoints is set, the zone is not evenly spaced, so there is no zone point count and no
    // per-point keys.
    const bool evenlySpaced = !r.Params.AllPoints;
    const auto forcePerWidth = [&](const OptionalValue& v) {
        return w.LinearForce(perWidth && v.Valid, v.Value, u.LinearForce);
    };
    w.Line("pfr", evenlySpaced ? ReportKeyWriter::Count(r.ZonePointCount) : ReportKeyWriter::kNotAvailable);
    w.Line("tfr", w.Seconds(r.ZoneDuration, u.Time));
    w.Line("Lfr", w.Length(r.ZoneDisplacement, u.Length));
    w.Line("Ffravg", w.Force(r.ZoneMeanForce, u.Force));
    w.Line("afravg", forcePerWidth(r.ZoneMeanPerWidth));
    w.Line("Ffrmin", w.Force(r.ZoneMinForce, u.Force));
    w.Line("afrmin", forcePerWidth(r.ZoneMinPerWidth));
    w.Line("Ffrmax", w.Force(r.ZoneMaxForce, u.Force));
    w.Line("afrmax", forcePerWidth(r.ZoneMaxPerWidth));
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("amax", forcePerWidth(r.MaxForcePerWidth));
    // With AllPoints set, the method ends after the summary keys.
    if (!evenlySpaced)
        return;
    // Keys are numbered from 1, so zone point 0 gives "F1" and "F1n". A null point writes the
    // force as invalid with 0 as its value.
    for (int i = 0; i < r.Peel.GetZonePointCount(); ++i) {
        const TestPoint_2* point = r.Peel.GetZonePoint(i);
        const std::string key = "F" + std::to_string(i + 1);
        w.Line(key, w.Force(point != nullptr, point != nullptr ? point->Force : 0, u.Force));
        w.Line(key + "n", w.Force(point != nullptr, point != nullptr ? point->Force : 0, u.Force, false));
    }
}
