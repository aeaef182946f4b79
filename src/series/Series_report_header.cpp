/*
 * Builds the block-0 header lines of the series report from a fixed table of keys, each entry
 * naming where its value comes from: a window control's text, the entry a drop-down list shows, a
 * typed value with an optional unit, or a count, name or file taken from the report source.
 * HeaderValue resolves one table entry by its position. WriteReportHeaderKeys writes every entry
 * in table order under a prefix and a suffix. WriteReportHeader writes the whole table twice,
 * first with the prefix "s" and then bare, and ends with the Diag picture line. FirstTestScheme
 * supplies the value of the scheme entry.
 */
#include <iterator>

#include "foundation/Const.h"
#include "foundation/Control_state_store.h"
#include "foundation/File_name.h"
#include "foundation/Trim_blanks.h"
#include "report/Report_files.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"
#include "series/Series_report_data.h"

// The series header of the report data: the block-0 fields that describe the series as a whole.

namespace {

// Where a header value comes from.
enum class SeriesHeaderFrom {
    Box,     // a box's text as it stands
    Choice,  // the entry a drop-down list shows, empty without a choice
    Typed,   // a typed value: empty when blank, else as typed with its unit when the grid shows units
    TestName, Scheme, Included, All, Excluded, GrDist, SerFile, SerFileName, MachName, Company,
};

// Box names the control that Box, Choice and Typed read. Unit is appended only when the grid shows
// units, and only by the Typed and GrDist cases, each of them to a non-empty value only.
struct SeriesHeaderKey {
    const char* Key;
    SeriesHeaderFrom From;
    const char* Box = nullptr;
    const char* Unit = nullptr;
};

using HF = SeriesHeaderFrom;

// The table order is the order of the header lines, and HeaderValue indexes the table by position,
// so inserting an entry shifts every later key. There are 31 entries, matching the 31 keys that
// the header declaration describes.
const SeriesHeaderKey kSeriesHeaderKeys[] = {
    {"TestType", HF::TestName},
    {"TestScheme", HF::Scheme},
    {"SerNum", HF::Box, "edSeries"},
    {"Date", HF::Box, "edDate"},
    {"NumOfTests", HF::Included},
    {"NumOfTestsAll", HF::All},
    {"NumOfTestsExcl", HF::Excluded},
    {"MachNum", HF::Box, "cbMachineNum"},
    {"Operator", HF::Box, "cbOperator"},
    {"Speed", HF::Typed, "cbWorkSpeed", " мм/мин"},
    {"GrDist", HF::GrDist, nullptr, " мм"},
    {"Temperature", HF::Typed, "cbTemperature", " °C"},
    {"Env", HF::Choice, "cbEnvironment"},
    {"EnvDescr", HF::Box, "cbEnvDescr"},
    {"Client", HF::Box, "cbClient"},
    {"OrderNum", HF::Box, "cbOrderNum"},
    {"TestName", HF::Box, "cbTestName"},
    {"NormDoc", HF::Box, "cbNormDoc"},
    {"Comment", HF::Box, "cbComment"},
    {"Conclusion", HF::Box, "cbConclusion"},
    {"SpTypeDescr", HF::Box, "cbSpecimenTypeDescr"},
    {"Material", HF::Box, "cbMaterial"},
    {"MaterialMark", HF::Box, "cbMaterialMark"},
    {"ProductName", HF::Box, "cbProductName"},
    {"SpDir", HF::Choice, "cbSpecimenDir"},
    {"SpPos", HF::Choice, "cbSpecimenPos"},
    {"ProdDate", HF::Box, "cbProdDate"},
    {"SerFile", HF::SerFile},
    {"SerFileName", HF::SerFileName},
    {"MachName", HF::MachName},
    {"Company", HF::Company},
};

// An ItemIndex outside 0 to Count-1, such as -1 when nothing is chosen, gives an empty string
// instead of indexing Items.
std::string SeriesHeaderChoice(const ControlStateStore& controls, const char* box)
{
    const ControlState& state = controls.Get(box);
    return state.ItemIndex >= 0 && state.ItemIndex < state.Items.Count() ? state.Items[state.ItemIndex] : std::string();
}

}  // namespace

// The key must be a valid index into kSeriesHeaderKeys, because nothing checks it. The unit string
// is built once for every key, but only the Typed and GrDist cases use it.
std::string SeriesReportData::HeaderValue(int key) const
{
    const SeriesHeaderKey& k = kSeriesHeaderKeys[key];
    const std::string unit = Source.WithUnits && k.Unit != nullptr ? k.Unit : "";
    switch (k.From) {
    case HF::Box: return Source.Controls.Text(k.Box);
    case HF::Choice: return SeriesHeaderChoice(Source.Controls, k.Box);
    case HF::Typed: {
        const std::string text = Source.Controls.Text(k.Box);
        // Blankness is judged on the trimmed text, but the untrimmed text is returned. For
        // example, "50" with units shown becomes "50 мм/мин", and "   " becomes an empty string.
        return TrimBlanks(text).empty() ? std::string() : text + unit;
    }
    case HF::TestName: return Source.Params.GetTestName();
    case HF::Scheme: return TestSchemeName(FirstTestScheme());
    case HF::Included: return std::to_string(Source.List.GetIncludedCount());
    case HF::All: return std::to_string(Source.List.GetCount());
    case HF::Excluded: return std::to_string(Source.List.GetExcludedCount());
    case HF::GrDist: return Source.Params.GrDist.Valid ? Source.Params.GrDist.Text + unit : std::string();
    case HF::SerFile: return Source.SeriesFileName;
    case HF::SerFileName: return CFileName(Source.SeriesFileName).GetName();
    case HF::MachName: return Source.MachName;
    case HF::Company: return Source.Company;
    }
    // Reached only by a From value that none of the cases above lists.
    return std::string();
}

void SeriesReportData::WriteReportHeaderKeys(std::string& text, const std::string& prefix,
                                             const std::string& suffix) const
{
    // Each line is "|0:" + prefix + key + suffix + ":" + value. For example, the prefix "s", the
    // suffix "2" and the key "Date" give "|0:sDate2:" followed by the converted value.
    const std::string start = "|0:" + prefix;
    const std::string separator = suffix + ":";
    for (int key = 0; key < static_cast<int>(std::size(kSeriesHeaderKeys)); ++key)
        text += start + kSeriesHeaderKeys[key].Key + separator + ReportValueText(HeaderValue(key)) + "\r\n";
}

void SeriesReportData::WriteReportHeader(std::string& text, const std::string& suffix) const
{
    WriteReportHeaderKeys(text, "s", suffix);
    WriteReportHeaderKeys(text, "", suffix);
    // The picture field is RTF of its own: it goes in as it is.
    text += "|0:Diag" + suffix + ":" + Source.PictureField + "\r\n";
}

// Returns the scheme of the first test, in list order, that is not excluded. When every test is
// excluded, it falls back to the first test.
int SeriesReportData::FirstTestScheme() const
{
    TestResultListCursor cursor(&Source.List);
    for (const TestResult_2* test = cursor.First(); test != nullptr; test = cursor.Next())
        if (!test->Excluded)
            return test->SpecimenParams.GetTestScheme(test->StartConfig.TestTypeId);
    // The cursor is restarted from the beginning for the fallback, so this is the list's first
    // test whether or not it is excluded.
    const TestResult_2* first = cursor.First();
    return first != nullptr ? first->SpecimenParams.GetTestScheme(first->StartConfig.TestTypeId) : -1;
}
