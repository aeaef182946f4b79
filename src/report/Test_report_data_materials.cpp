/*
 * Writes the report key lines for the adhesive, axial shear, nonwoven, fibre, rubber, belt and
 * fastener tests. Every writer appends the common keys first and most add the specimen keys, then
 * a ReportKeyWriter appends one Line per value. The adhesive shear, adhesive tension and axial
 * shear sets use the writer's force and MPa formatting with no unit-key block. The others take
 * explicit unit fields from a per-test-type units object held by Source.Units, which is often
 * selected by TestTypeId. Where that object is fetched before the common keys, the same reference
 * feeds both the unit-key block and each value line, so the two always agree.
 */
#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// The result keys of adhesives, nonwovens, fibres, rubber, belts and fasteners.

namespace {

// A value entered after the test as its record holds it.
OptionalValue Entered(const FloatParam& slot)
{
    // The value stays default-constructed when the slot is invalid, so a stale stored Value is
    // never carried into the report.
    OptionalValue v;
    if (slot.Valid)
        v.Set(slot.Value);
    return v;
}

// Like the fixed-plastics failure keys, but the block is a reference and always present. The
// Result type must expose MaxForcePoint.
template <class Result, class Block>
void FixedFailureKeys(ReportKeyWriter& w, const Result& r, const OptionalValue& stress, const Block& block)
{
    w.Line("Fmax", w.WindowForce(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("smax", w.MPa(stress));
    w.Line("Area", w.ValueAreaOf(block));
}

}  // namespace

void TestReportData::WriteReportAdhesiveShearKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const AdhesiveShearSpecimenStrParams& s = Source.SpecimenParams.AdhesiveShearParams;
    // The stress is passed separately, even though it lives in the same record, so each adhesive
    // set can choose its own stress field.
    FixedFailureKeys(w, Source.Result.AdhesiveShear, Source.Result.AdhesiveShear.Strength, s);
    w.Line("b", w.Typed(s.OverlapWidth));
    w.Line("l", w.Typed(s.OverlapLen));
    w.Line("h", w.Typed(s.Thickness));
}

void TestReportData::WriteReportAdhesiveTensionKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const AdhesiveTensionSpecimenStrParams& s = Source.SpecimenParams.AdhesiveTensionParams;
    FixedFailureKeys(w, Source.Result.AdhesiveTension, Source.Result.AdhesiveTension.Strength, s);
    w.Line("d", w.Typed(s.Diameter));
    w.Line("h", w.Typed(s.Thickness));
}

