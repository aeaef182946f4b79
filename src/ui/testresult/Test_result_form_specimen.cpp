/*
 * Moves the specimen parameters between the form's controls and specimenParams. ShowSpecimenParams
 * fills the controls from the common block and the dimension sheets, and ReadSpecimenParams reads
 * them back, trimmed. The tables kDescrTexts and kDescrChoices pair control names with members of
 * CommonSpecimenParams, so showing and reading walk the same list. DimSheets builds an engine over
 * either the editable or the read-only kinds, and each engine finds a kind's block through
 * SpecimenBlock. CheckSpecimenParams validates the parameters and, on failure, can focus the
 * faulty control and show its message.
 */
#include <utility>

#include "foundation/Const.h"
#include "foundation/Trim_blanks.h"
#include "main/Start_specimen_messages.h"
#include "results/test_specimens/Test_scheme_combo_box.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// The description fields: edits and editable combos move their text.
struct DescrText {
    const char* Control;
    // A pointer to a member, so one row serves both directions through c.*row.Field.
    std::string CommonSpecimenParams::*Field;
};
// A row added here is cleared, shown and read by ShowSpecimenParams and ReadSpecimenParams alike.
const DescrText kDescrTexts[] = {
    {"edSpecimenMark", &CommonSpecimenParams::SpecimenMark},
    {"cbSpecimenTypeDescr", &CommonSpecimenParams::SpecimenTypeDescr},
    {"cbMaterial", &CommonSpecimenParams::Material},
    {"cbMaterialMark", &CommonSpecimenParams::MaterialMark},
    {"cbSpecimenTitle", &CommonSpecimenParams::Title},
    {"edMachineNum", &CommonSpecimenParams::MachineNum},
    {"cbOperator", &CommonSpecimenParams::Operator},
    {"cbEnvDescr", &CommonSpecimenParams::EnvDescr},
    {"cbClient", &CommonSpecimenParams::Client},
    {"edOrderNum", &CommonSpecimenParams::OrderNum},
    {"cbTestName", &CommonSpecimenParams::TestName},
    {"cbNormDoc", &CommonSpecimenParams::NormDoc},
    {"cbComment", &CommonSpecimenParams::Comment},
    {"cbConclusion", &CommonSpecimenParams::Conclusion},
};

// Combos whose item index is itself the stored value.
struct DescrChoice {
    const char* Control;
    int32_t CommonSpecimenParams::*Field;
    int Last;  // the last valid index
};
// A stored value outside 0..Last shows as no selection. For example, SpecimenDir 4 with Last 3
// gives -1. Reading stores the raw index, so no selection becomes -1.
const DescrChoice kDescrChoices[] = {
    {"cbEnvironment", &CommonSpecimenParams::Environment, 1},
    {"cbSpecimenDir", &CommonSpecimenParams::SpecimenDir, 3},
    {"cbSpecimenPos", &CommonSpecimenParams::SpecimenPos, 2},
};

// Kinds whose sheets this window only shows: their blocks keep what the test stored.
bool IsReadOnlySpecimenKind(int kind)
{
    // Splits the dimension sheets into the shown-only and editable engines, and makes
    // CheckSpecimenParams skip the block check.
    return kind == 5 || kind == 7 || kind == 8 || kind == 15 || kind == 16;
}

// Codes of the read-only blocks and of the cut specimen: the general text and no focus.
bool IsGeneralSpecimenCode(int code)
{
    // For these codes FocusSpecimenParam changes nothing, and ShowSpecimenParamError shows the
    // fixed general text.
    return (code >= 38 && code <= 51) || (code >= 67 && code <= 74);
}

// The fold compares kind with each compile-time index n and takes the address of params.Block<n>()
// on a match. Index 11 is skipped, so kind 11, or any kind outside the sequence, gives nullptr.
template <std::size_t... K>
void* BlockOfKind(AllSpecimenParams& params, int kind, std::index_sequence<K...>)
{
    void* out = nullptr;
    auto pick = [&](auto k) {
        constexpr int n = decltype(k)::value;
        if constexpr (n != 11) {
            if (kind == n)
                out = &params.Block<n>();
        }
    };
    (pick(std::integral_constant<int, static_cast<int>(K)>{}), ...);
    return out;
}

}  // namespace

