/*
 * Moves calculation parameters between the named control states in Controls and the per-type
 * blocks of Params, and between Params and one INI working-copy section per user test type.
 * WithBlock picks a block by page kind, ForEachBinding pairs its fields with the page's controls
 * by position, and LoadPages and StorePages copy values each way through that pairing. Outside
 * InMemory mode, switching types stores the pages, writes the old type's copy and reads the new
 * one, and saving writes the copy and then rechecks every type written during this showing. The
 * list's CurrIndex and TestTypeId move together through SetCurrentIndex, because the copy sections
 * and blocks follow the list's current type.
 */
#include "ui/dialogs/Calc_params_form.h"

#include <type_traits>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/Trim_blanks.h"
#include "foundation/User_test_type_list.h"
#include "results/calc_params/Iso1924_calc_str_params.h"
#include "results/calc_params/Plastic_tension_calc_str_params.h"
#include "ui/dialogs/Calc_params_pages.h"

namespace {

// Shown when SaveSection throws anything at all; the exception itself is discarded, so the message
// is the only trace of the failure.
const char* const SaveFailedText = "При сохранении параметров расчета в файле конфигурации произошла ошибка";
// Shown when LoadSection throws; Params is already reset by then, so the failed type shows empty
// or default values.
const char* const ReadFailedText = "При чтении параметров расчета из файла конфигурации произошла ошибка";

// Calls f with the current type's block of a kind (a typed pointer, null when there is none).
template <class F>
void WithBlock(UserCalcParams& p, UserTestTypeList* list, int kind, F&& f)
{
    // Kinds follow the order in which the page table is built, 0 to 22; any other kind reaches the
    // default branch, f is never called, and LoadPages treats that like a missing block.
    switch (kind) {
    case 0: f(p.GetSimpleCalcParams(list)); break;
    case 1: f(p.GetPlasticTensionCalcParams(list)); break;
    case 2: f(p.GetPlasticCompressionCalcParams(list)); break;
    case 3: f(p.GetPlasticBendingCalcParams(list)); break;
    case 4: f(p.GetAdhesiveShearCalcParams(list)); break;
    case 5: f(p.GetAdhesiveTensionCalcParams(list)); break;
    case 6: f(p.GetPlasticShearCalcParams(list)); break;
    case 7: f(p.GetPlasticCutCalcParams(list)); break;
    case 8: f(p.GetPlasticBearingCalcParams(list)); break;
    case 9: f(p.GetPlasticComprGost23206CalcParams(list)); break;
    case 10: f(p.GetAxialShearGost30732CalcParams(list)); break;
    case 11: f(p.GetTensionCalcParams(list)); break;
    case 12: f(p.GetIso1924CalcParams(list)); break;
    case 13: f(p.GetPlasticComprCalcParams(list)); break;
    case 14: f(p.GetPlasticBendingGost4648CalcParams(list)); break;
    case 15: f(p.GetElasticRegionCalcParams(list)); break;
    case 16: f(p.GetRubberSeparationGost6768CalcParams(list)); break;
    case 17: f(p.GetPlasticTensionGost11262CalcParams(list)); break;
    case 18: f(p.GetMetalsTensionGost11701CalcParams(list)); break;
    case 19: f(p.GetLaminatedWoodBendingGost9625CalcParams(list)); break;
    case 20: f(p.GetMetalsComprGost25_503CalcParams(list)); break;
    case 21: f(p.GetPeelResistanceGost32315_1CalcParams(list)); break;
    case 22: f(p.GetParticleBoardsBendingGost10635CalcParams(list)); break;
    default: break;
    }
}

// Calls f(member, control) for every field of the block with the page's control of the same
// position; the page lists its controls in the block's field order.
template <class Block, class F>
void ForEachBinding(Block& block, const CalcParamsPage& page, F&& f)
{
    // This block is bound by its one member only, so its page needs at least one control or at()
    // throws std::out_of_range; the page's other controls stay unbound.
    if constexpr (std::is_same_v<Block, PlasticTensionCalcStrParams>) {
        f(block.BrDiscPntsNum, page.Controls.at(0));
    } else {
        // Fields pair with controls by index: with 3 fields and 8 controls only controls 0 to 2
        // are bound, and with more fields than controls the extra fields are skipped.
        std::size_t i = 0;
        for (const auto& field : Block::Table().Fields()) {
            if (i >= page.Controls.size())
                break;
            const CalcParamsPageControl& control = page.Controls[i++];
            // The generic lambda is instantiated for each member type VisitMember passes, which is
            // what lets the callers branch on that type with if constexpr.
            field.VisitMember(block, [&](auto& member) { f(member, control); });
        }
    }
}

// A control to the state it has with this text (an item index or a flag in text form).
void SetControl(ControlStateStore& controls, const CalcParamsPageControl& c, const std::string& value)
{
    switch (c.Kind) {
    case CalcParamsControlKind::Edit:
        controls.SetText(c.Name, value);
        break;
    case CalcParamsControlKind::Combo:
        // Empty text means no selection (-1); otherwise std::stoi needs leading digits and throws
        // std::invalid_argument without them. Example: "2" selects the third item.
        controls.SetItemIndex(c.Name, value.empty() ? -1 : std::stoi(value));
        break;
    case CalcParamsControlKind::Check:
        // Only the exact text "1" checks the box; "0", empty or any other text clears it.
        controls.SetChecked(c.Name, value == "1");
        break;
    }
}

// Example: a type named A gets the section "CalcParamsCopy A"; both callers reject an empty name
// before building it.
std::string SectionOf(const UserTestType3& type) { return "CalcParamsCopy " + type.Name; }

}  // namespace