// This set writes no Area key, unlike the two adhesive sets above.
void TestReportData::WriteReportAxialShearGost30732Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const AxialShearGost30732Result& r = Source.Result.AxialShearGost30732;
    const AxialShearGost30732SpecimenStrParams& s = Source.SpecimenParams.AxialShearGost30732Params;
    w.Line("Fmax", w.WindowForce(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("smax", w.MPa(r.AxialShearStrength));
    w.Line("d", w.Typed(s.Diameter));
    w.Line("L", w.Typed(s.Len));
}

void TestReportData::WriteReportTensionGostR53226Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportNonwovenTensionUnitKeys(text);
    ReportKeyWriter w(Source, text);
    const TensionGostR53226Result& r = Source.Result.TensionGostR53226;
    const TestResultUnits& units = Source.Units;
    const NonwovenTestUnits& u = units.NonwovenUnits();
    const TestResult& t = Source.Result;
    // Fmax goes through ForceN with no unit field, while the other values take units from
    // NonwovenUnits or from TestResultUnits.
    w.Line("Fmax", w.ForceN(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("amax", w.LinearForce(r.BreakLoadPerWidth, u.BreakLoadPerWidth));
    // A strain after the strain stop is a frozen value, not the elongation at the break.
    w.Line("dlr", w.Deformation(w.StrainShown(t.BreakPointSet, t.BreakPoint), t.BreakPoint.Strain,
                                u.DeformationLengthUnit));
    w.Line("er", w.PlainPercent(r.ElongAtBreak));
    // Work of rupture and specific break load take their units from the shared TestResultUnits,
    // not from NonwovenUnits.
    w.Line("R", w.Energy(r.BreakWork, units.WorkOfRupture()));
    w.Line("sF", w.Index(r.SpecificBreakLoad, units.ReportFields().SpecificWork));
}

void TestReportData::WriteReportDelaminationGostR53226Keys(std::string& text) const
{
    // Fetched first because the same units object is handed to the unit-key block and then to
    // every value line.
    const DelaminationTestUnits& u = Source.Units.DelaminationUnits(Source.StartConfig.TestTypeId);
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportDelaminationUnitKeys(text, u);
    ReportKeyWriter w(Source, text);
    const DelaminationGostR53226Result& r = Source.Result.DelaminationGostR53226;
    w.Line("Favg", w.Force(r.MeanForce, u.Force));
    w.Line("aavg", w.LinearForce(r.MeanForcePerWidth, u.LinearForce));
}

void TestReportData::WriteReportFiberFixingGostR53226Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportFiberFixingUnitKeys(text);
    ReportKeyWriter w(Source, text);
    const FiberFixingGostR53226Result& r = Source.Result.FiberFixingGostR53226;
    w.Line("Fmax", w.ForceN(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("Fymax", w.Force(r.BundleFixingStrength, Source.Units.BundleFixingForce()));
    w.Line("Ffmax", w.Force(r.FiberFixingStrength, Source.Units.FiberFixingForce()));
}

void TestReportData::WriteReportRubberTensionGost270Keys(std::string& text) const
{
    // The same units reference feeds the rubber unit keys and every value below, keeping the
    // printed units and the values in step.
    const RubberTensionTestUnits& u = Source.Units.RubberTensionGost270Units();
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportRubberTensionUnitKeys(text, u);
    ReportKeyWriter w(Source, text);
    const RubberTensionGost270Result& r = Source.Result.RubberTensionGost270;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("smax", w.Strength(r.ConditionalStrength, u.Strength));
    w.Line("tsmax", w.Strength(r.TrueStrength, u.Strength));
    w.Line("dlmax", w.Length(r.Elongation, u.Length));
    w.Line("emax", w.Percent(r.RelElongation, u.Percent));
    w.Line("ep", w.Percent(r.RelResidualElongation, u.Percent));
    // These lengths are FloatParams entered after the test. Entered converts them, and they are
    // reported in the Dimension unit rather than the Length unit used for dlmax.
    w.Line("L0max", w.Length(Entered(r.LengthAtMax), u.Dimension));
    w.Line("L0p", w.Length(Entered(r.LengthAfterBreak), u.Dimension));
}

void TestReportData::WriteReportForce10PctKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    // No unit-key block is written for this set, even though its values take explicit belt units.
    const BeltElongationTestUnits& u = Source.Units.BeltElongationUnits();
    const Force10PctResult& r = Source.Result.Force10Pct;
    w.Line("F10", w.Force(r.ForcePoint.Valid, r.ForcePoint.Point.Force, u.Force));
    w.Line("e10", w.Percent(r.ElongAtForce, u.Percent));
    // F10 and dl10 share ForcePoint's Valid flag, so they are present or absent together.
    w.Line("dl10", w.Strain(r.ForcePoint.Valid, r.ForcePoint.Point, u.Length));
}

void TestReportData::WriteReportAdhesiveShearGost14759Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    // The unit keys come from ForTestType. The value lines then read their units from the writer's
    // own Units field.
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const AdhesiveShearResult& r = Source.Result.AdhesiveShear;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, w.Units.Force));
    w.Line("smax", w.Strength(r.Strength, w.Units.Strength));
}

void TestReportData::WriteReportAdhesiveTensionGost14760Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const AdhesiveTensionResult& r = Source.Result.AdhesiveTension;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, w.Units.Force));
    w.Line("smax", w.Strength(r.Strength, w.Units.Strength));
}

