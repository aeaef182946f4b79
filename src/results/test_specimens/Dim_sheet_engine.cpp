/*
 * Drives the dimension sheets of the table in both directions through a control-state store. Show
 * steps copy each record's texts and choice codes into edits and lists, and read steps copy them
 * back. A choice change moves the dependent edits between the fields of two alternatives. The
 * provider is asked for the record of the sheet's kind on every step, so a kind without a record
 * is simply skipped.
 */
#include "results/test_specimens/Dim_sheet_engine.h"

#include <algorithm>
#include <utility>

#include "foundation/Control_state_store.h"
#include "foundation/Trim_blanks.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"

namespace {
// A dependent edit of the sheets that move it sits this far right of its label.
constexpr int EditGap = 20;
// Rough width of a label's caption: the window lays the labels out, the store only needs a left.
constexpr int LabelLeft = 8;
constexpr int CharWidth = 7;

// The width is the longest caption line in characters times CharWidth, and a moved edit goes to
// LabelLeft + width + EditGap; the belt force caption, whose first line has 24 characters, gives 8
// + 168 + 20 = 196.
int CaptionWidth(const std::string& caption)
{
    int longest = 0;
    int current = 0;
    for (unsigned char c : caption) {
        if (c == '\r' || c == '\n') {
            current = 0;
            continue;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte Cyrillic letter
        // counts once; a line break restarts the count.
        if ((c & 0xC0) != 0x80)  // one per UTF-8 character
            ++current;
        longest = std::max(longest, current);
    }
    return longest * CharWidth;
}
}

SpecimenDimSheetEngine::SpecimenDimSheetEngine(ControlStateStore& controls, RecordProvider provider, bool readOnly,
                                               int testTypeId)
    : controls_(controls), provider_(std::move(provider)), readOnly_(readOnly), testTypeId_(testTypeId)
{
}

// Texts are trimmed only for sheets flagged to trim and are otherwise passed through unparsed.
std::string SpecimenDimSheetEngine::Take(const SpecimenDimSheet& sheet, const char* edit) const
{
    const std::string text = controls_.Text(edit);
    return sheet.Trim ? TrimText(text) : text;
}

void SpecimenDimSheetEngine::ShowSheet(const SpecimenDimSheet& sheet)
{
    void* record = Record(sheet);
    if (!record)
        return;
    if (sheet.Choice) {
        // Items are filled only into an empty list, so showing the sheet again does not duplicate
        // them.
        if (controls_.Get(sheet.Choice->Combo).Items.Count() == 0) {
            StringList items;
            for (const std::string& item : sheet.Choice->Items)
                items.Add(item);
            controls_.SetItems(sheet.Choice->Combo, items);
        }
        controls_.SetItemIndex(sheet.Choice->Combo, sheet.Choice->CodeToIndex(sheet.Choice->Code(record)));
        controls_.SetEnabled(sheet.Choice->Combo, !readOnly_);
    }
    for (const SpecimenDimRow& row : sheet.Rows) {
        controls_.SetText(row.Edit, row.Field(record));
        if (readOnly_)
            controls_.SetReadOnly(row.Edit, true);
    }
    // A sheet holding a test-type-dependent edit gets that edit's caption and left position,
    // chosen by whether the engine's test type is the row's.
    if (const SpecimenDimTypeCaption* row = FindSpecimenDimTypeCaption(sheet)) {
        const bool own = testTypeId_ == row->TestTypeId;
        controls_.SetCaption(row->Label, own ? row->Caption : row->OtherCaption);
        controls_.SetLeft(row->Edit, own ? row->Left : row->OtherLeft);
    }
    // This runs last, so the dependent rows (and, for the ISO sizes, the standard values) override
    // what the plain row loop just wrote.
    if (sheet.Choice)
        ShowChoiceFields(sheet);
}

void SpecimenDimSheetEngine::ReadSheet(const SpecimenDimSheet& sheet)
{
    void* record = Record(sheet);
    if (!record || readOnly_)
        return;
    // The code is stored before the dependent edits are read, so ReadChoiceFields writes them into
    // the fields of the alternative now selected in the list.
    if (sheet.Choice)
        sheet.Choice->Code(record) = sheet.Choice->IndexToCode(controls_.ItemIndex(sheet.Choice->Combo));
    for (const SpecimenDimRow& row : sheet.Rows)
        row.Field(record) = Take(sheet, row.Edit);
    if (sheet.Choice)
        ReadChoiceFields(sheet);
}

void SpecimenDimSheetEngine::ShowAll()
{
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets())
        ShowSheet(sheet);
}

void SpecimenDimSheetEngine::ReadAll()
{
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets())
        ReadSheet(sheet);
}

