#pragma once
#include <functional>
#include <string>

#include "results/test_specimens/Dim_sheet_table.h"

class ControlStateStore;

// Moves the dimension sheets between a control-state store and the records of a record provider
// (the record of a kind, or nullptr when the kind has none now). The texts move unchanged, read
// steps of trimming sheets remove blanks and control characters at both ends; nothing is parsed.
// Read-only: the edits are shown read-only and the lists disabled, and nothing is read back.
class SpecimenDimSheetEngine {
public:
    using RecordProvider = std::function<void*(int kind)>;

    // testTypeId: the test type whose captions the sheets show where they depend on it.
    SpecimenDimSheetEngine(ControlStateStore& controls, RecordProvider provider, bool readOnly = false,
                           int testTypeId = -1);

    // The show and read steps of one sheet; nothing without a record.
    void ShowSheet(const SpecimenDimSheet& sheet);
    void ReadSheet(const SpecimenDimSheet& sheet);
    // Every sheet in ascending kind order.
    void ShowAll();
    void ReadAll();
    // The dependent rows of a choice sheet for the code stored in the record.
    void ShowChoiceFields(const SpecimenDimSheet& sheet);
    void ReadChoiceFields(const SpecimenDimSheet& sheet);
    // The operator picked another item of a choice list: the dependent edits go to the fields of
    // the alternative being left, then the new code is stored and its fields shown. False when
    // the combo is no choice list or its kind has no record now.
    bool ChoiceChanged(const std::string& combo);
    // The sheet the kind shows (kinds 5 and 7 by their record's scheme), or nullptr for none.
    const SpecimenDimSheet* SheetOf(int kind) const;

private:
    void* Record(const SpecimenDimSheet& sheet) const { return provider_ ? provider_(sheet.Kind) : nullptr; }
    std::string Take(const SpecimenDimSheet& sheet, const char* edit) const;
    void ShowRow(const SpecimenDimChoice& choice, const char* label, const char* edit, const char* caption,
                 SpecimenTextField field, void* record);

    ControlStateStore& controls_;
    RecordProvider provider_;
    bool readOnly_;
    int testTypeId_;
};
