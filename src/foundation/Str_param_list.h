#pragma once
#include <string>
#include <vector>

#include "foundation/String_list.h"

class IniFile;

// A remembered list of texts the operator may pick instead of typing them again (product names,
// materials, operators ...), in insertion order, with a current index kept for the owner.
// Texts compare exactly: byte by byte, letter case counting, no trimming.
class StrParamList {
public:
    StrParamList() = default;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Appends whatever the text is; returns its index.
    int Append(const std::string& text);
    // -1 and no change for an empty text unless allowEmpty, or for a listed text unless
    // allowDuplicates; otherwise appends and returns the new index.
    int Add(const std::string& text, bool allowEmpty, bool allowDuplicates);
    // Every entry of other in order under the rules of Add, judged against the growing list.
    void AddAll(const StrParamList& other, bool allowEmpty, bool allowDuplicates);
    // False, nothing changed, for an index outside 0..Count()-1.
    bool SetAt(int index, const std::string& text);
    // False for an index outside 0..Count()-1; the current index is not adjusted.
    bool RemoveAt(int index);
    // Removes every entry; the current index stays.
    void Clear() { entries_.clear(); }
    bool Contains(const std::string& text) const { return IndexOf(text) >= 0; }
    int IndexOf(const std::string& text) const;
    // Adds every entry to target in order, after clearing it when asked; nothing for null.
    void CopyToStrings(TStrings* target, bool clearFirst) const;
    // CopyToStrings, then one empty line when target holds none and noEmptyLine is false,
    // so that a combo box of an empty list still offers an empty choice.
    void FillStrings(TStrings* target, bool clearFirst, bool noEmptyLine) const;

    // At most the first MaxLoadCount entries of the stored count; a current index outside the
    // entries becomes -1.
    void Load(const IniFile& ini, const std::string& section);
    // The count, the current index and every entry; keys of a longer earlier list stay.
    void Save(IniFile& ini, const std::string& section) const;

    // INI section of the remembered list with the given number 1..11 (as the list editor names
    // them); "" for another number.
    static std::string SectionName(int number);

    static constexpr int MaxLoadCount = 100;

    int CurrIndex = -1;  // the owner's current entry, -1 none

private:
    std::vector<std::string> entries_;
};