void* TFTestResult::SpecimenBlock(int kind)
{
    // Covers kinds 0..39 except 11.
    return BlockOfKind(specimenParams, kind, std::make_index_sequence<40>{});
}

SpecimenDimSheetEngine TFTestResult::DimSheets(bool readOnly)
{
    // The lambda hands a block only to kinds on this engine's side, so one engine never shows or
    // reads the other side's blocks. A new engine is built on each call.
    return SpecimenDimSheetEngine(
        Controls,
        [this, readOnly](int kind) { return IsReadOnlySpecimenKind(kind) == readOnly ? SpecimenBlock(kind) : nullptr; },
        readOnly, startConfig.TestTypeId);
}

void TFTestResult::ShowSpecimenParams()
{
    FillDescriptionLists();
    // The lists are filled only while empty, so repeated shows add no duplicates. Item order is
    // the stored value: for cbSpecimenPos, index 0 is the blank item.
    if (Controls.Get("cbSpecimenPos").Items.Count() == 0)
        Controls.SetItems("cbSpecimenPos", StringList{"", "Пласть вверх", "Пласть вниз"});
    if (Controls.Get("cbEnvironment").Items.Count() == 0)
        Controls.SetItems("cbEnvironment", StringList{"Воздух", "Коррозионная среда"});

    // Without data every field is blanked, each choice is set to no selection and the dimension
    // pages are hidden.
    if (!HasData()) {
        for (const char* edit : {"edSpecimenNum", "edSeriesNum", "edProdDate", "edTemperature"})
            Controls.SetText(edit, "");
        for (const DescrText& row : kDescrTexts)
            Controls.SetText(row.Control, "");
        for (const DescrChoice& row : kDescrChoices)
            Controls.SetItemIndex(row.Control, -1);
        Controls.SetVisible("pcSpecimenDim", false);
        Controls.SetVisible("pcEndSpecimenDim", false);
        Controls.SetVisible("gbMetalsTensionGost11701EndSpecimenParams", false);
        return;
    }
    const CommonSpecimenParams& c = specimenParams.Common;
    Controls.SetText("edSpecimenNum", c.SpecimenNum.Text);
    Controls.SetText("edSeriesNum", c.SeriesNum.Text);
    Controls.SetText("edProdDate", c.ProdDate.Text);
    Controls.SetText("edTemperature", c.Temperature.Text);
    for (const DescrText& row : kDescrTexts)
        Controls.SetText(row.Control, c.*row.Field);
    for (const DescrChoice& row : kDescrChoices) {
        const int value = c.*row.Field;
        Controls.SetItemIndex(row.Control, value >= 0 && value <= row.Last ? value : -1);
    }
    // Both engines show their kinds before the page is chosen, so the selected sheet already holds
    // its values.
    DimSheets(false).ShowAll();
    DimSheets(true).ShowAll();
    ShowSpDimBeltTension10Gost20_85();
    SelectSpecimenDimSheet();
    ShowEndSpecimenParams();
}

void TFTestResult::ShowSpDimBeltTension10Gost20_85()
{
    // The stored strength type is only named here, and a code outside the list shows no row.
    const BeltTension10Gost20_85SpecimenStrParams& belt = specimenParams.BeltTension10Gost20_85Params;
    Controls.SetText("edBeltTension10Gost20_85StrengthType",
                     BeltTension10Gost20_85SpecimenStrParams::GetStrengthTypeName(belt.StrengthType));
    Controls.SetReadOnly("edBeltTension10Gost20_85StrengthType", true);
    if (belt.StrengthType >= 0 && belt.StrengthType <= 2)
        return;
    // Only reached when the strength type has no name. The choice's labels and edits on kind 16's
    // sheet are hidden, each one that exists.
    const SpecimenDimSheet* sheet = FindSpecimenDimSheet(16, -1);
    if (sheet == nullptr || sheet->Choice == nullptr)
        return;
    for (const char* control : {sheet->Choice->Label1, sheet->Choice->Edit1, sheet->Choice->Label2, sheet->Choice->Edit2})
        if (control != nullptr)
            Controls.SetVisible(control, false);
}

