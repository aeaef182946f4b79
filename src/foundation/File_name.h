#pragma once
#include <string>

// A file name held as its folder (Path, empty or ending with '/') and its name with extension
// (Name). Folder texts may come with Windows separators ('\'); they are turned into '/'.
// Names keep to the Windows rules because files travel to Windows machines.
// Positions are 1-based byte positions.
class CFileName {
public:
    CFileName() = default;
    explicit CFileName(const std::string& fullName);
    CFileName(const std::string& folder, const std::string& name);

    void SetPath(const std::string& folder);
    void SetName(const std::string& name);
    // Splits after the last separator.
    void SetFullName(const std::string& fullName);
    const std::string& GetPath() const { return Path; }
    const std::string& GetName() const { return Name; }
    std::string FullName() const { return Path + Name; }
    void AppendFolder(const std::string& subFolder);
    std::string PathWithoutSeparator() const;
    // Path becomes the parent folder; the root stays the root.
    void GoUp();
    // Replaces the extension (without dot); an empty extension removes it with its dot.
    void ChangeExt(const std::string& ext);
    std::string NameWithoutExt() const;
    std::string Ext() const;
    // Not empty, not starting with '.', none of \ / : * ? " < > |.
    bool IsNameValid() const;
    bool PathExists() const;
    bool FileExists() const;
    // The same full name regardless of letter case and separator style.
    bool IsSameAs(const std::string& fullName) const;
    // Creates the folder when missing (one level); true when it exists afterwards.
    bool MakePath() const;
    // Creates the folder with its missing parents.
    bool MakePathTree() const;
    // When the file exists, Name becomes the first free "stem (n).ext" for n in from..to.
    // False (Name unchanged) when every candidate exists.
    bool MakeUniqueName(int from, int to);
    // When the file exists, Name becomes the last "stem (n).ext" of the unbroken run of existing
    // candidates from `from` on. False when the file itself does not exist.
    bool FindLastNumberedName(int from, int to);

    static bool EndsWithSeparator(const std::string& text);
    static bool ContainsAnyOf(const std::string& text, const std::string& characters);
    static int LastPosOf(const std::string& text, char character);

private:
    std::string NumberedName(int n) const;

    std::string Path;
    std::string Name;
};

// count bytes from the 1-based start position (clipped to the text).
std::string AnsiSubString(const std::string& text, int start, int count);