TCalcParamsForm::TCalcParamsForm()
{
    // Every combo gets its items before any control takes its form text, so the item index set
    // from that text refers to a filled list.
    for (const CalcParamsPage& page : CalcParamsPages())
        for (const CalcParamsPageControl& c : page.Controls) {
            if (c.Kind == CalcParamsControlKind::Combo) {
                StringList items;
                // Combos whose name contains BreakWorkDet get the two break-work items and every
                // other combo the three elongation items; the item indexes stored in the blocks
                // refer to these lists.
                for (const std::string& item : c.Name.find("BreakWorkDet") != std::string::npos ? BreakWorkDetItems()
                                                                                              : ElongDetItems())
                    items.Add(item);
                Controls.SetItems(c.Name, items);
            }
            SetControl(Controls, c, c.FormText);
        }
}

// Without a list there is no current type, reported as -1.
int TCalcParamsForm::CurrentIndex() const { return UserTestTypes ? UserTestTypes->CurrIndex : -1; }

void TCalcParamsForm::SetCurrentIndex(int index)
{
    if (UserTestTypes)
        UserTestTypes->CurrIndex = index;
    // TestTypeId is re-read after the index moves, so it belongs to whichever type is now current;
    // without a list it falls back to -1.
    TestTypeId = UserTestTypes ? UserTestTypes->CurrentTestTypeId() : -1;
}

void TCalcParamsForm::FormShow()
{
    // Re-assigning the list's own index changes no type; it only refreshes TestTypeId before the
    // page to show is chosen.
    SetCurrentIndex(CurrentIndex());
    // The type current at opening is the one ValidateShownType checks first and puts back into
    // Params.
    ShownTypeIndex = CurrentIndex();
    // Each showing starts with no written copies, so saving rechecks only the types this showing
    // wrote.
    writtenTypes_.clear();
    Controls.SetItemIndex("cbUserTestType", ShownTypeIndex);
    LoadPages();
    if (ValidateOnShow)
        ValidateShownType();
}

void TCalcParamsForm::LoadPages()
{
    for (const CalcParamsPage& page : CalcParamsPages()) {
        bool loaded = false;
        // A null block means the current type has no parameters of this kind, and loaded stays
        // false.
        WithBlock(Params, UserTestTypes, page.Kind, [&](auto* block) {
            if (!block)
                return;
            loaded = true;
            ForEachBinding(*block, page, [&](auto& member, const CalcParamsPageControl& c) {
                using M = std::decay_t<decltype(member)>;
                // The member's type picks the control state: bool a check mark, int32_t an item
                // index, std::string the text, and any other type its Text member.
                if constexpr (std::is_same_v<M, bool>)
                    Controls.SetChecked(c.Name, member);
                else if constexpr (std::is_same_v<M, int32_t>)
                    Controls.SetItemIndex(c.Name, member);
                else if constexpr (std::is_same_v<M, std::string>)
                    Controls.SetText(c.Name, member);
                else
                    Controls.SetText(c.Name, member.Text);
            });
        });
        // Without a block the pages of the kinds with their own fields are emptied.
        if (!loaded && (page.Kind == 11 || page.Kind >= 13))
            for (const CalcParamsPageControl& c : page.Controls)
                SetControl(Controls, c, "");
    }
    // Only the page whose kind matches the current test type is activated; when no kind matches,
    // CalcParamsPageOf gives null and the whole page control is hidden.
    const CalcParamsPage* shown = CalcParamsPageOf(TestTypeToCalcParamsKind(TestTypeId));
    Controls.SetVisible("pcCalcParams", shown != nullptr);
    if (shown)
        Controls.SetActivePage("pcCalcParams", shown->Page);
}