void SpecimenDimSheetEngine::ShowRow(const SpecimenDimChoice& choice, const char* label, const char* edit,
                                     const char* caption, SpecimenTextField field, void* record)
{
    // A row is shown only when the alternative names both a caption and an accessor. Otherwise
    // label and edit are hidden and the edit keeps its old text.
    const bool shown = caption != nullptr && field != nullptr;
    if (shown) {
        controls_.SetCaption(label, caption);
        controls_.SetText(edit, field(record));
        if (readOnly_)
            controls_.SetReadOnly(edit, true);
        if (choice.MoveEdits)
            controls_.SetLeft(edit, LabelLeft + CaptionWidth(caption) + EditGap);
    }
    controls_.SetVisible(label, shown);
    controls_.SetVisible(edit, shown);
}

void SpecimenDimSheetEngine::ShowChoiceFields(const SpecimenDimSheet& sheet)
{
    void* record = Record(sheet);
    const SpecimenDimChoice* choice = sheet.Choice;
    if (!record || !choice)
        return;
    const int code = choice->Code(record);
    if (choice->StandardSizes) {
        auto* sizes = static_cast<AdhesivesShearIso10123SpecimenStrParams*>(record);
        // Codes 0 and 1 are the two standard size sets: the record's rows are overwritten by
        // SetStandardDims and disabled. Any other code shows the stored values as editable.
        const bool standard = code == 0 || code == 1;
        if (standard)
            sizes->SetStandardDims(code);
        for (const SpecimenDimRow& row : sheet.Rows) {
            controls_.SetText(row.Edit, row.Field(record));
            controls_.SetEnabled(row.Edit, !standard);
        }
        return;
    }
    // A null alternative hides both dependent rows and the info label.
    const SpecimenDimAlternative* alternative = choice->AlternativeOf(code);
    ShowRow(*choice, choice->Label1, choice->Edit1, alternative ? alternative->Caption1 : nullptr,
            alternative ? alternative->Field1 : nullptr, record);
    ShowRow(*choice, choice->Label2, choice->Edit2, alternative ? alternative->Caption2 : nullptr,
            alternative ? alternative->Field2 : nullptr, record);
    if (choice->InfoLabel) {
        controls_.SetCaption(choice->InfoLabel, choice->InfoCaption);
        controls_.SetVisible(choice->InfoLabel, alternative && alternative->Info);
    }
}

void SpecimenDimSheetEngine::ReadChoiceFields(const SpecimenDimSheet& sheet)
{
    void* record = Record(sheet);
    const SpecimenDimChoice* choice = sheet.Choice;
    if (!record || !choice || readOnly_)
        return;
    if (choice->StandardSizes) {
        for (const SpecimenDimRow& row : sheet.Rows)
            row.Field(record) = Take(sheet, row.Edit);
        return;
    }
    const SpecimenDimAlternative* alternative = choice->AlternativeOf(choice->Code(record));
    if (!alternative)
        return;
    if (alternative->Caption1 && alternative->Field1)
        alternative->Field1(record) = Take(sheet, choice->Edit1);
    if (alternative->Caption2 && alternative->Field2)
        alternative->Field2(record) = Take(sheet, choice->Edit2);
}

bool SpecimenDimSheetEngine::ChoiceChanged(const std::string& combo)
{
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        if (!sheet.Choice || combo != sheet.Choice->Combo)
            continue;
        void* record = Record(sheet);
        // A read-only engine also answers false and leaves the record untouched.
        if (!record || readOnly_)
            return false;
        // The dependent edits are read while the record still holds the old code, so they land in
        // the old alternative's fields. Only then is the new code stored and its fields shown;
        // with the steps swapped, the old texts would go into the new alternative.
        ReadChoiceFields(sheet);
        sheet.Choice->Code(record) = sheet.Choice->IndexToCode(controls_.ItemIndex(combo));
        ShowChoiceFields(sheet);
        return true;
    }
    return false;
}

const SpecimenDimSheet* SpecimenDimSheetEngine::SheetOf(int kind) const
{
    if (const SpecimenCodeField scheme = SpecimenDimSchemeField(kind)) {
        void* record = provider_ ? provider_(kind) : nullptr;
        if (!record)
            return nullptr;
        // A shear record with scheme 3 shows the B sheet. A scheme no sheet lists gives nullptr,
        // as does a missing record.
        const int chosen = scheme(record);
        for (const SpecimenDimSheet& sheet : SpecimenDimSheets())
            if (sheet.Kind == kind && sheet.Scheme == chosen)
                return &sheet;
        return nullptr;
    }
    return FindSpecimenDimSheet(kind, -1);
}
