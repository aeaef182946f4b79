#include "report/Repo_rtf_interface.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>

#include "platform/Atomic_file.h"
#include "platform/Cp1251.h"
#include "platform/Cp866.h"

namespace {

const char* const kSameNames = "Имена файлов шаблона и отчета совпадают.";
const char* const kNoTemplate = "Не открыт файл шаблона";
const char* const kNoReport = "Не открыт файл отчета.\nВОЗМОЖНО НЕ ЗАКРЫТ СТАРЫЙ ОТЧЕТ.";
const char* const kNoData = "Не открыт файл данных";
const char* const kStructure = "Ошибка в структуре файла шаблона и/или данных";
const char* const kWriteError = "Ошибка записи в файл отчета";

const char kBlockMark = '\x02';
const char kFieldMark = '\x03';

// Reads a whole file as Windows text mode would: CR LF becomes LF. NULs and the engine's own
// mark characters are dropped alone, so they neither cut nor swallow text.
bool ReadTextFile(const std::string& path, std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string raw;
    char piece[4096];
    std::size_t got;
    while ((got = std::fread(piece, 1, sizeof piece, f)) > 0)
        raw.append(piece, got);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok)
        return false;
    text.clear();
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\0' || c == kBlockMark || c == kFieldMark)
            continue;
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += c;
    }
    return true;
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    struct stat sa {}, sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string TwoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// Block number of a data-line prefix ("|", blanks, sign, digits): saturates far outside 0..999.
int PrefixBlockNumber(const std::string& prefix)
{
    std::size_t i = 1;
    while (i < prefix.size() && prefix[i] == ' ')
        ++i;
    bool negative = false;
    if (i < prefix.size() && (prefix[i] == '+' || prefix[i] == '-'))
        negative = prefix[i++] == '-';
    long n = 0;
    for (; i < prefix.size() && IsDigit(prefix[i]); ++i)
        if (n < 100000)
            n = n * 10 + (prefix[i] - '0');
    return static_cast<int>(negative ? -n : n);
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

void RepoRTF_interface::ThrowError(const char* message)
{
    throw RepoRTF_Error{message};
}

std::string RepoRTF_interface::MakeUnicodeToken(int code)
{
    return "Unicode(" + std::to_string(code) + ")";
}

void RepoRTF_interface::EscapeUnicodeChar(std::string& text, char32_t ch)
{
    std::string utf8;
    AppendUtf8Char(utf8, static_cast<long>(ch));
    const std::string token = MakeUnicodeToken(static_cast<int>(ch));
    for (std::size_t pos = text.find(utf8); pos != std::string::npos;
         pos = text.find(utf8, pos + token.size()))
        text.replace(pos, utf8.size(), token);
}

std::string RepoRTF_interface::CharToRtfHex(char ch)
{
    static const char* const hex = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(ch);
    return std::string("\\'") + hex[b >> 4] + hex[b & 15];
}

void RepoRTF_interface::ReplaceChar(char ch, const std::string& replacement, std::string& text)
{
    for (std::size_t pos = text.find(ch); pos != std::string::npos;
         pos = text.find(ch, pos + replacement.size()))
        text.replace(pos, 1, replacement);
}

void RepoRTF_interface::ReplaceField(std::string& text, const std::string& placeholder,
                                     const std::string& value)
{
    for (std::size_t pos = text.find(placeholder); pos != std::string::npos;
         pos = text.find(placeholder, pos + value.size()))
        text.replace(pos, placeholder.size(), value);
}

std::string RepoRTF_interface::BlockMarker(int block)
{
    std::string mark = std::string(1, kBlockMark) + std::to_string(block).substr(0, 3);
    mark.resize(4, '*');
    return mark;
}

int RepoRTF_interface::ParseBlockMarker(const std::string& text, std::size_t pos)
{
    if (pos + 4 > text.size() || text[pos] != kBlockMark)
        return -1;
    const char a = text[pos + 1], b = text[pos + 2], c = text[pos + 3];
    if (b == '*' && c == '*')
        return IsDigit(a) ? a - '0' : -1;
    if (c == '*') {
        if (!IsDigit(a) || !IsDigit(b))
            return -1;
        const int n = (a - '0') * 10 + (b - '0');
        return n >= 10 ? n : -1;
    }
    if (!IsDigit(a) || !IsDigit(b) || !IsDigit(c))
        return -1;
    const int n = (a - '0') * 100 + (b - '0') * 10 + (c - '0');
    return n >= 100 ? n : -1;
}

std::string RepoRTF_interface::CleanFieldText(const std::string& field)
{
    std::string text = field;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsKeyChar(c)) {
            ++i;
        } else if (c == '{' || c == '\\') {
            // Earlier blanks and braces are gone already, so the first ones from here are the
            // first ones of the field text.
            std::size_t end = text.find(' ', i);
            if (end == std::string::npos)
                end = text.find('}', i);
            text.erase(i, end == std::string::npos ? 1 : end - i + 1);
        } else {
            text.erase(i, 1);
        }
    }
    return text;
}