void TFTestResult::ReadSpecimenParams()
{
    CommonSpecimenParams& c = specimenParams.Common;
    c.SpecimenNum.Text = TrimText(Controls.Text("edSpecimenNum"));
    c.SeriesNum.Text = TrimText(Controls.Text("edSeriesNum"));
    c.ProdDate.Text = TrimText(Controls.Text("edProdDate"));
    c.Temperature.Text = TrimText(Controls.Text("edTemperature"));
    // Only the editable engine reads, so read-only blocks keep the values the test stored.
    for (const DescrText& row : kDescrTexts)
        c.*row.Field = TrimText(Controls.Text(row.Control));
    for (const DescrChoice& row : kDescrChoices)
        c.*row.Field = Controls.ItemIndex(row.Control);
    DimSheets(false).ReadAll();
    const int id = startConfig.TestTypeId;
    // The chosen test scheme is written into every block, for the current test type.
    TestSchemeComboBox::StoreToAll(id, Controls, "cbTestScheme", specimenParams);
    ReadEndSpecimenParams();
}

void TFTestResult::ShowDescription()
{
    // The description is held percent-encoded and decoded only for the memo; ReadDescription
    // encodes it back.
    Controls.SetText("mmDescription", HasData() ? PercentDecode(specimenParams.Common.Description) : std::string());
}

void TFTestResult::ReadDescription()
{
    specimenParams.Common.Description = PercentEncode(Controls.Text("mmDescription"));
}

void TFTestResult::SelectSpecimenDimSheet()
{
    // The editable engine is asked first, then the read-only one. If neither has a sheet for the
    // current kind, the page control is hidden.
    const SpecimenDimSheet* sheet = DimSheets(false).SheetOf(TestTypeToSpecimenParamsKind(startConfig.TestTypeId));
    if (sheet == nullptr)
        sheet = DimSheets(true).SheetOf(TestTypeToSpecimenParamsKind(startConfig.TestTypeId));
    if (sheet == nullptr) {
        Controls.SetVisible("pcSpecimenDim", false);
        return;
    }
    Controls.SetActivePage("pcSpecimenDim", sheet->Sheet);
    Controls.SetVisible("pcSpecimenDim", true);
}

void TFTestResult::SpecimenChoiceChange(const std::string& combo)
{
    // Only editable sheets react to a choice change.
    DimSheets(false).ChoiceChanged(combo);
}

bool TFTestResult::CheckSpecimenParams(bool showMessage)
{
    const int id = startConfig.TestTypeId;
    // A block this window cannot edit keeps what the test stored; only the common part is checked.
    const int checkedType = IsReadOnlySpecimenKind(TestTypeToSpecimenParamsKind(id)) ? -1 : id;
    const int code = specimenParams.Validate(checkedType);
    // Zero means valid; any other value is a check code that picks the focus and the message.
    if (code == 0)
        return true;
    if (showMessage) {
        // The focus is set before the error box is shown.
        FocusSpecimenParam(code);
        ShowSpecimenParamError(code);
    }
    return false;
}

void TFTestResult::FocusSpecimenParam(int code)
{
    const SpecimenCheckMessage* row = FindSpecimenCheckMessage(code);
    // An unknown code, or a general one, leaves both the page and the focus unchanged.
    if (row == nullptr || IsGeneralSpecimenCode(code))
        return;
    // The page is switched even when the focus is then skipped for a locked sleeve size.
    Controls.SetActivePage("pcParams", SpecimenCheckPage(code));
    // The sleeve's sizes are locked while a standard size set is chosen.
    if ((code == 136 || code == 137) && !Controls.Enabled(row->Control))
        return;
    Controls.SetFocus(row->Control);
}

void TFTestResult::ShowSpecimenParamError(int code)
{
    // The text for a non-general code depends on the test type.
    const char* text = IsGeneralSpecimenCode(code) ? "Параметры образца заданы неверно."
                                                   : SpecimenCheckText(code, startConfig.TestTypeId, false);
    ShowErrorBoxW(msgOwner, text);
}

void TFTestResult::ActivateTestParamsPage() { Controls.SetActivePage("pcParams", "tsTestParams"); }
void TFTestResult::ActivateSpecimenParamsPage() { Controls.SetActivePage("pcParams", "tsSpecimenParams"); }
void TFTestResult::ActivateDescrPage() { Controls.SetActivePage("pcParams", "tsDescr"); }
