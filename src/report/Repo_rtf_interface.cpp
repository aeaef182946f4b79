#include "report/Repo_rtf_interface.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <cstdio>

#include "platform/Atomic_file.h"
#include "platform/Cp1251.h"
#include "platform/Cp866.h"
#include "report/Report_files.h"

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
    std::size_t copied = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\0' || c == kBlockMark || c == kFieldMark
            || (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) {
            text.append(raw, copied, i - copied);
            copied = i + 1;
        }
    }
    text.append(raw, copied, std::string::npos);
    return true;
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

// Every occurrence of from replaced by to, the search going on after each replacement.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    std::size_t copied = 0;
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + from.size())) {
        out.append(text, copied, p - copied);
        out += to;
        copied = p + from.size();
    }
    out.append(text, copied, std::string::npos);
    return out;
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
    text = ReplaceAll(text, utf8, MakeUnicodeToken(static_cast<int>(ch)));
}

std::string RepoRTF_interface::CharToRtfHex(char ch)
{
    static const char* const hex = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(ch);
    return std::string("\\'") + hex[b >> 4] + hex[b & 15];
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
    // A group or control word goes up to the first blank from it (else the first closing brace);
    // what follows it is still the field's own text, so each search goes on from the last one.
    std::string text;
    std::size_t blank = 0, brace = 0;
    bool blankKnown = false, braceKnown = false;
    std::size_t i = 0;
    while (i < field.size()) {
        const char c = field[i];
        if (IsKeyChar(c)) {
            text += c;
            ++i;
        } else if (c == '{' || c == '\\') {
            if (!blankKnown || (blank != std::string::npos && blank < i)) {
                blank = field.find(' ', i);
                blankKnown = true;
            }
            std::size_t end = blank;
            if (end == std::string::npos) {
                if (!braceKnown || (brace != std::string::npos && brace < i)) {
                    brace = field.find('}', i);
                    braceKnown = true;
                }
                end = brace;
            }
            i = end == std::string::npos ? i + 1 : end + 1;
        } else {
            ++i;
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

std::string RepoRTF_interface::FieldPass(const std::string& text, bool enableBlocks) const
{
    // The text is copied through in one pass: what a field produced is never read as a field again,
    // so everything after the last field is still the template's own text.
    const std::size_t lastBrace = text.rfind('}');
    std::string out;
    out.reserve(text.size());
    std::string marker = "#";
    std::size_t start = 0;
    while (!marker.empty()) {
        const std::size_t p = text.find(marker, start);
        if (p == std::string::npos)
            break;
        const std::size_t q = text.find(marker, p + marker.size());
        if (q == std::string::npos)
            ThrowError(kStructure);
        out.append(text, start, p - start);
        std::string field = text.substr(p + marker.size(), q - p - marker.size());
        std::size_t after = q + marker.size();
        // Fonts need no registration here; the name takes the field's place.
        if (StartsWith(field, "FONT="))
            field.erase(0, 5);
        if (field.empty()) {
            // A text report shows the marker character itself; RTF needs its escape.
            out += RtfMode ? CharToRtfHex(marker[0]) : std::string(1, marker[0]);
        } else if (field[0] == '@') {
            marker = field.substr(1);
        } else {
            const std::string cleaned =
                field.find("\\'") != std::string::npos ? field : CleanFieldText(field);
            int number = 0;
            if (ParseBlockNumberField(cleaned, number)) {
                if (!enableBlocks)
                    number = 0;
                if (number >= 1)
                    out += BlockMarker(number);
                if (RtfMode) {
                    // The rest of the block field's paragraph goes, braces kept balanced; a brace
                    // right after the field goes only when another one follows.
                    std::size_t from = after;
                    if (from < text.size() && text[from] == '}')
                        ++from;
                    if (lastBrace != std::string::npos && lastBrace >= from) {
                        // Searched no further than the next field, which the pass reads next anyway.
                        const std::size_t next = text.find(marker, from);
                        if (next == std::string::npos) {
                            after = text.find('}', from);
                        } else {
                            const std::size_t brace = std::string_view(text).substr(0, next).find('}', from);
                            after = brace != std::string::npos ? brace : next;
                        }
                    }
                }
            } else if (cleaned == "DATE" || cleaned == "TIME") {
                const DateTimeParts now = DecodeDateTime(Now());
                out += cleaned == "DATE" ? TwoDigits(now.day) + "." + TwoDigits(now.month) + "." +
                                               std::to_string(now.year)
                                         : TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
            } else if (cleaned == "EOP") {
                out += RtfMode ? "{\\page}" : "\f";
            } else {
                out += kFieldMark + cleaned + kFieldMark;
            }
        }
        start = after;
    }
    out.append(text, start, std::string::npos);
    return out;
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
    if (pos == std::string::npos)
        return;
    std::string out;
    std::size_t copied = 0;
    while (pos != std::string::npos) {
        const std::size_t open = pos + token.size();
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos || close == open)
            break;
        long code = 0;
        bool digits = true;
        for (std::size_t i = open; i < close && digits; ++i) {
            digits = IsDigit(text[i]);
            if (digits && code <= 65535)
                code = code * 10 + (text[i] - '0');
        }
        // A malformed token ends the conversion: it and everything after it stay as they are.
        if (!digits || code > 65535)
            break;
        out.append(text, copied, pos - copied);
        if (RtfMode) {
            out += "\\u" + std::to_string(code) + "\\'3f";
        } else {
            // A text report holds the character's own byte, "?" when the code page lacks it.
            std::string utf8;
            AppendUtf8Char(utf8, code);
            out += code == 0 ? std::string("?") : Utf8ToCp1251(utf8);
        }
        copied = close + 1;
        pos = text.find(token, copied);
    }
    out.append(text, copied, std::string::npos);
    text = std::move(out);
}

void RepoRTF_interface::ConvertValueTokens(std::string& value) const
{
    const bool escape = RtfMode && value.find("INCLUDEPICTURE") == std::string::npos;
    const std::string lineBreak = RtfMode ? "{\\par}" : "\n";
    const std::string pageBreak = RtfMode ? "{\\page}" : "\f";
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '|' && value.compare(i, 5, "|EOL:") == 0) {
            out += lineBreak;
            i += 5;
            continue;
        }
        if (c == '|' && value.compare(i, 5, "|EOP:") == 0) {
            out += pageBreak;
            i += 5;
            continue;
        }
        if (escape && (c == '\\' || c == '{' || c == '}'))
            out += CharToRtfHex(c);
        else
            out += c;
        ++i;
    }
    value = std::move(out);
    UnicodeTokensToRtf(value);
}

