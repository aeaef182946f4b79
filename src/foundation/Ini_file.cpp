#include "foundation/Ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "foundation/Num_converter.h"
#include "foundation/Text_case.h"
#include "foundation/Trim_blanks.h"
#include "platform/Atomic_file.h"
#include "platform/Cp1251.h"

namespace {

// Blanks around names and values on a line.
const char* const Blanks = " \t";

const char* const Bom = "\xEF\xBB\xBF";

// Text that is not UTF-8 is taken as Windows-1251, as a line of the file would be on loading.
std::string Utf8Text(const std::string& s)
{
    return IsValidUtf8(s) ? s : Cp1251ToUtf8(s);
}

// A line break inside a value would split it into two lines on disk.
std::string OneLine(const std::string& s)
{
    std::string out = Utf8Text(s);
    for (char& ch : out)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    return out;
}

// Section and key names as they can stand on a line of their own.
std::string CleanName(const std::string& name)
{
    return TrimBlanks(OneLine(name), Blanks);
}

// One line of the file without blanks and byte-order marks at its start: a file joined from
// two saved with a mark, or a preamble line that would stand first on saving, keeps its meaning.
std::string LineText(const std::string& raw)
{
    std::string line = TrimBlanks(raw, Blanks);
    while (line.compare(0, 3, Bom) == 0)
        line = TrimBlanks(line.substr(3), Blanks);
    return line;
}

// Names are found regardless of letter case and of blanks around them.
std::string NameKey(const std::string& name)
{
    return FoldCase(CleanName(name));
}

}

std::string IniFile::StoredText(const std::string& text)
{
    return CleanName(text);
}

IniFile::IniFile(const std::string& fileName) : fileName_(fileName)
{
    Load();
}

void IniFile::Rename(const std::string& fileName, bool reload)
{
    fileName_ = fileName;
    if (reload)
        Load();
}

void IniFile::Load()
{
    Clear();
    std::ifstream in(fileName_, std::ios::binary);
    if (!in)
        return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Parse(text);
}

void IniFile::Parse(const std::string& text)
{
    Section* current = nullptr;
    // CR LF, a lone LF and a lone CR each end a line, so a file whose line ends were converted
    // twice ("\r\r\n") still reads.
    size_t next = 0;
    while (next < text.size()) {
        size_t end = std::min(text.find_first_of("\r\n", next), text.size());
        // A configuration copied from an older installation is in Windows-1251, and so may be a
        // line copied from one into a UTF-8 file: each line is decoded on its own.
        std::string line = Utf8Text(LineText(text.substr(next, end - next)));
        next = end + 1;
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &FindOrAdd(TrimBlanks(line.substr(1, line.size() - 2), Blanks));
            continue;
        }
        size_t eq = line.find('=');
        bool isValue = eq != std::string::npos && line.front() != ';';
        Line entry;
        entry.isValue = isValue;
        if (isValue) {
            entry.key = TrimBlanks(line.substr(0, eq), Blanks);
            entry.folded = NameKey(entry.key);
            entry.value = TrimBlanks(line.substr(eq + 1), Blanks);
        } else {
            entry.key = line;
        }
        if (current)
            current->lines.push_back(std::move(entry));
        else
            preamble_.push_back(line);
    }
}

bool IniFile::UpdateFile() const
{
    std::string text;
    for (const std::string& line : preamble_)
        text += line + "\r\n";
    for (const Section& s : sections_) {
        text += "[" + s.name + "]\r\n";
        for (const Line& l : s.lines)
            text += l.isValue ? l.key + "=" + l.value + "\r\n" : l.key + "\r\n";
        text += "\r\n";
    }
    return WriteFileAtomically(fileName_, text);
}

const IniFile::Section* IniFile::Find(const std::string& section) const
{
    std::string folded = NameKey(section);
    for (const Section& s : sections_)
        if (s.folded == folded)
            return &s;
    return nullptr;
}

IniFile::Section* IniFile::Find(const std::string& section)
{
    return const_cast<Section*>(static_cast<const IniFile*>(this)->Find(section));
}

IniFile::Section& IniFile::FindOrAdd(const std::string& section)
{
    if (Section* s = Find(section))
        return *s;
    sections_.push_back(Section{CleanName(section), NameKey(section), {}});
    return sections_.back();
}

const IniFile::Line* IniFile::FindKey(const Section& s, const std::string& folded)
{
    for (const Line& l : s.lines)
        if (l.isValue && l.folded == folded)
            return &l;
    return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    const Section* s = Find(section);
    const Line* l = s ? FindKey(*s, NameKey(key)) : nullptr;
    return l ? l->value : def;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    Section& s = FindOrAdd(section);
    if (const Line* l = FindKey(s, NameKey(key))) {
        const_cast<Line*>(l)->value = OneLine(value);
        return;
    }
    s.lines.push_back(Line{CleanName(key), NameKey(key), OneLine(value), true});
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    int value = def;
    TextToIntDef(TrimBlanks(ReadString(section, key, std::string()), Blanks), value, def);
    return value;
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

long double IniFile::ReadFloat(const std::string& section, const std::string& key, long double def) const
{
    std::string text = TrimBlanks(ReadString(section, key, std::string()), Blanks);
    for (char& ch : text)
        if (ch == ',')
            ch = '.';
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    long double value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last || !std::isfinite(value))
        return def;
    return value;
}

void IniFile::WriteFloat(const std::string& section, const std::string& key, long double value)
{
    // Fifteen significant digits, trailing zeros dropped, as the configuration has always been written.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    for (char& ch : text)
        if (ch == '.')
            ch = ',';
    WriteString(section, key, text);
}

bool IniFile::SectionExists(const std::string& section) const
{
    return Find(section) != nullptr;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const
{
    const Section* s = Find(section);
    return s && FindKey(*s, NameKey(key));
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> keys;
    if (const Section* s = Find(section))
        for (const Line& l : s->lines)
            if (l.isValue)
                keys.push_back(l.key);
    return keys;
}

std::vector<std::string> IniFile::ReadSectionValues(const std::string& section) const
{
    std::vector<std::string> values;
    if (const Section* s = Find(section))
        for (const Line& l : s->lines)
            if (l.isValue)
                values.push_back(l.key + "=" + l.value);
    return values;
}

void IniFile::EraseSection(const std::string& section)
{
    std::string folded = NameKey(section);
    std::erase_if(sections_, [&](const Section& s) { return s.folded == folded; });
}

void IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    if (Section* s = Find(section)) {
        std::string folded = NameKey(key);
        std::erase_if(s->lines, [&](const Line& l) { return l.isValue && l.folded == folded; });
    }
}

void IniFile::Clear()
{
    preamble_.clear();
    sections_.clear();
}
