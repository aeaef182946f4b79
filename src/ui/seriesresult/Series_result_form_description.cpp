/*
 * Moves the series header between the description boxes and the working parameters through three
 * tables. Text boxes are bound to string fields, choice boxes use their item index as the stored
 * value, and item-list sources gather a value from each test plus an optional remembered list.
 * ShowDescription writes the whole header into the boxes, or blanks them when no series is new or
 * open. FillEmptyDescription only fills boxes that are still empty. ReadDescription builds a
 * header back from the boxes, and ValidateDescription checks it and points the user at the box in
 * error.
 */
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Str_param_list.h"
#include "foundation/Trim_blanks.h"
#include "ui/seriesresult/Series_result_form.h"

// The description tabs: the working header shown in the boxes, read back and checked, and the
// boxes' item lists from the tests and the remembered lists.

namespace {

// A text box of the tabs and the header text it shows, in the order of the tabs.
struct TextBox {
    const char* box;
    // The accessor returns a reference into the header, so the same table both fills the boxes and
    // writes their texts back.
    std::string& (*field)(SeriesParameters& p);
};

// Each lambda captures nothing, so it converts to the plain function pointer that the table holds.
const TextBox kTextBoxes[] = {
    {"cbMachineNum", [](SeriesParameters& p) -> std::string& { return p.MachineNum; }},
    {"cbOperator", [](SeriesParameters& p) -> std::string& { return p.Operator; }},
    {"cbWorkSpeed", [](SeriesParameters& p) -> std::string& { return p.WorkSpeed.Text; }},
    {"cbTemperature", [](SeriesParameters& p) -> std::string& { return p.Temperature.Text; }},
    {"cbEnvDescr", [](SeriesParameters& p) -> std::string& { return p.EnvDescr; }},
    {"cbClient", [](SeriesParameters& p) -> std::string& { return p.Client; }},
    {"cbOrderNum", [](SeriesParameters& p) -> std::string& { return p.OrderNum; }},
    {"cbTestName", [](SeriesParameters& p) -> std::string& { return p.TestName; }},
    {"cbNormDoc", [](SeriesParameters& p) -> std::string& { return p.NormDoc; }},
    {"cbComment", [](SeriesParameters& p) -> std::string& { return p.Comment; }},
    {"cbConclusion", [](SeriesParameters& p) -> std::string& { return p.Conclusion; }},
    {"cbSpecimenTypeDescr", [](SeriesParameters& p) -> std::string& { return p.SpecimenTypeDescr; }},
    {"cbMaterial", [](SeriesParameters& p) -> std::string& { return p.Material; }},
    {"cbMaterialMark", [](SeriesParameters& p) -> std::string& { return p.MaterialMark; }},
    {"cbProductName", [](SeriesParameters& p) -> std::string& { return p.ProductName; }},
    {"cbProdDate", [](SeriesParameters& p) -> std::string& { return p.ProdDate.Text; }},
};

// A choice box: its item index is the stored value itself, -1 without a choice.
struct IndexBox {
    const char* box;
    int32_t& (*field)(SeriesParameters& p);
    // A stored value that valid rejects is shown as no choice.
    bool (*valid)(int value);
};

const IndexBox kIndexBoxes[] = {
    {"cbEnvironment", [](SeriesParameters& p) -> int32_t& { return p.Environment; }, IsEnvironmentValid},
    {"cbSpecimenDir", [](SeriesParameters& p) -> int32_t& { return p.SpecimenDir; }, IsSpecimenDirectionValid},
    {"cbSpecimenPos", [](SeriesParameters& p) -> int32_t& { return p.SpecimenPos; }, IsSpecimenPositionValid},
};

// A box's item list: a value of each test (false: the test has none), then a remembered list.
struct ListBox {
    const char* box;
    bool (*value)(const TestResult_2& test, std::string& out);
    // This is an index into History. The last five boxes in the table have no remembered list.
    int history;  // -1: none
};

// Each member pointer gives its own plain function, so every text field of the common specimen
// parameters can sit in the table.
template <std::string CommonSpecimenParams::*Field>
bool CommonText(const TestResult_2& test, std::string& out)
{
    out = test.SpecimenParams.Common.*Field;
    return true;
}

bool WorkSpeedText(const TestResult_2& test, std::string& out)
{
    // The speed comes from the start configuration with a fixed number format, and every test
    // yields a text.
    out = CNumConverter().FormatValueWithUnit(test.StartConfig.WorkSpeed, MakeNumFormat(3, 6, 2), nullptr, false);
    return true;
}

// The temperature and production date are listed only when the test marks them as valid.
bool TemperatureText(const TestResult_2& test, std::string& out)
{
    out = test.SpecimenParams.Common.Temperature.Text;
    return test.SpecimenParams.Common.Temperature.Valid;
}

bool ProdDateText(const TestResult_2& test, std::string& out)
{
    out = test.SpecimenParams.Common.ProdDate.Text;
    return test.SpecimenParams.Common.ProdDate.Valid;
}

const ListBox kListBoxes[] = {
    {"cbProductName", CommonText<&CommonSpecimenParams::Title>, 0},
    {"cbMaterial", CommonText<&CommonSpecimenParams::Material>, 1},
    {"cbOperator", CommonText<&CommonSpecimenParams::Operator>, 2},
    {"cbComment", CommonText<&CommonSpecimenParams::Comment>, 3},
    {"cbMaterialMark", CommonText<&CommonSpecimenParams::MaterialMark>, 4},
    {"cbEnvDescr", CommonText<&CommonSpecimenParams::EnvDescr>, 5},
    {"cbClient", CommonText<&CommonSpecimenParams::Client>, 6},
    {"cbSpecimenTypeDescr", CommonText<&CommonSpecimenParams::SpecimenTypeDescr>, 7},
    {"cbTestName", CommonText<&CommonSpecimenParams::TestName>, 8},
    {"cbNormDoc", CommonText<&CommonSpecimenParams::NormDoc>, 9},
    {"cbConclusion", CommonText<&CommonSpecimenParams::Conclusion>, 10},
    {"cbMachineNum", CommonText<&CommonSpecimenParams::MachineNum>, -1},
    {"cbWorkSpeed", WorkSpeedText, -1},
    {"cbTemperature", TemperatureText, -1},
    {"cbOrderNum", CommonText<&CommonSpecimenParams::OrderNum>, -1},
    {"cbProdDate", ProdDateText, -1},
};

bool IsTrimmedEmpty(const std::string& text) { return TrimBlanks(text).empty(); }

}  // namespace

