/*
 * Turns each test record into the texts of the 32 common columns, held per column in a
 * TestResultStrings store. FillRows appends one row per record through CellText. Caption rows,
 * either statistics names or given texts, go into columns 2 and 31 only, and PadValueColumns adds
 * empty texts to the other columns so they can be brought level. Grid binding and copying are
 * forwarded to the store, and GetText and RowCount read the texts back by column and row.
 */
#include "series/Common_test_result_strings.h"

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/Statistic_type_name.h"
#include "foundation/Statistics_config.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"

namespace {


// The negated test also catches NaN, so 0, negative values and NaN all give the no-value text.
// Otherwise the date and the time are joined by one space.
std::string DateTimeOrDash(double dateTime)
{
    if (!(dateTime > 0))
        return kNoValueText;
    return DateToText(dateTime) + " " + TimeToText(dateTime);
}

// A stored value shown as the single-precision number the table always showed.
std::string RoundedValue(long double value, int precision, int digits, const char* unit, bool withUnits)
{
    const CNumConverter converter;
    const long double rounded = static_cast<float>(value);
    return converter.FormatValueWithUnit(rounded, MakeNumFormat(3, precision, digits), unit, withUnits);
}

// The measure period must be a real one to turn point indexes into a time: a damaged or foreign
// entry with 0 or a huge period has no duration to show.
std::string DurationText(const TestResult_2& test)
{
    const uint32_t period = test.StartConfig.DeviceCountPeriod;
    if (period < 1 || period > 1000)
        return kNoValueText;
    return TicksToDurationText(test.Result.LastPointIndex, period, 0);
}

}  // namespace

// The store is sized to 32 columns before the bindings are reset, so the reset covers every column
// and a new object starts with all of them unbound.
CommonTestResultStrings::CommonTestResultStrings()
{
    strings_.SetColumnCount(ColumnCount);
    strings_.ResetGridBindings(ColumnCount);
}

void CommonTestResultStrings::UnbindGridColumns() { strings_.ResetGridBindings(ColumnCount); }

// Forwards k unchanged; any check of its range is left to the store.
void CommonTestResultStrings::BindGridColumn(int k, TextGrid& grid, int gridCol)
{
    strings_.BindGridColumn(k, grid, gridCol);
}

// Skips columns 2 and 31, the only ones that caption rows fill. After n caption rows this brings
// the other 30 columns level; for example, n = 2 adds 60 empty texts, two per column.
void CommonTestResultStrings::PadValueColumns(int n)
{
    for (int k = 0; k < ColumnCount; ++k) {
        if (k == RunningNumColumn || k == CaptionColumn)
            continue;
        for (int i = 0; i < n; ++i)
            strings_.GetColumn(k)->Add(std::string());
    }
}

