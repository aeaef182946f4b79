/*
 * Writes the tension test's result values as report keys from one ordered table of key names and
 * formatter functions. Each report layout writes the common keys, optionally the specimen and unit
 * keys, then calls WriteTensionRows with a list of keys to include or exclude. Rows always come
 * out in table order, whatever the order of that list. Row formatters read the TensionResult they
 * are given, and some reach through the writer to the whole test result, the specimen record or
 * the test type.
 */
#include <cstring>

#include "foundation/Test_result_units.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// The result keys of the tension record: one table of rows, of which each key set writes its own
// keys in the table's order.

namespace {

// One report key paired with the function that formats its value; the captureless lambdas in the
// table convert to this plain function pointer.
struct TensionRow {
    const char* Key;
    std::string (*Value)(const ReportKeyWriter& w, const TensionResult& r);
};

// Break-point data lives on the whole TestResult rather than on TensionResult, so rows Fr, lr and
// Lr ignore their record argument and read the break point through here.
const TestResult& ResultOf(const ReportKeyWriter& w)
{
    return w.Source.Result;
}

std::string Offset(const ReportKeyWriter& w, const TensionResult& r, bool withUnit)
{
    float offset = 0;
    // The yield offset depends on the test type. offset starts at 0, and ok tells FinePercent
    // whether the value is usable; eo and eowou both use this function, differing only in
    // withUnit.
    const bool ok = r.GetYieldPlasticOffset(w.Source.StartConfig.TestTypeId, offset);
    return w.FinePercent(ok, offset, withUnit);
}

// Works with any marker that has Valid and Point.Force; the table uses it for the physical, upper,
// lower and proof yield points.
template <class M>
std::string YieldForce(const ReportKeyWriter& w, const M& marker)
{
    return w.Force(marker.Valid, marker.Point.Force, w.Units.Force);
}

// clang-format off
const TensionRow kTensionRows[] = {
    {"Fmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units.Force); }},
    {"lmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strain(r.MaxPointValid, r.MaxPoint, w.Units.Length); }},
    {"Lmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.MaxPointValid, r.MaxPoint.Position, w.Units.Length); }},
    {"smax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.StressAtMax, w.Units.Strength); }},
    {"dlmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtMax, w.Units.Length); }},
    {"emax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.RelElongAtMax, w.Units.Percent); }},
    {"amax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.LinearForce(r.ForcePerWidthAtMax, w.Units.LinearForce); }},
    {"dltmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtMaxFromZ, w.Units.Length); }},
    {"dlpmax", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.PlasticElongAtMax, w.Units.Length); }},
    {"Fr", [](const ReportKeyWriter& w, const TensionResult&) { return w.Force(ResultOf(w).BreakPointSet, ResultOf(w).BreakPoint.Force, w.Units.Force); }},
    {"lr", [](const ReportKeyWriter& w, const TensionResult&) { return w.Strain(ResultOf(w).BreakPointSet, ResultOf(w).BreakPoint, w.Units.Length); }},
    {"Lr", [](const ReportKeyWriter& w, const TensionResult&) { return w.Length(ResultOf(w).BreakPointSet, ResultOf(w).BreakPoint.Position, w.Units.Length); }},
    {"sr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.StressAtBreak, w.Units.Strength); }},
    {"str", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.TrueStressAtBreak, w.Units.Strength); }},
    {"dlr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtBreak, w.Units.Length); }},
    {"er", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.RelElongAtBreak, w.Units.Percent); }},
    {"L0r", [](const ReportKeyWriter& w, const TensionResult& r) {
         // L0r adds the specimen's gauge length to the elongation at break and is valid only if
         // both are. For example, an L0 of 50 and an elongation of 12.5 give 62.5, formatted in
         // Units.Length2.
         const ExtendedParam& l0 = w.Source.SpecimenParams.PlasticTensionParams.L0;
         return w.Length(l0.Valid && r.ElongAtBreak.Valid, l0.Value + r.ElongAtBreak.Value, w.Units.Length2); }},
    {"ar", [](const ReportKeyWriter& w, const TensionResult& r) { return w.LinearForce(r.ForcePerWidthAtBreak, w.Units.LinearForce); }},
    {"qr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.FinePercent(r.AreaReduction.Valid, r.AreaReduction.Value); }},
    {"dr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.ElongAfterFracture, w.Units.Percent); }},
    {"dltr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtBreakFromZ, w.Units.Length); }},
    {"dlpr", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.PlasticElongAtBreak, w.Units.Length); }},
    {"Fy", [](const ReportKeyWriter& w, const TensionResult& r) { return YieldForce(w, r.PhysYieldPoint); }},
    {"Fyu", [](const ReportKeyWriter& w, const TensionResult& r) { return YieldForce(w, r.UpperYieldPoint); }},
    {"Fyl", [](const ReportKeyWriter& w, const TensionResult& r) { return YieldForce(w, r.LowerYieldPoint); }},
    {"sy", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.PhysYieldStress, w.Units.Strength); }},
    {"syu", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.UpperYieldStress, w.Units.Strength); }},
    {"syl", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.LowerYieldStress, w.Units.Strength); }},
    {"eo", [](const ReportKeyWriter& w, const TensionResult& r) { return Offset(w, r, true); }},
    {"eowou", [](const ReportKeyWriter& w, const TensionResult& r) { return Offset(w, r, false); }},
    {"Fyo", [](const ReportKeyWriter& w, const TensionResult& r) { return YieldForce(w, r.ProofPoint); }},
    {"syo", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.ProofStress, w.Units.Strength); }},
    {"dly", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtPhysYield, w.Units.Length); }},
    {"ey", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.RelElongAtPhysYield, w.Units.Percent); }},
    {"dlyu", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtUpperYield, w.Units.Length); }},
    {"eyu", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.RelElongAtUpperYield, w.Units.Percent); }},
    {"dlyl", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Length(r.ElongAtLowerYield, w.Units.Length); }},
    {"eyl", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Percent(r.RelElongAtLowerYield, w.Units.Percent); }},
    {"dPdl", [](const ReportKeyWriter& w, const TensionResult& r) { return w.LinearForce(r.TangentSlope, w.Units.LinearForce2); }},
    {"mod", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.Modulus, w.Units.Strength2); }},
    {"E", [](const ReportKeyWriter& w, const TensionResult& r) { return w.Strength(r.Modulus, w.Units.Strength2); }},
    {"R", [](const ReportKeyWriter& w, const TensionResult& r) { return w.FineNumber(r.AnisotropyR); }},
    {"kn", [](const ReportKeyWriter& w, const TensionResult& r) { return w.FineNumber(r.HardeningN); }},
    {"A", [](const ReportKeyWriter& w, const TensionResult& r) { return w.FinePercent(r.PlasticNonUniformity.Valid, r.PlasticNonUniformity.Value); }},
};
// clang-format on