void TSeriesResultForm::FillDescriptionLists()
{
    for (const ListBox& row : kListBoxes) {
        StrParamList items;
        std::string value;
        for (const TestResult_2& test : WorkingList)
            if (row.value(test, value))
                items.Add(value, false, false);
        if (row.history >= 0)
            items.AddAll(History[static_cast<std::size_t>(row.history)], false, false);
        StringList list;
        items.FillStrings(&list, true, false);
        Controls.SetItems(row.box, list);
    }
    // The four direction names; a choice made stays, the names being the same.
    const int direction = Controls.ItemIndex("cbSpecimenDir");
    StringList names;
    FillSpecimenDirectionNames(&names);
    Controls.SetItems("cbSpecimenDir", names);
    Controls.SetItemIndex("cbSpecimenDir", direction);
}

void TSeriesResultForm::ShowDescription()
{
    FillDescriptionLists();
    if (NewSeries || SeriesOpen) {
        SeriesParameters& p = WorkingParams;
        // A series number of 0 or less is shown as an empty box.
        Controls.SetText("edSeries", p.SeriesNum > 0 ? std::to_string(p.SeriesNum) : std::string());
        Controls.SetText("edDate", DateToText(p.Date));
        Controls.SetText("edNumOfTests", GetTestCountText());
        for (const TextBox& box : kTextBoxes)
            Controls.SetText(box.box, box.field(p));
        for (const IndexBox& box : kIndexBoxes) {
            const int value = box.field(p);
            Controls.SetItemIndex(box.box, box.valid(value) ? value : -1);
        }
        return;
    }
    // With no new or open series, every edit, text box and choice box is cleared.
    for (const char* edit : {"edSeries", "edDate", "edNumOfTests"})
        Controls.SetText(edit, std::string());
    for (const TextBox& box : kTextBoxes)
        Controls.SetText(box.box, std::string());
    for (const IndexBox& box : kIndexBoxes)
        Controls.SetItemIndex(box.box, -1);
}

