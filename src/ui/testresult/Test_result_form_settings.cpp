/*
 * Loads and saves the form's view settings in the TestResultForm section of the ini file: chart
 * view, result column widths, the last report template, the units-in-report flag and the marker
 * switches. Loading reads every marker switch. Saving always writes the general switches but
 * writes the type-specific ones only when the build offers a matching test type. A null ini is
 * ignored both ways.
 */
#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "ui/testresult/Test_result_form.h"

namespace {

const char* const kSection = "TestResultForm";

// The marker switches' keys, in the order of TFTestResult::Marker.
const std::array<const char*, TFTestResult::MarkerCount> kMarkerKeys = {
    "ShowElasticRegion",       "ShowModule",         "ShowOffsetYieldLimit",      "ShowYieldLimit",
    "ShowUpYieldLimit",        "ShowLowYieldLimit",  "ShowEd",                    "ShowZd",
    "ShowComprGost17053_1_5p", "ShowComprGost17053_1_100p", "ShowSpringsGost16118Stage", "ShowCalcInterval",
    "ShowMaxForceList",        "ShowMinForceList",   "ShowEqdPointsList",         "ShowMaxForce",
    "ShowBreakingPoint",       "ShowAfterBreakingPoints"};

// True when at least one of the ids is available in this build; an empty list gives false.
bool AnyAvailable(std::initializer_list<int> ids)
{
    for (int id : ids)
        if (IsTestTypeAvailable(id))
            return true;
    return false;
}

}  // namespace

void TFTestResult::LoadSettings(const IniFile* ini)
{
    if (ini == nullptr)
        return;
    // The defaults apply when a key is absent: chart view 0, empty widths and template, units
    // shown, every marker off.
    chartView = ini->ReadInteger(kSection, "ChartView", 0);
    resultColWidths = ini->ReadString(kSection, "TestResultColWidths", "");
    templateFileName = ini->ReadString(kSection, "TemplateFileName", "");
    unitsInReport = ini->ReadBool(kSection, "UnitsInReport", true);
    // kMarkerKeys is indexed by the marker value, so its order must follow the Marker enum
    // exactly.
    for (int i = 0; i < MarkerCount; ++i)
        markers[i] = ini->ReadBool(kSection, kMarkerKeys[i], false);
}

void TFTestResult::SaveSettings(IniFile* ini) const
{
    if (ini == nullptr)
        return;
    ini->WriteInteger(kSection, "ChartView", chartView);
    ini->WriteString(kSection, "TestResultColWidths", resultColWidths);
    ini->WriteString(kSection, "TemplateFileName", templateFileName);
    ini->WriteBool(kSection, "UnitsInReport", unitsInReport);
    auto write = [&](Marker m) { ini->WriteBool(kSection, kMarkerKeys[m], markers[m]); };
    for (Marker m : {ShowElasticRegion, ShowModule, ShowOffsetYieldLimit, ShowYieldLimit, ShowUpYieldLimit,
                     ShowLowYieldLimit, ShowEd, ShowZd})
        write(m);
    // Switches of test types this build does not offer stay as they are in the file.
    if (IsTestTypeAvailable(47)) {
        write(ShowComprGost17053_1_5p);
        write(ShowComprGost17053_1_100p);
    }
    // ShowCalcInterval is written by several groups; when more than one is available it is written
    // again with the same value.
    if (AnyAvailable({55, 56, 57})) {
        write(ShowCalcInterval);
        write(ShowMaxForceList);
        write(ShowMinForceList);
    }
    if (IsTestTypeAvailable(101)) {
        write(ShowCalcInterval);
        write(ShowEqdPointsList);
    }
    if (AnyAvailable({10, 11, 84}))
        write(ShowCalcInterval);
    // These switches are written whatever test types the build offers.
    for (Marker m : {ShowSpringsGost16118Stage, ShowMaxForce, ShowBreakingPoint, ShowAfterBreakingPoints})
        write(m);
}