void RepoRTF_interface::ParseItem(const std::string& line, std::size_t& pos, DataItem& item) const
{
    item.Block = 0;
    item.Name.clear();
    item.Value.clear();
    const std::size_t colon = line.find(':', pos);
    if (colon == std::string::npos || colon == pos || line[pos] != '|')
        return;
    const std::string prefix = line.substr(pos, colon + 1 - pos);
    item.Block = PrefixBlockNumber(prefix);
    pos = colon + 1;
    const std::size_t keyEnd = line.find(':', pos);
    if (keyEnd == std::string::npos || keyEnd == pos)
        return;
    item.Name = line.substr(pos, keyEnd - pos);
    pos = keyEnd + 1;
    const std::size_t next = line.find(prefix, pos);
    const std::size_t end = next != std::string::npos ? next : line.size();
    item.Value = line.substr(pos, end - pos);
    pos = end;
    if (StartsWith(item.Name, "_SYM")) {
        if (RtfMode) {
            std::string hex;
            for (char c : item.Value)
                hex += CharToRtfHex(c);
            item.Value = "{\\f3\\lang1033\\langfe1049\\langnp1033 " + hex + " }";
        }
        return;
    }
    ConvertValueTokens(item.Value);
}

void RepoRTF_interface::ParseDataLine(std::string& line, std::string& key, std::string& value,
                                      int& block) const
{
    std::size_t pos = 0;
    DataItem item;
    ParseItem(line, pos, item);
    line.erase(0, pos);
    key = item.Name.empty() ? std::string() : kFieldMark + item.Name + kFieldMark;
    value = std::move(item.Value);
    block = item.Block;
}

