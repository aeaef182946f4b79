#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The program's ordered list of texts (in place of the class library's string lists):
// the items of combo boxes and list boxes, grid columns, remembered entries.
class StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::string> items) : items_(items) {}

    // Appends and returns the new item's index.
    int Add(const std::string& text);
    // Inserts before index; an index outside 0..Count() appends.
    void Insert(int index, const std::string& text);
    // Removes the item at index; an index out of range does nothing.
    void Delete(int index);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    std::string& operator[](int index) { return items_[static_cast<std::size_t>(index)]; }
    const std::string& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }

    // Index of the first item equal to text without regard to letter case (Cyrillic included), -1 when absent.
    int IndexOf(const std::string& text) const;

    // The items joined by "\r\n" (no break after the last one).
    std::string Text() const;
    // Replaces the items by the lines of text; "\r\n", "\n" and "\r" each end a line.
    // An empty text gives no items.
    void SetText(const std::string& text);

    // Orders the items byte-wise by their Windows-1251 form (stable).
    void Sort();

    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }
    const std::vector<std::string>& Items() const { return items_; }

    bool operator==(const StringList& other) const = default;

private:
    std::vector<std::string> items_;
};

// Appends the text of every item to the list, emptied first when asked; nothing for a null list.
template <class Items, class ToText>
void AppendTexts(StringList* list, bool clearFirst, const Items& items, ToText toText)
{
    if (list == nullptr)
        return;
    if (clearFirst)
        list->Clear();
    for (const auto& item : items)
        list->Add(toText(item));
}

// The class library's names, kept for code that follows them.
using TStrings = StringList;
using TStringList = StringList;