// The rows of the keys named, or every row but those named.
void WriteTensionRows(const TestReportSource& source, std::string& text, std::initializer_list<const char*> keys,
                      bool except = false)
{
    // Each call makes its own ReportKeyWriter over the shared text, so successive calls append in
    // call order.
    ReportKeyWriter w(source, text);
    const TensionResult& r = source.Result.Tension;
    for (const TensionRow& row : kTensionRows) {
        bool named = false;
        for (const char* key : keys)
            named = named || std::strcmp(key, row.Key) == 0;
        // With except false, only the named rows are written; with except true, every row except
        // the named ones. For example, an empty list with except true writes all rows, and
        // {"Fmax"} with except false writes Fmax alone.
        if (named != except)
            w.Line(row.Key, row.Value(w, r));
    }
}

}  // namespace

void TestReportData::WriteReportTensionKeys(std::string& text) const
{
    // The order is: common keys, the tension specimen's keys, the end-specimen keys from the
    // result suffixed with k, the sheet widths (test type 43 only), the units for this test type,
    // then every row of the table.
    WriteReportCommonKeys(text);
    WriteReportTensionSpecimenKeys(text);
    WriteReportTensionShapeKeys(text, Source.Result.Tension.EndSpecimenParams, "k");
    WriteReportSheetWidthKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    WriteTensionRows(Source, text, {}, true);
}

void TestReportData::WriteReportMetalsComprGost25_503Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    // Writes every row except the ten named; mod is dropped, but E, which formats the same
    // Modulus, stays.
    WriteTensionRows(Source, text, {"amax", "str", "L0r", "ar", "qr", "dr", "mod", "R", "kn", "A"}, true);
}

void TestReportData::WriteReportSealantTensionKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    // Only the twelve maximum-point and break rows are written, listed here in the table's own
    // order.
    WriteTensionRows(Source, text, {"Fmax", "lmax", "Lmax", "smax", "dlmax", "emax", "Fr", "lr", "Lr", "sr", "dlr", "er"});
}

void TestReportData::WriteReportMasticShearGost26589Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    WriteTensionRows(Source, text, {"Fmax", "amax", "Fr", "ar"});
}

void TestReportData::WriteReportNonwovenTearKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    // No specimen keys here: only the common keys, the unit keys and the Fmax line.
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    WriteTensionRows(Source, text, {"Fmax"});
}

void TestReportData::WriteReportGasketStripKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    // No unit keys are written before the Fmax and amax rows.
    WriteTensionRows(Source, text, {"Fmax", "amax"});
}

void TestReportData::WriteReportBreakingElongationKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    // These lines are written directly rather than through the table, so dlr here formats the
    // break point with Strain, and no other rows follow.
    ReportKeyWriter w(Source, text);
    const TensionResult& r = Source.Result.Tension;
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units.Force));
    w.Line("dlr", w.Strain(Source.Result.BreakPointSet, Source.Result.BreakPoint, w.Units.Length));
    w.Line("er", w.Percent(r.RelElongAtBreak, w.Units.Percent));
}

void TestReportData::WriteReportTensileStrengthKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportTensionSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const TensionResult& r = Source.Result.Tension;
    // Uses the WindowForce, MPa and FixedPercent formatters, none of which take a unit from
    // w.Units as the table rows do.
    w.Line("Fmax", w.WindowForce(r.MaxPointValid, r.MaxPoint.Force));
    w.Line("smax", w.MPa(r.StressAtMax));
    w.Line("emax", w.FixedPercent(r.RelElongAtMax));
}

void TestReportData::WriteReportBreakingLoadKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportTensionSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const TensionResult& r = Source.Result.Tension;
    // Only Fmax follows the specimen keys, in the same WindowForce format as in
    // WriteReportTensileStrengthKeys.
    w.Line("Fmax", w.WindowForce(r.MaxPointValid, r.MaxPoint.Force));
}