bool RepoRTF_interface::ParseBlockNumberField(const std::string& cleaned, int& number)
{
    if (cleaned.empty())
        return false;
    std::string digits = cleaned;
    if (digits.front() == 'D')
        digits.erase(0, 1);
    else if (digits.back() == 'D')
        digits.pop_back();
    for (char c : digits)
        if (!IsDigit(c))
            return false;
    // A long number keeps its first three significant digits.
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first, 3);
    number = digits.empty() ? 0 : std::stoi(digits);
    return true;
}

std::string RepoRTF_interface::FieldPass(std::string text, bool enableBlocks) const
{
    std::string marker = "#";
    std::size_t start = 0;
    while (!marker.empty()) {
        const std::size_t p = text.find(marker, start);
        if (p == std::string::npos)
            break;
        const std::size_t q = text.find(marker, p + marker.size());
        if (q == std::string::npos)
            ThrowError(kStructure);
        std::string field = text.substr(p + marker.size(), q - p - marker.size());
        std::size_t after = q + marker.size();
        // Fonts need no registration here; the name takes the field's place.
        if (StartsWith(field, "FONT="))
            field.erase(0, 5);
        std::string result;
        if (field.empty()) {
            // A text report shows the marker character itself; RTF needs its escape.
            result = RtfMode ? CharToRtfHex(marker[0]) : std::string(1, marker[0]);
        } else if (field[0] == '@') {
            text.erase(p, after - p);
            marker = field.substr(1);
            start = p;
            continue;
        } else {
            const std::string cleaned =
                field.find("\\'") != std::string::npos ? field : CleanFieldText(field);
            int number = 0;
            if (ParseBlockNumberField(cleaned, number)) {
                if (!enableBlocks)
                    number = 0;
                if (number >= 1)
                    result = BlockMarker(number);
                if (RtfMode) {
                    // The rest of the block field's paragraph goes, braces kept balanced; a brace
                    // right after the field goes only when another one follows.
                    std::size_t from = after;
                    if (from < text.size() && text[from] == '}')
                        ++from;
                    const std::size_t brace = text.find('}', from);
                    if (brace != std::string::npos) {
                        const std::size_t next = text.find(marker, from);
                        after = next != std::string::npos && next < brace ? next : brace;
                    }
                }
            } else if (cleaned == "DATE" || cleaned == "TIME") {
                const DateTimeParts now = DecodeDateTime(Now());
                result = cleaned == "DATE" ? TwoDigits(now.day) + "." + TwoDigits(now.month) + "." +
                                                 std::to_string(now.year)
                                           : TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
            } else if (cleaned == "EOP") {
                result = RtfMode ? "{\\page}" : "\f";
            } else {
                result = kFieldMark + cleaned + kFieldMark;
            }
        }
        text.replace(p, after - p, result);
        // What a field produced is never read as a field again.
        start = p + result.size();
    }
    return text;
}

std::vector<std::string> RepoRTF_interface::ReadDataLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    bool dos = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (dos)
            line = Cp866ToCp1251(line);
        if (StartsWith(line, "|DOS:"))
            dos = true;
        else if (StartsWith(line, "|WIN:"))
            dos = false;
        else if (!line.empty() && line[0] != '#')
            lines.push_back(std::move(line));
    }
    return lines;
}

void RepoRTF_interface::UnicodeTokensToRtf(std::string& text) const
{
    static const std::string token = "Unicode(";
    std::size_t pos = text.find(token);
    while (pos != std::string::npos) {
        const std::size_t open = pos + token.size();
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos || close == open)
            return;
        long code = 0;
        for (std::size_t i = open; i < close; ++i) {
            if (!IsDigit(text[i]))
                return;
            if (code <= 65535)
                code = code * 10 + (text[i] - '0');
        }
        if (code > 65535)
            return;
        std::string replacement;
        if (RtfMode) {
            replacement = "\\u" + std::to_string(code) + "\\'3f";
        } else {
            // A text report holds the character's own byte, "?" when the code page lacks it.
            std::string utf8;
            AppendUtf8Char(utf8, code);
            replacement = code == 0 ? std::string("?") : Utf8ToCp1251(utf8);
        }
        text.replace(pos, close + 1 - pos, replacement);
        pos = text.find(token, pos + replacement.size());
    }
}

void RepoRTF_interface::ConvertValueTokens(std::string& value) const
{
    if (RtfMode && value.find("INCLUDEPICTURE") == std::string::npos) {
        ReplaceChar('\\', "\\'5C", value);
        ReplaceChar('{', "\\'7B", value);
        ReplaceChar('}', "\\'7D", value);
    }
    const std::string lineBreak = RtfMode ? "{\\par}" : "\n";
    const std::string pageBreak = RtfMode ? "{\\page}" : "\f";
    for (std::size_t p = value.find("|EOL:"); p != std::string::npos;
         p = value.find("|EOL:", p + lineBreak.size()))
        value.replace(p, 5, lineBreak);
    for (std::size_t p = value.find("|EOP:"); p != std::string::npos;
         p = value.find("|EOP:", p + pageBreak.size()))
        value.replace(p, 5, pageBreak);
    UnicodeTokensToRtf(value);
}