void TSeriesResultForm::FillEmptyDescription(const SeriesParameters& header)
{
    FillDescriptionLists();
    if (!(NewSeries || SeriesOpen))
        return;
    // The header is copied because the field accessors take a non-const header.
    SeriesParameters h = header;
    // A box takes the header's value only when the box is blank after trimming and the value is
    // set: a positive number or date, a non-empty text, or a valid choice.
    if (IsTrimmedEmpty(Controls.Text("edSeries")) && h.SeriesNum > 0)
        Controls.SetText("edSeries", std::to_string(h.SeriesNum));
    if (IsTrimmedEmpty(Controls.Text("edDate")) && h.Date > 0)
        Controls.SetText("edDate", DateToText(h.Date));
    for (const TextBox& box : kTextBoxes)
        if (IsTrimmedEmpty(Controls.Text(box.box)) && !box.field(h).empty())
            Controls.SetText(box.box, box.field(h));
    for (const IndexBox& box : kIndexBoxes)
        if (Controls.ItemIndex(box.box) == -1 && box.valid(box.field(h)))
            Controls.SetItemIndex(box.box, box.field(h));
}

void TSeriesResultForm::ReadDescription(SeriesParameters& out) const
{
    // Fields that have no box are carried over unchanged from the working header.
    out.TestTypeId = WorkingParams.TestTypeId;
    out.ModelIndex = WorkingParams.ModelIndex;
    out.Configuration = WorkingParams.Configuration;
    out.Name = WorkingParams.Name;
    out.Date = WorkingParams.Date;
    out.GrDist.Text = WorkingParams.GrDist.Text;
    int seriesNum = 0;
    // Text that is not a number gives 0, the same as an empty box.
    out.SeriesNum = TextToInt(TrimBlanks(Controls.Text("edSeries")), seriesNum) ? seriesNum : 0;
    for (const TextBox& box : kTextBoxes)
        box.field(out) = Controls.Text(box.box);
    // Only the operator is trimmed; the other texts keep their blanks.
    out.Operator = TrimBlanks(out.Operator);
    for (const IndexBox& box : kIndexBoxes)
        box.field(out) = Controls.ItemIndex(box.box);
    out.Parse();
}

bool TSeriesResultForm::ValidateDescription(bool showMessages, SeriesParameters& out)
{
    SeriesParameters read;
    ReadDescription(read);
    const int error = read.Validate();
    if (error != 0 && showMessages) {
        static const struct {
            const char* tab;
            const char* box;
        } kPlaces[] = {{"tsSeriesDescr", "edSeries"},
                       {"tsSeriesDescr", "cbTemperature"},
                       {"tsSeriesDescr", "cbWorkSpeed"},
                       {"tsSpecimenDescr", "cbProdDate"}};
        // error - 1 picks the place, so code 1 leads to the series number box and code 4 to the
        // production date on the specimen tab.
        const auto& place = kPlaces[error - 1];
        Controls.SetActivePage("pcResults", place.tab);
        Controls.SetFocus(place.box);
        ShowErrorBox(msgOwner, SeriesParameters::ValidateMessage(error));
        return false;
    }
    // When messages are off, out receives the header that was read even if it is invalid; the
    // return value still tells whether it passed.
    out = read;
    return error == 0;
}