// The data lines as the merge uses them, parsed once: the values of block 0 by key, and for every
// block number its first run of lines, each line's items by key. Lines whose first item has no
// key are skipped everywhere; a block number outside 0..999 met on the way is a structure error.
class RepoRTF_interface::MergeData {
public:
    MergeData(const RepoRTF_interface& engine, const std::vector<std::string>& lines)
        : lines_(lines.size())
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines_[i];
            std::size_t pos = 0;
            DataItem first;
            engine.ParseItem(lines[i], pos, first);
            if (first.Name.empty())
                continue;
            line.Keyed = true;
            line.Block = first.Block;
            if (!InRange(first.Block)) {
                if (firstBad_ == std::string::npos)
                    firstBad_ = i;
                continue;
            }
            // A block line also takes the items after the first, up to one of another block.
            const int block = first.Block;
            line.Items.push_back(std::move(first));
            for (DataItem item; block > 0;) {
                engine.ParseItem(lines[i], pos, item);
                if (item.Name.empty())
                    break;
                if (!InRange(item.Block)) {
                    line.BadItem = true;
                    break;
                }
                if (item.Block != block)
                    break;
                line.Items.push_back(item);
            }
            if (block == 0)
                blockZero_.emplace(line.Items.front().Name, line.Items.front().Value);
            if (line.Items.size() > kShortLine)
                for (std::size_t k = 0; k < line.Items.size(); ++k)
                    line.Index.emplace(line.Items[k].Name, k);
        }
        FindRuns();
    }

    bool Empty() const { return lines_.empty(); }

    // The fields of block 0 filled in the text outside the blocks.
    void FillOutside(const std::string& text, std::size_t from, std::size_t to, std::string& out) const
    {
        if (firstBad_ != std::string::npos)
            ThrowError(kStructure);
        Fill(text, from, to, [this](const std::string& name) -> const std::string* {
            const auto found = blockZero_.find(name);
            return found == blockZero_.end() ? nullptr : &found->second;
        }, out);
    }

    // One copy of the block's body per line of its first run, with that line's items filled in.
    void FillBlock(const std::string& text, std::size_t from, std::size_t to, int block, std::string& out) const
    {
        const Run& run = runs_[static_cast<std::size_t>(block)];
        if (firstBad_ != std::string::npos && (!run.Found || firstBad_ <= run.End))
            ThrowError(kStructure);
        if (!run.Found)
            return;
        for (std::size_t i = run.Start; i < run.End; ++i) {
            const Line& line = lines_[i];
            if (!line.Keyed)
                continue;
            if (line.BadItem)
                ThrowError(kStructure);
            Fill(text, from, to, [&line](const std::string& name) -> const std::string* {
                if (!line.Index.empty()) {
                    const auto found = line.Index.find(name);
                    return found == line.Index.end() ? nullptr : &line.Items[found->second].Value;
                }
                for (const DataItem& item : line.Items)
                    if (item.Name == name)
                        return &item.Value;
                return nullptr;
            }, out);
        }
    }

private:
    struct Line {
        bool Keyed = false;
        int Block = 0;
        bool BadItem = false;  // an item of a block number outside 0..999 follows the line's run of items
        std::vector<DataItem> Items;
        std::unordered_map<std::string, std::size_t> Index;  // the first item of each key, for a long line
    };
    struct Run {
        bool Found = false;
        std::size_t Start = 0;
        std::size_t End = 0;  // the line that ends the run, or the number of lines
    };

    static constexpr std::size_t kShortLine = 16;  // items a line is searched through one by one

    static bool InRange(int block) { return block >= 0 && block <= 999; }

    void FindRuns()
    {
        int open = -1;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            if (!line.Keyed)
                continue;
            if (open >= 0 && line.Block != open) {
                runs_[static_cast<std::size_t>(open)].End = i;
                open = -1;
            }
            if (line.Block >= 1 && InRange(line.Block) && !runs_[static_cast<std::size_t>(line.Block)].Found) {
                runs_[static_cast<std::size_t>(line.Block)] = {true, i, lines_.size()};
                open = line.Block;
            }
        }
    }

    // Copies text[from, to) with every field mark pair whose key the lookup knows replaced by its
    // value; unknown fields stay for the marks' removal.
    template <class Lookup>
    static void Fill(const std::string& text, std::size_t from, std::size_t to, const Lookup& lookup,
                     std::string& out)
    {
        const std::string_view piece = std::string_view(text).substr(0, to);
        std::string name;
        while (from < to) {
            const std::size_t open = piece.find(kFieldMark, from);
            const std::size_t close = open != std::string_view::npos ? piece.find(kFieldMark, open + 1)
                                                                      : std::string_view::npos;
            if (close == std::string_view::npos) {
                out.append(piece.substr(from));
                return;
            }
            out.append(piece.substr(from, open - from));
            name.assign(piece.substr(open + 1, close - open - 1));
            if (const std::string* value = lookup(name))
                out += *value;
            else
                out.append(piece.substr(open, close + 1 - open));
            from = close + 1;
        }
    }

    std::vector<Line> lines_;
    std::unordered_map<std::string, std::string> blockZero_;  // the first value of each key
    std::array<Run, 1000> runs_{};
    std::size_t firstBad_ = std::string::npos;  // the first line of a block number outside 0..999
};

