/*
 * Writes the report key lines for the generic tension evaluation and for the plastics sets whose
 * units follow the test's descriptor. Most writers append the common and specimen (or shape) keys
 * and a unit-key block from ForTestType, then value lines whose units come from the writer's Units
 * field. PointForce and BreakForce format any point with its own validity flag. The generic
 * tension writer also gates area- and length-based values by the specimen-params kind derived from
 * TestTypeId.
 */
#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// The result keys of the generic evaluation and of the plastics sets that follow the descriptor.

namespace {

// A linear scan of the list; an empty list returns false.
bool Contains(std::initializer_list<int> ids, int id)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

// The specimen kinds from which the generic evaluation takes an initial area or length; for the
// others the values that need them are never reported.
bool KindGivesArea(int kind)
{
    return Contains({0, 1, 2, 6, 22, 23, 25, 26, 28, 30, 31, 34, 35, 37, 39}, kind);
}

bool KindGivesLength(int kind)
{
    return Contains({0, 1, 28, 36, 37, 38}, kind);
}

// This works for any point record exposing Valid and Point.Force, and it always uses the writer's
// force unit.
template <class P>
std::string PointForce(const ReportKeyWriter& w, const P& point)
{
    return w.Force(point.Valid, point.Point.Force, w.Units.Force);
}

std::string BreakForce(const ReportKeyWriter& w)
{
    // The break force is read through the writer's Source, using the record-wide BreakPointSet
    // flag.
    return w.Force(w.Source.Result.BreakPointSet, w.Source.Result.BreakPoint.Force, w.Units.Force);
}

}  // namespace

void TestReportData::WriteReportPlasticTensionKeys(std::string& text) const
{
    const int testTypeId = Source.StartConfig.TestTypeId;
    const PlasticTensionResult& r = Source.Result.PlasticTension;
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    // The k-prefixed shape keys from EndSpecimenParams are written for every test type except
    // those listed.
    if (!Contains({87, 88, 91, 92, 98, 99, 100, 102, 103, 104, 105, 114}, testTypeId))
        WriteReportTensionShapeKeys(text, r.EndSpecimenParams, "k");
    WriteReportUnitKeys(text, Source.Units.ForTestType(testTypeId));
    ReportKeyWriter w(Source, text);
    const int kind = TestTypeToSpecimenParamsKind(testTypeId);
    const bool area = KindGivesArea(kind);
    const bool length = KindGivesLength(kind);
    const TestResult& t = Source.Result;
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    // The value is reported only when the kind gives an area and the value is valid. For example,
    // kind 36 gives a length but no area, so smax is passed as invalid even when
    // StrengthAtMax.Valid is true.
    w.Line("smax", w.Strength(area && r.StrengthAtMax.Valid, r.StrengthAtMax.Value, w.Units.Strength));
    // The absolute elongations are not gated by kind, only by their points' validity.
    w.Line("dlmax", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, w.Units.Length));
    w.Line("emax", w.Percent(length && r.ElongAtMax.Valid, r.ElongAtMax.Value, w.Units.Percent));
    w.Line("Fr", BreakForce(w));
    w.Line("sr", w.Strength(area && r.StrengthAtBreak.Valid, r.StrengthAtBreak.Value, w.Units.Strength));
    w.Line("dlr", w.Strain(t.BreakPointSet, t.BreakPoint, w.Units.Length));
    w.Line("er", w.Percent(length && r.ElongAtBreak.Valid, r.ElongAtBreak.Value, w.Units.Percent));
    // The modulus in the unit that "Eu" names.
    w.Line("E", w.Strength(area && length && r.Modulus.Valid, r.Modulus.Value, w.Units.Strength2));
}

void TestReportData::WriteReportPlasticTensionElongationKeys(std::string& text) const
{
    // This writer uses the tension specimen keys, writes no unit-key block, and applies no kind
    // gating.
    WriteReportCommonKeys(text);
    WriteReportTensionSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticTensionResult& r = Source.Result.PlasticTension;
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    w.Line("smax", w.Strength(r.StrengthAtMax, w.Units.Strength));
    w.Line("emax", w.Percent(r.ElongAtMax, w.Units.Percent));
    w.Line("er", w.Percent(r.ElongAtBreak, w.Units.Percent));
}

void TestReportData::WriteReportMetalsCutOst1_90148Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    // The metals cut set reads the plastics cut record.
    const PlasticCutResult& r = Source.Result.PlasticCut;
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    w.Line("smax", w.Strength(r.CutStress, w.Units.Strength));
}

