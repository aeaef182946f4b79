/*
 * Keeps a fixed number of list pointers and never deletes them. Row writers append one text to
 * each bound list at a time, so those lists grow in step.
 */
#include "foundation/Result_column_set.h"

#include <algorithm>

StringList* ResultColumnSet::Slot(int slot) const
{
    // A negative or too-large slot gives null instead of indexing past the vector.
    return slot >= 0 && slot < SlotCount() ? slots_[static_cast<std::size_t>(slot)] : nullptr;
}

void ResultColumnSet::Bind(int slot, StringList* list)
{
    if (slot >= 0 && slot < SlotCount())
        slots_[static_cast<std::size_t>(slot)] = list;
}

void ResultColumnSet::ClearPointers()
{
    // This only detaches the lists; their texts stay as they are.
    std::fill(slots_.begin(), slots_.end(), nullptr);
}

void ResultColumnSet::ClearLists()
{
    for (StringList* list : slots_)
        if (list != nullptr)
            list->Clear();
}

void ResultColumnSet::AddText(const std::string& text)
{
    for (StringList* list : slots_)
        if (list != nullptr)
            list->Add(text);
}

bool ResultColumnSet::IsNoneBound() const
{
    return std::all_of(slots_.begin(), slots_.end(), [](const StringList* list) { return list == nullptr; });
}