std::string RepoRTF_interface::RemoveMarks(const std::string& text)
{
    // A mark goes with everything up to the next equal mark, or alone when none follows. Block marks
    // are found through a chain from each to the next equal one, so that no search runs twice.
    std::vector<std::size_t> blockMarks;
    for (std::size_t i = text.find(kBlockMark); i != std::string::npos; i = text.find(kBlockMark, i + 1))
        blockMarks.push_back(i);
    std::vector<std::size_t> nextEqual(blockMarks.size(), std::string::npos);
    {
        std::unordered_map<std::string_view, std::size_t> later;
        for (std::size_t k = blockMarks.size(); k-- > 0;) {
            if (blockMarks[k] + 4 > text.size())
                continue;
            const std::string_view mark(text.data() + blockMarks[k], 4);
            const auto found = later.find(mark);
            if (found != later.end())
                nextEqual[k] = found->second;
            later[mark] = k;
        }
    }
    std::string out;
    out.reserve(text.size());
    std::size_t k = 0;  // the first block mark at or after i
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != kBlockMark && c != kFieldMark) {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != kBlockMark && text[end] != kFieldMark)
                ++end;
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        if (c == kFieldMark) {
            const std::size_t again = text.find(kFieldMark, i + 1);
            i = again == std::string::npos ? i + 1 : again + 1;
        } else {
            while (blockMarks[k] < i)
                ++k;
            std::size_t again = nextEqual[k];
            while (again != std::string::npos && blockMarks[again] < i + 4)
                again = nextEqual[again];
            i = again != std::string::npos ? blockMarks[again] + 4 : std::min(i + 4, text.size());
        }
        while (k < blockMarks.size() && blockMarks[k] < i)
            ++k;
    }
    return out;
}

std::string RepoRTF_interface::OutputPass(const std::string& text, const MergeData& data) const
{
    // Every block mark's place, by block number, so that each search for a closing mark goes on
    // from the last one.
    std::vector<std::size_t> opens;
    std::array<std::vector<std::size_t>, 1000> byBlock;
    for (std::size_t i = text.find(kBlockMark); i != std::string::npos; i = text.find(kBlockMark, i + 1)) {
        const int block = ParseBlockMarker(text, i);
        if (block > 0) {
            opens.push_back(i);
            byBlock[static_cast<std::size_t>(block)].push_back(i);
        }
    }
    std::array<std::size_t, 1000> nextOfBlock{};
    std::string out;
    std::string piece;
    std::size_t o = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (o < opens.size() && opens[o] < pos)
            ++o;
        const std::size_t i = o < opens.size() ? opens[o] : text.size();
        piece.clear();
        if (i > pos && !data.Empty())
            data.FillOutside(text, pos, i, piece);
        else
            piece.assign(text, pos, i - pos);
        out += RemoveMarks(piece);
        if (i == text.size())
            break;
        const int block = ParseBlockMarker(text, i);
        const std::vector<std::size_t>& marks = byBlock[static_cast<std::size_t>(block)];
        std::size_t& next = nextOfBlock[static_cast<std::size_t>(block)];
        while (next < marks.size() && marks[next] < i + 4)
            ++next;
        if (next == marks.size()) {
            pos = i + 4;
            continue;
        }
        const std::size_t close = marks[next];
        piece.clear();
        if (close > i + 4 && !data.Empty())
            data.FillBlock(text, i + 4, close, block, piece);
        else
            piece.assign(text, i + 4, close - i - 4);
        out += RemoveMarks(piece);
        pos = close + 4;
    }
    return out;
}

void RepoRTF_interface::MakeReport(const std::string& dataFileName,
                                   const std::string& templateFileName,
                                   const std::string& reportFileName, bool enableBlocks,
                                   int& errorCode)
{
    if (SameReportFile(templateFileName, reportFileName))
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
    templateText = ReplaceAll(templateText, "\\fcharset0", "\\fcharset204");
    const MergeData data(*this, ReadDataLines(dataBytes));
    const std::string merged = OutputPass(FieldPass(templateText, enableBlocks), data);

    std::string bytes;
    bytes.reserve(merged.size() + merged.size() / 16);
    std::size_t copied = 0;
    for (std::size_t p = merged.find('\n'); p != std::string::npos; p = merged.find('\n', p + 1)) {
        bytes.append(merged, copied, p - copied);
        bytes += '\r';
        copied = p;
    }
    bytes.append(merged, copied, std::string::npos);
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
