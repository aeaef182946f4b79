/*
 * Implements StringList over a vector of texts. Additions and removals keep the indices dense, and
 * lookup folds letter case on both sides. Text and SetText convert between the items and one text
 * with line breaks.
 */
#include "foundation/String_list.h"

#include <algorithm>

#include "foundation/Separated_values.h"
#include "foundation/Text_case.h"
#include "platform/Cp1251.h"

int StringList::Add(const std::string& text)
{
    items_.push_back(text);
    return Count() - 1;
}

void StringList::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count())
        index = Count();
    items_.insert(items_.begin() + index, text);
}

void StringList::Delete(int index)
{
    if (index >= 0 && index < Count())
        items_.erase(items_.begin() + index);
}

int StringList::IndexOf(const std::string& text) const
{
    const std::string folded = FoldCase(text);
    for (int i = 0; i < Count(); ++i)
        if (FoldCase(items_[static_cast<std::size_t>(i)]) == folded)
            return i;
    return -1;
}

std::string StringList::Text() const
{
    return JoinSeparatedValues(items_, "\r\n", [](const std::string& item) { return item; });
}

void StringList::SetText(const std::string& text)
{
    items_.clear();
    if (text.empty())
        return;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A lone '\r' or '\n' ends a line, and a '\r' directly followed by '\n' consumes both, so
        // "a\r\nb" gives two items, not three.
        if (c == '\r' || c == '\n') {
            items_.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // The last line is always kept, so a trailing break yields an empty last item: "a\n" gives "a"
    // and "".
    items_.push_back(line);
}

void StringList::Sort()
{
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(items_.size());
    for (const std::string& item : items_)
        keyed.emplace_back(Utf8ToCp1251(item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = std::move(keyed[i].second);
}