void RepoRTF_interface::ParseDataLine(std::string& line, std::string& key, std::string& value,
                                      int& block) const
{
    block = 0;
    key.clear();
    value.clear();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0)
        return;
    const std::string prefix = line.substr(0, colon + 1);
    if (prefix[0] != '|')
        return;
    block = PrefixBlockNumber(prefix);
    line.erase(0, prefix.size());
    const std::size_t keyEnd = line.find(':');
    if (keyEnd == std::string::npos || keyEnd == 0)
        return;
    const std::string name = line.substr(0, keyEnd);
    line.erase(0, keyEnd + 1);
    key = kFieldMark + name + kFieldMark;
    const std::size_t next = line.find(prefix);
    if (next != std::string::npos) {
        value = line.substr(0, next);
        line.erase(0, next);
    } else {
        value = line;
        line.clear();
    }
    if (StartsWith(name, "_SYM")) {
        if (RtfMode) {
            std::string hex;
            for (char c : value)
                hex += CharToRtfHex(c);
            value = "{\\f3\\lang1033\\langfe1049\\langnp1033 " + hex + " }";
        }
        return;
    }
    ConvertValueTokens(value);
}

void RepoRTF_interface::FillBlock(std::string& text, const std::vector<std::string>& dataLines,
                                  int block) const
{
    if (text.empty() || dataLines.empty())
        return;
    std::string pattern;
    if (block > 0) {
        pattern = std::move(text);
        text.clear();
    }
    bool runBegun = false;
    std::string key, value;
    int lineBlock = 0;
    for (const std::string& dataLine : dataLines) {
        std::string line = dataLine;
        ParseDataLine(line, key, value, lineBlock);
        if (key.empty())
            continue;
        if (lineBlock < 0 || lineBlock > 999)
            ThrowError(kStructure);
        if (lineBlock != block) {
            if (block > 0 && runBegun)
                break;
            continue;
        }
        runBegun = true;
        if (block == 0) {
            ReplaceField(text, key, value);
            continue;
        }
        std::string copy = pattern;
        for (;;) {
            ReplaceField(copy, key, value);
            ParseDataLine(line, key, value, lineBlock);
            if (key.empty())
                break;
            if (lineBlock < 0 || lineBlock > 999)
                ThrowError(kStructure);
            if (lineBlock != block)
                break;
        }
        text += copy;
    }
}

void RepoRTF_interface::RemoveMarks(std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != kBlockMark && c != kFieldMark) {
            ++i;
            continue;
        }
        const std::string mark = text.substr(i, c == kBlockMark ? 4 : 1);
        const std::size_t again = text.find(mark, i + mark.size());
        text.erase(i, again == std::string::npos ? mark.size() : again + mark.size() - i);
    }
}

std::string RepoRTF_interface::OutputPass(std::string text,
                                          const std::vector<std::string>& dataLines) const
{
    std::string out;
    while (!text.empty()) {
        std::size_t i = text.find(kBlockMark);
        while (i != std::string::npos && ParseBlockMarker(text, i) <= 0)
            i = text.find(kBlockMark, i + 1);
        std::string head = text.substr(0, i);
        FillBlock(head, dataLines, 0);
        RemoveMarks(head);
        out += head;
        if (i == std::string::npos)
            break;
        text.erase(0, i);
        const int block = ParseBlockMarker(text, 0);
        const std::string mark = BlockMarker(block);
        const std::size_t close = text.find(mark, 4);
        if (close == std::string::npos) {
            text.erase(0, 4);
            continue;
        }
        std::string body = text.substr(4, close - 4);
        FillBlock(body, dataLines, block);
        RemoveMarks(body);
        out += body;
        text.erase(0, close + 4);
    }
    return out;
}

void RepoRTF_interface::MakeReport(const std::string& dataFileName,
                                   const std::string& templateFileName,
                                   const std::string& reportFileName, bool enableBlocks,
                                   int& errorCode)
{
    if (SameFile(templateFileName, reportFileName))
        ThrowError(kSameNames);
    errorCode = 0;
    std::string templateText;
    if (!ReadTextFile(templateFileName, templateText))
        ThrowError(kNoTemplate);
    // Everything is read and merged before the report is touched.
    std::string dataBytes;
    if (!ReadTextFile(dataFileName, dataBytes))
        ThrowError(kNoData);
    RtfMode = StartsWith(templateText, "{\\rtf");
    for (std::size_t p = templateText.find("\\fcharset0"); p != std::string::npos;
         p = templateText.find("\\fcharset0", p + 12))
        templateText.replace(p, 10, "\\fcharset204");
    const std::string merged =
        OutputPass(FieldPass(std::move(templateText), enableBlocks), ReadDataLines(dataBytes));

    std::string bytes;
    bytes.reserve(merged.size() + merged.size() / 16);
    for (char c : merged) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    const std::string temp = CreateFileBeside(reportFileName);
    if (temp.empty())
        ThrowError(kNoReport);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool written = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0)
        written = false;
    if (!written || !ReplaceFile(temp, reportFileName)) {
        RemoveFile(temp);
        ThrowError(written ? kNoReport : kWriteError);
    }
}
