/*
 * Holds a file location as a folder part and a name part, trimming blanks and turning separators
 * into '/' as each is set, and works out extensions and numbered variants from the 1-based dot
 * position LastPosOf gives. Filesystem queries use the error_code overloads of std::filesystem, so
 * a failing query reads as false instead of throwing. MakePathTree climbs with GoUp until a folder
 * can be made, then creates the levels below it; MakeUniqueName and FindLastNumberedName probe
 * names built by NumberedName.
 */
#include "foundation/File_name.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/Text_case.h"
#include "foundation/Trim_blanks.h"
#include "platform/Cp1251.h"

namespace {

std::string Slashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

// The character at pos, and pos moved past it: a well-formed UTF-8 sequence, or one byte that
// starts none (so it cannot hide the bytes after it).
std::string NextChar(const std::string& text, size_t& pos)
{
    const size_t start = pos;
    DecodeUtf8Char(text, pos);
    return text.substr(start, pos - start);
}

// Bound on the parent levels MakePathTree tries, so climbing ends even when GoUp reaches an empty
// Path, which MakePath always refuses.
const int MaxClimb = 31;

}

CFileName::CFileName(const std::string& fullName)
{
    SetFullName(fullName);
}

CFileName::CFileName(const std::string& folder, const std::string& name)
{
    SetPath(folder);
    SetName(name);
}

void CFileName::SetPath(const std::string& folder)
{
    // " C:\data " becomes "C:/data/"; an empty folder stays empty, so FullName is just the name.
    Path = Slashes(TrimText(folder));
    if (!Path.empty() && Path.back() != '/')
        Path += '/';
}

void CFileName::SetName(const std::string& name)
{
    Name = TrimText(name);
}

void CFileName::SetFullName(const std::string& fullName)
{
    std::string full = Slashes(fullName);
    size_t slash = full.rfind('/');
    if (slash == std::string::npos) {
        SetPath("");
        SetName(full);
    } else {
        SetPath(full.substr(0, slash + 1));
        SetName(full.substr(slash + 1));
    }
}

void CFileName::AppendFolder(const std::string& subFolder)
{
    SetPath(Path + TrimText(subFolder));
}

std::string CFileName::PathWithoutSeparator() const
{
    return Path.empty() ? std::string() : Path.substr(0, Path.size() - 1);
}

void CFileName::GoUp()
{
    if (Path == "/")
        return;
    std::string folder = PathWithoutSeparator();
    // "/a/b/" gives "/a/", "/a/" gives "/", and a single relative folder "a/" gives an empty Path.
    size_t slash = folder.rfind('/');
    SetPath(slash == std::string::npos ? std::string() : folder.substr(0, slash + 1));
}

void CFileName::ChangeExt(const std::string& ext)
{
    int p = LastPosOf(Name, '.');
    std::string e = TrimText(ext);
    std::string stem = Name;
    // p is 1-based, so for "a.txt" (p = 2) the stem is "a" without the dot, or "a." when a new
    // extension follows; a name with no dot gets one only when the extension is not empty.
    if (p > 0)
        stem = Name.substr(0, e.empty() ? p - 1 : p);
    else if (!e.empty())
        stem = Name + ".";
    Name = stem + e;
}

std::string CFileName::NameWithoutExt() const
{
    int p = LastPosOf(Name, '.');
    return p > 0 ? Name.substr(0, p - 1) : Name;
}

std::string CFileName::Ext() const
{
    int p = LastPosOf(Name, '.');
    return p > 0 ? Name.substr(p) : std::string();
}

bool CFileName::IsNameValid() const
{
    // The forbidden characters are ASCII: a byte search finds them whatever surrounds them.
    return !Name.empty() && Name[0] != '.' && Name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

bool CFileName::PathExists() const
{
    return IsDirectory(Path);
}

bool CFileName::FileExists() const
{
    return IsFile(FullName());
}

bool CFileName::IsSameAs(const std::string& fullName) const
{
    return FoldCase(Slashes(TrimText(fullName))) == FoldCase(FullName());
}

bool CFileName::MakePath() const
{
    if (Path.empty())
        return false;
    if (IsDirectory(Path))
        return true;
    std::error_code ec;
    // The result of create_directory is not used: the folder counts as made when it exists
    // afterwards, whoever created it.
    std::filesystem::create_directory(Path, ec);
    return IsDirectory(Path);
}

bool CFileName::MakePathTree() const
{
    if (MakePath())
        return true;
    CFileName ancestor = *this;
    int levels = 0;
    bool found = false;
    // For "/a/b/c/" with only "/a/" present, "/a/b/" fails and "/a/" succeeds at levels 2; the
    // loop below then makes "/a/b/" (k = 2) and "/a/b/c/" (k = 1), parents before children.
    while (!found && levels < MaxClimb) {
        ancestor.GoUp();
        ++levels;
        found = ancestor.MakePath();
    }
    if (!found)
        return false;
    for (int k = levels; k > 0; --k) {
        CFileName level = *this;
        for (int i = 0; i < k - 1; ++i)
            level.GoUp();
        if (!level.MakePath())
            return false;
    }
    return true;
}

std::string CFileName::NumberedName(int n) const
{
    std::string ext = Ext();
    // For "log.txt" and n = 2 this gives "log (2).txt"; a name without extension gets no trailing
    // dot.
    return NameWithoutExt() + " (" + std::to_string(n) + ")" + (ext.empty() ? "" : "." + ext);
}

bool CFileName::MakeUniqueName(int from, int to)
{
    if (!FileExists())
        return true;
    for (int n = from; n <= to; ++n) {
        std::string candidate = NumberedName(n);
        if (!IsFile(Path + candidate)) {
            Name = candidate;
            return true;
        }
        // Leaving when n reaches to keeps ++n from running past the largest int when to is
        // INT_MAX.
        if (n == to)
            break;
    }
    return false;
}

bool CFileName::FindLastNumberedName(int from, int to)
{
    if (!FileExists())
        return false;
    std::string last;
    for (int n = from; n <= to; ++n) {
        std::string candidate = NumberedName(n);
        if (!IsFile(Path + candidate))
            break;
        last = candidate;
        if (n == to)
            break;
    }
    if (!last.empty())
        Name = last;
    return true;
}

bool CFileName::EndsWithSeparator(const std::string& text)
{
    return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

bool CFileName::ContainsAnyOf(const std::string& text, const std::string& characters)
{
    if (text.empty() || characters.empty())
        return false;
    for (size_t i = 0; i < text.size();) {
        // Whole UTF-8 characters are compared, so a multibyte character never matches on one
        // shared byte.
        const std::string character = NextChar(text, i);
        for (size_t j = 0; j < characters.size();)
            if (NextChar(characters, j) == character)
                return true;
    }
    return false;
}

int CFileName::LastPosOf(const std::string& text, char character)
{
    size_t pos = text.rfind(character);
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string AnsiSubString(const std::string& text, int start, int count)
{
    if (start < 1)
        start = 1;
    // A start of 0 is clipped to 1, so ("abcdef", 0, 2) gives "ab"; a count past the end is cut
    // short by substr.
    if (count <= 0 || static_cast<size_t>(start) > text.size())
        return std::string();
    return text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(count));
}
