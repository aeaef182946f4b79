#include "foundation/Ini_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Atomic_file.h"

namespace {

const char* const Blanks = " \t";

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(Blanks);
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(Blanks);
    return s.substr(b, e - b + 1);
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; false on a malformed, overlong or surrogate sequence.
bool NextCodePoint(const std::string& s, size_t& pos, char32_t& c)
{
    unsigned char b = static_cast<unsigned char>(s[pos]);
    int extra;
    char32_t min;
    if (b < 0x80) {
        c = b;
        ++pos;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    if (pos + extra >= s.size())
        return false;
    for (int i = 1; i <= extra; ++i) {
        unsigned char t = static_cast<unsigned char>(s[pos + i]);
        if ((t & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (t & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    pos += extra + 1;
    return true;
}

char32_t FoldCase(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// Lower case of a name for comparison; bytes that are not valid UTF-8 are kept as they are.
std::string Fold(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        char32_t c;
        size_t start = pos;
        if (NextCodePoint(s, pos, c))
            AppendUtf8(out, FoldCase(c));
        else
            out += s[start], pos = start + 1;
    }
    return out;
}

// A line break inside a value would split it into two lines on disk.
std::string OneLine(const std::string& s)
{
    std::string out = s;
    for (char& ch : out)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    return out;
}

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
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    Parse(text);
}

void IniFile::Parse(const std::string& text)
{
    Section* current = nullptr;
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::string line = Trim(raw);
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &FindOrAdd(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        size_t eq = line.find('=');
        bool isValue = eq != std::string::npos && line.front() != ';';
        Line entry;
        entry.isValue = isValue;
        if (isValue) {
            entry.key = Trim(line.substr(0, eq));
            entry.folded = Fold(entry.key);
            entry.value = Trim(line.substr(eq + 1));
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
    std::string folded = Fold(section);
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
    sections_.push_back(Section{section, Fold(section), {}});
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
    const Line* l = s ? FindKey(*s, Fold(key)) : nullptr;
    return l ? l->value : def;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    Section& s = FindOrAdd(section);
    if (const Line* l = FindKey(s, Fold(key))) {
        const_cast<Line*>(l)->value = OneLine(value);
        return;
    }
    s.lines.push_back(Line{key, Fold(key), OneLine(value), true});
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    std::string text = Trim(ReadString(section, key, std::string()));
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    return (ec == std::errc() && end == last && first != last) ? value : def;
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
    std::string text = Trim(ReadString(section, key, std::string()));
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
    return s && FindKey(*s, Fold(key));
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
    std::string folded = Fold(section);
    std::erase_if(sections_, [&](const Section& s) { return s.folded == folded; });
}

void IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    if (Section* s = Find(section)) {
        std::string folded = Fold(key);
        std::erase_if(s->lines, [&](const Line& l) { return l.isValue && l.folded == folded; });
    }
}

void IniFile::Clear()
{
    preamble_.clear();
    sections_.clear();
}

bool IniFile::SameName(const std::string& a, const std::string& b)
{
    return Fold(a) == Fold(b);
}