std::string CommonTestResultStrings::CellText(const TestResult_2& test, int k, int runningNum, bool withUnits)
{
    const CommonSpecimenParams& p = test.SpecimenParams.Common;
    const StartTestConfig_2& start = test.StartConfig;
    // The case numbers are the common column indexes. Column 2 gets the running number passed in,
    // and column 31 falls to the default empty text.
    switch (k) {
    case 0:
        return start.GetTestName();
    case 1: {
        // The scheme is looked up with the test's own type id and is shown only when it is valid
        // for that type.
        const int scheme = test.SpecimenParams.GetTestScheme(start.TestTypeId);
        return IsTestSchemeValid(start.TestTypeId, scheme) ? TestSchemeName(scheme) : kNoValueText;
    }
    case 2:
        return std::to_string(runningNum);
    case 3:
        // Specimen and series numbers print as whole numbers, or as the no-value text when their
        // Valid flag is off.
        return p.SpecimenNum.Valid ? std::to_string(p.SpecimenNum.Value) : kNoValueText;
    case 4:
        return p.SeriesNum.Valid ? std::to_string(p.SeriesNum.Value) : kNoValueText;
    case 5:
        return p.SpecimenMark;
    case 6:
        return p.SpecimenTypeDescr;
    case 7:
        return p.Material;
    case 8:
        return p.MaterialMark;
    case 9:
        return p.Title;
    case 10:
        return p.MachineNum;
    case 11:
        return p.Operator;
    case 12:
        // Start and end times share DateTimeOrDash, so an unset end time shows the no-value text
        // instead of a date.
        return DateTimeOrDash(start.StartTime);
    case 13:
        return DateTimeOrDash(start.EndTime);
    case 14:
        return DurationText(test);
    case 15:
        // Work speed has no validity flag, so it is always shown, passed through float with
        // precision 6 and 2 digits and the unit mm/min.
        return RoundedValue(start.WorkSpeed, 6, 2, "мм/мин", withUnits);
    case 16:
        // Grip distance is formatted only when GrDistValid is set; its unit is mm.
        return start.GrDistValid ? RoundedValue(start.GrDist, 7, 3, "мм", withUnits) : kNoValueText;
    case 17:
        // Temperature is shown only when its Valid flag is set.
        return p.Temperature.Valid ? RoundedValue(p.Temperature.Value, 5, 2, "°C", withUnits) : kNoValueText;
    case 18:
        // An environment code that fails the validity check shows the no-value text rather than a
        // name.
        return IsEnvironmentValid(p.Environment) ? EnvironmentName(p.Environment) : kNoValueText;
    case 19:
        return p.EnvDescr;
    case 20:
        // Only the name part of the data-file path is kept.
        return CFileName(test.FileName).GetName();
    case 21:
        return p.Client;
    case 22:
        return p.OrderNum;
    case 23:
        return p.TestName;
    case 24:
        return p.NormDoc;
    case 25:
        return p.Comment;
    case 26:
        return p.Conclusion;
    case 27:
        return IsSpecimenDirectionValid(p.SpecimenDir) ? SpecimenDirectionName(p.SpecimenDir) : kNoValueText;
    case 28:
        return IsSpecimenPositionValid(p.SpecimenPos) ? SpecimenPositionName(p.SpecimenPos) : kNoValueText;
    case 29:
        return p.ProdDate.Text;
    case 30:
        // A second environment column: codes 0 and 1 map to fixed short texts, and anything else
        // gives an empty text rather than the no-value text of column 18.
        return p.Environment == 0 ? "c" : p.Environment == 1 ? "scc" : "";
    default:
        return std::string();
    }
}

// Appends 32 texts per record, one to each column, with the running number counting from 1. The
// rounding and units parameters are ignored.
void CommonTestResultStrings::FillRows(bool clearFirst, const TestResultList& list, const TestPointRound&,
                                       const TestResultUnits&, bool withUnits)
{
    if (clearFirst)
        ClearColumns();
    const int n = list.GetCount();
    for (int i = 0; i < n; ++i) {
        const TestResult_2* test = list.Get(i);
        // A null record returns at once, so it and every later record get no row, while rows
        // already added stay.
        if (test == nullptr)
            return;
        for (int k = 0; k < ColumnCount; ++k)
            strings_.GetColumn(k)->Add(CellText(*test, k, i + 1, withUnits));
    }
}

// Walks the switches in index order, so the captions appear in the order of the statistics row
// types.
void CommonTestResultStrings::AddStatisticsCaptions(const StatisticsConfig& config)
{
    for (int r = 0; r < StatisticsConfig::RowCount; ++r) {
        if (!config.Show[static_cast<std::size_t>(r)])
            continue;
        const std::string caption = StatisticTypeName(StatisticsRowType(r));
        // The same caption text goes into both caption columns.
        AddCaptionRow(caption, caption);
    }
}

void CommonTestResultStrings::AddCaptionRow(const std::string& runningNumText, const std::string& captionText)
{
    strings_.GetColumn(RunningNumColumn)->Add(runningNumText);
    strings_.GetColumn(CaptionColumn)->Add(captionText);
}

std::string CommonTestResultStrings::GetText(int k, int row) const { return strings_.GetCell(k, row); }

// A column index the store does not hold counts as 0 rows rather than failing.
int CommonTestResultStrings::RowCount(int k) const
{
    const StringList* column = strings_.GetColumn(k);
    return column != nullptr ? column->Count() : 0;
}