void TestReportData::WriteReportRubberSeparationGost6768Keys(std::string& text) const
{
    const int testTypeId = Source.StartConfig.TestTypeId;
    WriteReportCommonKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(testTypeId));
    ReportKeyWriter w(Source, text);
    const RubberSeparationGost6768Result& r = Source.Result.RubberSeparationGost6768;
    const TestTypeUnits& u = w.Units;
    const int kind = TestTypeToSpecimenParamsKind(testTypeId);
    // The width key takes the specimen thickness for kind 21, the specimen width for kind 12, and
    // kNotAvailable for any other kind.
    w.Line("b", kind == 21   ? w.Mm(Source.SpecimenParams.ThicknessParams.Thickness)
                : kind == 12 ? w.Mm(Source.SpecimenParams.WidthParams.Width)
                             : ReportKeyWriter::kNotAvailable);
    // Peak counts are written through Count and carry no unit.
    w.Line("pca", ReportKeyWriter::Count(r.PeakCount));
    w.Line("pcfr", ReportKeyWriter::Count(r.ZonePeakCount));
    w.Line("tfr", w.Seconds(r.ZoneDuration, u.Time));
    w.Line("Lfr", w.Length(r.ZoneDisplacement, u.Length));
    w.Line("Ffrmed", w.Force(r.PeakMedian, u.Force));
    w.Line("afrmed", w.LinearForce(r.PeakMedianPerWidth, u.LinearForce));
    w.Line("Ffravg", w.Force(r.ZoneMeanForce, u.Force));
    w.Line("afravg", w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Line("Ffrmin", w.Force(r.ZoneMinForce, u.Force));
    w.Line("afrmin", w.LinearForce(r.ZoneMinPerWidth, u.LinearForce));
    w.Line("Ffrmax", w.Force(r.ZoneMaxForce, u.Force));
    w.Line("afrmax", w.LinearForce(r.ZoneMaxPerWidth, u.LinearForce));
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("amax", w.LinearForce(r.MaxForcePerWidth, u.LinearForce));
    w.Line("tt", w.Seconds(r.TotalTime, u.Time));
    w.Line("Lt", w.Length(r.TotalDisplacement, u.Length));
}

void TestReportData::WriteReportFiberTensionKeys(std::string& text) const
{
    const FiberTensionTestUnits& u = Source.Units.FiberTensionUnits(Source.StartConfig.TestTypeId);
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportFiberTensionUnitKeys(text, u);
    ReportKeyWriter w(Source, text);
    const FiberTensionResult& r = Source.Result.FiberTension;
    const TestResult& t = Source.Result;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, u.Force));
    w.Line("Fumax", w.LinearDensity(r.SpecificLoadAtMax, u.LinearDensity));
    w.Line("dlmax", w.Length(r.LengthChangeAtMax, u.Length));
    w.Same("dl");
    w.Line("emax", w.Percent(r.ElongAtMax, u.Percent));
    w.Same("L");
    // The break force comes from the record-wide break point and its BreakPointSet flag, not from
    // the fibre result.
    w.Line("Fr", w.Force(t.BreakPointSet, t.BreakPoint.Force, u.Force));
    w.Line("Fur", w.LinearDensity(r.SpecificLoadAtBreak, u.LinearDensity));
    w.Line("dlr", w.Length(r.LengthChangeAtBreak, u.Length));
    w.Line("er", w.Percent(r.ElongAtBreak, u.Percent));
    w.Same("Lr");
}

void TestReportData::WriteReportNailWithdrawalGost10637Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const NailWithdrawalGost10637Result& r = Source.Result.NailWithdrawalGost10637;
    const int fastener = Source.SpecimenParams.NailWithdrawalGost10637Params.Fastener;
    w.Line("Fmax", w.Force(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, w.Units.Force));
    w.Line("qn", w.Strength(r.NailResistance, w.Units.Strength));
    // Which line the smax key follows depends on Fastener: after qn for 0, after qws for 1, and
    // for any other value no smax key is written.
    if (fastener == 0)
        w.Same("smax");
    w.Line("qws", w.LinearForce(r.ScrewResistance, w.Units.LinearForce));
    if (fastener == 1)
        w.Same("smax");
}
