#pragma once
#include <string>
#include <vector>

// An INI file held in memory: read whole when created, changed in memory, written back only by
// UpdateFile. Sections and keys are found regardless of letter case (Cyrillic included); their
// order, and every section and key this program does not know, survive a load and save.
// On disk the text is UTF-8: a line that is not valid UTF-8 is read as Windows-1251, and so is
// a name or value handed in that is not UTF-8, so the file never holds anything but UTF-8.
class IniFile {
public:
    // A name or value as the file gives it back after a save and a reload: UTF-8, on one line,
    // without blanks at its ends. Lists whose names become sections or values keep them so.
    static std::string StoredText(const std::string& text);

    // Reads fileName; a missing or unreadable file gives an empty configuration.
    explicit IniFile(const std::string& fileName);

    const std::string& FileName() const { return fileName_; }
    // Points the object at another file; with reload its content is replaced by that file's.
    void Rename(const std::string& fileName, bool reload);
    // Writes the whole content to FileName (all or nothing). False when the file could not be written.
    bool UpdateFile() const;

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Decimal integer; a missing, empty or unparsable value gives def.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // Stored as "1"/"0"; read as an integer that is not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // Stored with a decimal comma; read with a comma or a point.
    long double ReadFloat(const std::string& section, const std::string& key, long double def) const;
    void WriteFloat(const std::string& section, const std::string& key, long double value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // The names of all sections, in file order.
    std::vector<std::string> ReadSections() const;
    // The keys of a section, in file order.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // "key=value" lines of a section, in file order.
    std::vector<std::string> ReadSectionValues(const std::string& section) const;
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);
    // Empties the content (the file on disk is untouched until UpdateFile).
    void Clear();

private:
    struct Line {
        std::string key;    // the key; the whole line when it holds no '=' (a comment)
        std::string folded; // key in lower case, empty for a comment
        std::string value;
        bool isValue;
    };
    struct Section {
        std::string name;
        std::string folded;
        std::vector<Line> lines;
    };

    void Load();
    void Parse(const std::string& text);
    const Section* Find(const std::string& section) const;
    Section* Find(const std::string& section);
    Section& FindOrAdd(const std::string& section);
    static const Line* FindKey(const Section& s, const std::string& folded);

    std::string fileName_;
    std::vector<std::string> preamble_; // lines before the first section
    std::vector<Section> sections_;
};
