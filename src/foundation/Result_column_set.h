#pragma once
#include <string>
#include <vector>

#include "foundation/String_list.h"

// The columns of a series table of one calculation kind: slots pointing at lists of texts (one
// text per row) owned by the caller, null when the column is not shown. Slot 0 is the running
// number (the caption in statistics rows), 1 the specimen number, 2 the data-file name, 3 and up
// the values. Every writer appends to the bound slots only, so bound lists stay row-aligned.
class ResultColumnSet {
public:
    explicit ResultColumnSet(int slotCount = 0) : slots_(static_cast<std::size_t>(slotCount), nullptr) {}

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    // The list bound to the slot; null when unbound or out of range.
    StringList* Slot(int slot) const;
    // Binds (or, with null, unbinds) a slot; a slot out of range is ignored.
    void Bind(int slot, StringList* list);
    void ClearPointers();

    void ClearLists();
    void AddText(const std::string& text);
    void AddEmptyRow() { AddText(std::string()); }
    bool IsNoneBound() const;

private:
    std::vector<StringList*> slots_;
};
