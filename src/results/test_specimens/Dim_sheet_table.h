#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The specimen dimension sheets of every specimen-parameter kind: which control shows which field
// of the kind's record, under which caption. Records are reached as void* of the kind's record
// type; each field accessor knows that type.
using SpecimenTextField = std::string& (*)(void* record);
using SpecimenCodeField = int32_t& (*)(void* record);

// A label and edit bound to one field.
struct SpecimenDimRow {
    const char* Edit;
    const char* Label;  // the label's name, or nullptr for a label the logic never changes
    const char* Caption;
    SpecimenTextField Field;
};

// What the two dependent rows of a choice sheet show for one stored code; a null caption hides
// the row.
struct SpecimenDimAlternative {
    int Code;
    const char* Caption1;
    SpecimenTextField Field1;
    const char* Caption2;
    SpecimenTextField Field2;
    bool Info;  // the sheet's info label is shown
};

// How a choice list's item index and the stored code map onto each other.
enum class SpecimenChoiceMapping {
    Identity,     // codes 0..Last show as the item of the same index; anything else is -1
    ZeroDefault,  // codes 1 and 2 show as items 1 and 2, any other as item 0; items 1, 2 store 1, 2, else 0
};

struct SpecimenDimChoice {
    const char* Combo;
    const char* ComboLabelCaption;
    std::vector<std::string> Items;
    SpecimenCodeField Code;
    SpecimenChoiceMapping Mapping;
    int Last;  // last code of an identity mapping
    const char* Label1;
    const char* Edit1;
    const char* Label2;
    const char* Edit2;
    const char* InfoLabel;    // nullptr: the sheet has none
    const char* InfoCaption;
    bool MoveEdits;       // a shown dependent edit sits 20 pixels right of its label's right edge
    bool StandardSizes;   // the code decides whether the fixed edits take standard sizes, disabled
    std::vector<SpecimenDimAlternative> Alternatives;

    int CodeToIndex(int code) const;
    int IndexToCode(int index) const;
    // The alternative of a code, or nullptr (both rows hidden).
    const SpecimenDimAlternative* AlternativeOf(int code) const;
};

struct SpecimenDimSheet {
    int Kind;
    const char* Sheet;
    // Kinds 5 and 7 have a sheet per scheme: the scheme that shows this sheet; -1 otherwise.
    int Scheme;
    // Read steps remove blanks and control characters at both ends of the edits' texts.
    bool Trim;
    std::vector<SpecimenDimRow> Rows;
    const SpecimenDimChoice* Choice;  // nullptr for a plain sheet
};

// A row whose label and edit position depend on the test type: the caption and left edge for
// that type, and for any other.
struct SpecimenDimTypeCaption {
    const char* Label;
    const char* Edit;
    int TestTypeId;
    const char* Caption;
    int Left;
    const char* OtherCaption;
    int OtherLeft;
};
// The type-dependent row of a sheet, or nullptr.
const SpecimenDimTypeCaption* FindSpecimenDimTypeCaption(const SpecimenDimSheet& sheet);

// The sheets in ascending kind order (kinds 5 and 7 twice, kind 11 none).
const std::vector<SpecimenDimSheet>& SpecimenDimSheets();
// The sheet of a kind and scheme (the scheme counts for kinds 5 and 7 only), or nullptr.
const SpecimenDimSheet* FindSpecimenDimSheet(int kind, int scheme);
// The scheme field of kinds 5 and 7, which choose their sheet by it; nullptr for other kinds.
SpecimenCodeField SpecimenDimSchemeField(int kind);
// The sheet that holds a control, or nullptr.
const SpecimenDimSheet* FindSpecimenDimSheetOfControl(const std::string& control);