void TestReportData::WriteReportPlasticComprGost4651Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportCompressionShapeKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const PlasticComprGost4651Result& r = Source.Result.PlasticComprGost4651;
    const TestTypeUnits& u = w.Units;
    // Both calculation parameters are printed twice. The second key of each pair passes false as
    // FinePercent's third argument.
    const FloatParam& offset = r.CalcStrParams.YieldPlasticOffset;
    const FloatParam& given = r.CalcStrParams.Ed;
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    w.Line("smax", w.Strength(r.StrengthAtMax, u.Strength));
    w.Line("dlmax", w.Length(r.DeformAtMax, u.Length));
    w.Line("emax", w.Percent(r.RelDeformAtMax, u.Percent));
    w.Line("amax", w.LinearForce(r.ForcePerWidthAtMax, u.LinearForce));
    w.Line("Fr", BreakForce(w));
    w.Line("sr", w.Strength(r.StrengthAtBreak, u.Strength));
    w.Line("dlr", w.Length(r.DeformAtBreak, u.Length));
    w.Line("er", w.Percent(r.RelDeformAtBreak, u.Percent));
    w.Line("ar", w.LinearForce(r.ForcePerWidthAtBreak, u.LinearForce));
    w.Line("Fy", PointForce(w, r.YieldPoint));
    w.Line("Fyu", PointForce(w, r.UpperYieldPoint));
    w.Line("Fyl", PointForce(w, r.LowerYieldPoint));
    w.Line("sy", w.Strength(r.YieldStrength, u.Strength));
    w.Line("syu", w.Strength(r.UpperYieldStrength, u.Strength));
    w.Line("syl", w.Strength(r.LowerYieldStrength, u.Strength));
    w.Line("eo", w.FinePercent(offset.Valid, offset.Value));
    w.Line("eowou", w.FinePercent(offset.Valid, offset.Value, false));
    w.Line("Fyo", PointForce(w, r.OffsetYieldPoint));
    w.Line("syo", w.Strength(r.OffsetYieldStrength, u.Strength));
    w.Line("dly", w.Length(r.DeformAtYield, u.Length));
    w.Line("ey", w.Percent(r.RelDeformAtYield, u.Percent));
    w.Line("dlyu", w.Length(r.DeformAtUpperYield, u.Length));
    w.Line("eyu", w.Percent(r.RelDeformAtUpperYield, u.Percent));
    w.Line("dlyl", w.Length(r.DeformAtLowerYield, u.Length));
    w.Line("eyl", w.Percent(r.RelDeformAtLowerYield, u.Percent));
    w.Line("ed", w.FinePercent(given.Valid, given.Value));
    w.Line("edwou", w.FinePercent(given.Valid, given.Value, false));
    w.Line("Fd", PointForce(w, r.SpecifiedDeformPoint));
    w.Line("sd", w.Strength(r.StressAtSpecifiedDeform, u.Strength));
    // The slope and the modulus use the secondary unit fields LinearForce2 and Strength2.
    w.Line("dPdl", w.LinearForce(r.TangentSlope, u.LinearForce2));
    w.Line("E", w.Strength(r.Modulus, u.Strength2));
}

void TestReportData::WriteReportPlasticBendingGost4648Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const PlasticBendingGost4648Result& r = Source.Result.PlasticBendingGost4648;
    const TestResult& t = Source.Result;
    const TestTypeUnits& u = w.Units;
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    w.Line("lmax", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    // From the same maximum-force point, lmax is formatted through Strain while Lmax takes the raw
    // Position.
    w.Line("Lmax", w.Length(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Position, u.Length));
    w.Line("smax", w.Strength(r.StressAtMax, u.Strength));
    w.Line("shmax", w.Strength(r.StressAtMaxH, u.Strength));
    w.Line("emax", w.Percent(r.StrainAtMax, u.Percent));
    w.Line("Fr", BreakForce(w));
    w.Line("lr", w.Strain(t.BreakPointSet, t.BreakPoint, u.Length));
    w.Line("Lr", w.Length(t.BreakPointSet, t.BreakPoint.Position, u.Length));
    w.Line("sr", w.Strength(r.StressAtBreak, u.Strength));
    w.Line("shr", w.Strength(r.StressAtBreakH, u.Strength));
    w.Line("er", w.Percent(r.StrainAtBreak, u.Percent));
    w.Line("zd", w.Length(r.SetDeflection, u.Length));
    w.Line("ezd", w.Percent(r.StrainAtSetDeflection, u.Percent));
    w.Line("Fzd", PointForce(w, r.SetDeflectionPoint));
    w.Line("szd", w.Strength(r.StressAtSetDeflection, u.Strength));
    w.Line("shzd", w.Strength(r.StressAtSetDeflectionH, u.Strength));
    w.Line("ed", w.Percent(r.SetStrain, u.Percent));
    w.Line("zed", w.Length(r.DeflectionAtSetStrain, u.Length));
    w.Line("Fed", PointForce(w, r.SetStrainPoint));
    w.Line("sed", w.Strength(r.StressAtSetStrain, u.Strength));
    w.Line("shed", w.Strength(r.StressAtSetStrainH, u.Strength));
    w.Line("E", w.Strength(r.Modulus, u.Strength2));
}

void TestReportData::WriteReportPlasticMethod24prKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const PlasticMethod24prResult& r = Source.Result.PlasticMethod24pr;
    const TestResult& t = Source.Result;
    const TestTypeUnits& u = w.Units;
    // A subset of the bending keys: the maximum and break forces, their strains, positions and
    // strengths, and the modulus.
    w.Line("Fmax", PointForce(w, r.MaxForcePoint));
    w.Line("lmax", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Line("Lmax", w.Length(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Position, u.Length));
    w.Line("smax", w.Strength(r.StrengthAtMax, u.Strength));
    w.Line("Fr", BreakForce(w));
    w.Line("lr", w.Strain(t.BreakPointSet, t.BreakPoint, u.Length));
    w.Line("Lr", w.Length(t.BreakPointSet, t.BreakPoint.Position, u.Length));
    w.Line("sr", w.Strength(r.StrengthAtBreak, u.Strength));
    w.Line("E", w.Strength(r.Modulus, u.Strength2));
}
