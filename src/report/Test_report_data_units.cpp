/*
 * Writes the unit keys of the report key sets. Each function builds a fixed array of key and
 * unit-name pairs and hands it to WriteUnitLines, which appends them in array order. Most
 * functions take their units record as an argument. The nonwoven and fiber-fixing variants instead
 * read TestReportData's Source.Units directly, so Source must be set before they are called.
 */
#include <utility>

#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "report/Test_report_data.h"

// The unit keys: the names of the units a key set writes its values in, whatever UnitsInReport says.
// A unit index out of range gives an empty name.

namespace {

using UnitKey = std::pair<const char*, std::string>;

// N is deduced from the array passed by reference, so each caller's key list is written whole, one
// AddLine per pair, in the order it is listed.
template <std::size_t N>
void WriteUnitLines(std::string& text, const UnitKey (&keys)[N])
{
    for (const UnitKey& k : keys)
        TestReportData::AddLine(text, k.first, k.second);
}

}  // namespace

void TestReportData::WriteReportUnitKeys(std::string& text, const TestTypeUnits& u)
{
    // "Eu" takes its unit from Strength2, not Strength, so a modulus can be shown in a unit other
    // than the strength's. "mm2" is always the fixed text мм², whatever units the record holds.
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.Force.Unit)},         {"su", StrengthUnitName(u.Strength.Unit)},
        {"dlu", LengthUnitName(u.Length.Unit)},      {"au", LinearForceUnitName(u.LinearForce.Unit)},
        {"Eu", StrengthUnitName(u.Strength2.Unit)},  {"mm2", "мм²"},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportRubberTensionUnitKeys(std::string& text, const RubberTensionTestUnits& u) const
{
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.Force.Unit)},
        {"su", StrengthUnitName(u.Strength.Unit)},
        {"dlu", LengthUnitName(u.Length.Unit)},
        {"mm2", "мм²"},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportFiberTensionUnitKeys(std::string& text, const FiberTensionTestUnits& u) const
{
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.Force.Unit)},
        {"Fuu", LinearDensityUnitName(u.LinearDensity.Unit)},
        {"dlu", LengthUnitName(u.Length.Unit)},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportIso1924UnitKeys(std::string& text, const Iso1924_1TestUnits& u) const
{
    // "Lu" names the breaking-length unit through the same LengthUnitName lookup as "dlu". "Iu"
    // writes the tensile-index unit string as stored, with no name lookup.
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.Force.Unit)},           {"dlu", LengthUnitName(u.Length.Unit)},
        {"Fudu", LinearForceUnitName(u.LinearForce.Unit)}, {"su", StrengthUnitName(u.Strength.Unit)},
        {"Lu", LengthUnitName(u.BreakingLength.Unit)}, {"Iu", u.TensileIndex.Unit},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportNonwovenTensionUnitKeys(std::string& text) const
{
    const TestResultUnits& t = Source.Units;
    // The nonwoven record gives its force unit as a plain ForceUnit member, while the work of
    // rupture and the report fields come from the full TestResultUnits.
    const NonwovenTestUnits& u = t.NonwovenUnits();
    // "sFu", "Mu" and "Tu" copy the unit text held in ReportFields as it is, with no name lookup.
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.ForceUnit)},
        {"au", LinearForceUnitName(u.BreakLoadPerWidth.Unit)},
        {"Ru", EnergyUnitName(t.WorkOfRupture().Unit)},
        {"sFu", t.ReportFields().SpecificWork.Unit},
        {"Mu", t.ReportFields().Grammage.Unit},
        {"Tu", t.ReportFields().LinearDensity.Unit},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportDelaminationUnitKeys(std::string& text, const DelaminationTestUnits& u) const
{
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(u.Force.Unit)},
        {"au", LinearForceUnitName(u.LinearForce.Unit)},
    };
    WriteUnitLines(text, keys);
}

void TestReportData::WriteReportFiberFixingUnitKeys(std::string& text) const
{
    const TestResultUnits& t = Source.Units;
    // "Fu" here uses the nonwoven force unit, while the two fixing forces each have their own unit
    // slot.
    const UnitKey keys[] = {
        {"Fu", ForceUnitName(t.NonwovenUnits().ForceUnit)},
        {"Fyu", ForceUnitName(t.BundleFixingForce().Unit)},
        {"Ffu", ForceUnitName(t.FiberFixingForce().Unit)},
    };
    WriteUnitLines(text, keys);
}