void TCalcParamsForm::StorePages()
{
    // The reverse of LoadPages: each existing block takes its values back from the controls, and
    // edits on pages whose kind has no block are dropped.
    for (const CalcParamsPage& page : CalcParamsPages())
        WithBlock(Params, UserTestTypes, page.Kind, [&](auto* block) {
            if (!block)
                return;
            ForEachBinding(*block, page, [&](auto& member, const CalcParamsPageControl& c) {
                using M = std::decay_t<decltype(member)>;
                // The text is read for every member but used only by string and Text members, and
                // only pages with TrimTexts trim it, so check marks and item indexes never depend
                // on it.
                std::string text = Controls.Text(c.Name);
                if (page.TrimTexts)
                    text = TrimText(text);
                if constexpr (std::is_same_v<M, bool>)
                    member = Controls.Checked(c.Name);
                else if constexpr (std::is_same_v<M, int32_t>)
                    member = Controls.ItemIndex(c.Name);
                else if constexpr (std::is_same_v<M, std::string>)
                    member = text;
                else
                    member.Text = text;
            });
        });
}

void TCalcParamsForm::SaveToCopySection()
{
    // Each guard shows its own message and leaves both Params and writtenTypes_ as they were.
    if (!IniFile || !UserTestTypes) {
        ShowErrorBox(BoxOwner, "Сохранить параметры расчета невозможно.\r\nНе инициализированы необходимые данные.");
        return;
    }
    const UserTestType3* type = UserTestTypes->Current();
    if (!type) {
        ShowErrorBox(BoxOwner, "Сохранить параметры расчета невозможно.\r\nНе выбран вид испытания.");
        return;
    }
    if (type->Name.empty()) {
        ShowErrorBox(BoxOwner, "Сохранить параметры расчета невозможно.\r\nИмя вида испытания не задано.");
        return;
    }
    try {
        Params.SaveSection(IniFile, SectionOf(*type), type->ModelIndex);
        // The index is recorded only after SaveSection returns, so a failed write is never
        // rechecked by ValidateShownType.
        writtenTypes_.insert(UserTestTypes->CurrIndex);
    } catch (...) {
        ShowErrorBox(BoxOwner, SaveFailedText);
    }
}

void TCalcParamsForm::LoadFromCopySection()
{
    // Params is reset before any guard, so every failure, a thrown LoadSection included, leaves
    // the reset state instead of the previous type's values.
    Params.Reset();
    if (!IniFile || !UserTestTypes) {
        ShowErrorBox(BoxOwner, "Прочитать параметры расчета невозможно.\r\nНе инициализированы необходимые данные.");
        return;
    }
    const UserTestType3* type = UserTestTypes->Current();
    if (!type) {
        ShowErrorBox(BoxOwner, "Прочитать параметры расчета невозможно.\r\nНе выбран вид испытания.");
        return;
    }
    if (type->Name.empty()) {
        ShowErrorBox(BoxOwner, "Прочитать параметры расчета невозможно.\r\nИмя вида испытания не задано.");
        return;
    }
    try {
        Params.LoadSection(IniFile, SectionOf(*type), type->ModelIndex);
    } catch (...) {
        ShowErrorBox(BoxOwner, ReadFailedText);
    }
}

void TCalcParamsForm::cbUserTestTypeChange()
{
    // The combo already shows the new type but the list still points at the old one, so the pages
    // are stored into the old type's block first.
    StorePages();
    if (InMemory) {
        // In memory every type's block stays in Params, so switching needs no INI traffic, only a
        // reload of the controls.
        SetCurrentIndex(Controls.ItemIndex("cbUserTestType"));
        LoadPages();
        return;
    }
    // The old type's copy is written before the index moves, because SaveToCopySection writes the
    // section of the list's current type.
    SaveToCopySection();
    SetCurrentIndex(Controls.ItemIndex("cbUserTestType"));
    LoadFromCopySection();
    LoadPages();
}

bool TCalcParamsForm::btSaveClick()
{
    // The list takes the type on display first, so StorePages writes into that type's block.
    SetCurrentIndex(Controls.ItemIndex("cbUserTestType"));
    if (InMemory) {
        StorePages();
        Params.Parse();
        const int code = Params.Validate(UserTestTypes);
        if (code != 0)
            ShowCodeError(code);
        return code == 0;
    }
    StorePages();
    SaveToCopySection();
    Params.Parse();
    // ValidateShownType re-reads each copy from the INI, so the result rests on what
    // SaveToCopySection has just written.
    return ValidateShownType();
}

bool TCalcParamsForm::ValidateType(int index)
{
    SetCurrentIndex(index);
    // The check runs on the copy as read back, not on the controls, so a value the copy cannot
    // hold fails here.
    LoadFromCopySection();
    const int code = Params.Validate(UserTestTypes);
    if (code == 0)
        return true;
    // On failure the failing type stays current and its page is put on screen, so the control
    // focused by ShowCodeError sits beside its message.
    Controls.SetItemIndex("cbUserTestType", index);
    LoadPages();
    ShowCodeError(code);
    return false;
}

bool TCalcParamsForm::ValidateShownType()
{
    // Kept aside because every ValidateType moves the current index.
    const int chosen = CurrentIndex();
    // The type shown at opening first, then every other type whose copy was written meanwhile;
    // the shown type's block is the one left in Params.
    if (!ValidateType(ShownTypeIndex))
        return false;
    for (int index : writtenTypes_)
        if (index != ShownTypeIndex && !ValidateType(index))
            return false;
    // The other checks loaded their own blocks: the shown type's comes back, without reporting a
    // missing shown type a second time.
    if (writtenTypes_.size() > (writtenTypes_.count(ShownTypeIndex) ? 1u : 0u)) {
        // Runs only when a type other than the shown one was written: written {2, 5} with shown 2
        // gives 2 > 1 and a reload, while written {2} gives 1 > 1 and none, since Params still
        // holds type 2's block.
        SetCurrentIndex(ShownTypeIndex);
        const UserTestType3* shown = UserTestTypes ? UserTestTypes->Current() : nullptr;
        if (shown && !shown->Name.empty())
            LoadFromCopySection();
        else
            Params.Reset();
    }
    // Returns with the operator's chosen type current again; the early returns above leave the
    // failing type current instead.
    SetCurrentIndex(chosen);
    return true;
}

void TCalcParamsForm::ShowCodeError(int code)
{
    // Codes with no entry in the code table show nothing and move no focus.
    const CalcParamsCodeText* text = CalcParamsCodeTextOf(code);
    if (!text)
        return;
    Controls.SetFocus(text->Control);
    ShowErrorBox(BoxOwner, text->Message);
}

void TCalcParamsForm::DefaultSettingsClick(const std::string& button)
{
    for (const CalcParamsPage& page : CalcParamsPages()) {
        // An empty DefaultsButton never matches, so pages without a defaults button are never
        // reset, even by an empty name.
        if (page.DefaultsButton.empty() || page.DefaultsButton != button)
            continue;
        for (const CalcParamsPageControl& c : page.Controls)
            SetControl(Controls, c, c.Default);
        // Two pages choose their defaults by the test type on display.
        if (page.Kind == 11 && (TestTypeId == 38 || TestTypeId == 40 || TestTypeId == 94))
            Controls.SetItemIndex("cbTensionElongDet", 2);
        // These overrides run after the page defaults: for test type ids 107 and 111 they replace
        // 25, 25, 10 and an unchecked box with 10, 10, 100 and a checked box, and for ids 38, 40
        // and 94 the tension combo above ends at item index 2 instead of 0.
        if (page.Kind == 21 && (TestTypeId == 107 || TestTypeId == 111)) {
            Controls.SetText("edPeelResistanceGost32315_1BeginDiscard", "10");
            Controls.SetText("edPeelResistanceGost32315_1EndDiscard", "10");
            Controls.SetText("edPeelResistanceGost32315_1Points", "100");
            Controls.SetChecked("cbPeelResistanceGost32315_1AllPoints", true);
        }
    }
}
