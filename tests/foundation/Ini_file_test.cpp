/*
 * Tests IniFile, which loads an INI file in its constructor, is read and changed by section and
 * key in memory, and writes back only through UpdateFile. Names match regardless of case and
 * surrounding blanks. Saving keeps the order of lines, comments and unknown entries, writes UTF-8
 * with CRLF endings, and puts a blank line after each section. Several tests compare the exact
 * bytes on disk, including files that are damaged, Windows-1251 encoded, or mixed line by line.
 */
#include "foundation/Ini_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// dir must be declared before path: members are built in declaration order, and path's initialiser
// calls dir.File. No test creates the file until it writes one.
class IniFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("kestrovale.ini");
};

}

TEST_F(IniFileTest, MissingFileIsEmptyAndGivesDefaults)
{
    // Opening a file that does not exist is not an error; the content is simply empty.
    IniFile ini(path);
    EXPECT_FALSE(ini.SectionExists("Options"));
    EXPECT_EQ(ini.ReadString("Options", "HelpDoc", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Options", "TestType", -1), -1);
    EXPECT_TRUE(ini.ReadSection("Options").empty());
}

TEST_F(IniFileTest, SaveKeepsOrderUnknownEntriesAndComments)
{
    WriteFileBytes(path,
               "; top comment\n"
               "[Options]\n"
               "TestType=3\n"
               "; note on zone\n"
               "Zone = 2 \n"
               "\n"
               "[Чужой раздел]\n"
               "Ключ=значение\n");
    IniFile ini(path);
    // The names differ in case from the file, so the write updates Zone in place and drops the
    // blanks around its value. NewKey is appended at the end of Options.
    ini.WriteInteger("options", "ZONE", 5);
    ini.WriteString("Options", "NewKey", "x");
    // A new section goes after the existing ones.
    ini.WriteString("Новый", "A", "1");
    ASSERT_TRUE(ini.UpdateFile());
    // After saving, every line ends in CRLF, comments stay in place, and each section, the last
    // included, is followed by an empty line.
    EXPECT_EQ(ReadFileBytes(path),
              "; top comment\r\n"
              "[Options]\r\n"
              "TestType=3\r\n"
              "; note on zone\r\n"
              "Zone=5\r\n"
              "NewKey=x\r\n"
              "\r\n"
              "[Чужой раздел]\r\n"
              "Ключ=значение\r\n"
              "\r\n"
              "[Новый]\r\n"
              "A=1\r\n"
              "\r\n");
}

TEST_F(IniFileTest, NamesMatchRegardlessOfCaseIncludingCyrillic)
{
    WriteFileBytes(path, "[UserTestType Ёлка Сталь]\nКлюч Один=7\nAbc=8\n");
    IniFile ini(path);
    struct Case { const char* section; const char* key; int expected; };
    const Case cases[] = {
        {"UserTestType Ёлка Сталь", "Ключ Один", 7},
        {"usertesttype ёлка сталь", "КЛЮЧ ОДИН", 7},
        {"USERTESTTYPE ЁЛКА СТАЛЬ", "ключ один", 7},
        {"UserTestType Елка Сталь", "Ключ Один", -1}, // Ё and Е are different letters
        {"UserTestType Ёлка Сталь", "ABC", 8},
        {" UserTestType Ёлка Сталь ", "Abc ", 8}, // blanks around names do not count
        {"UserTestType Ёлка  Сталь", "Abc", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.expected) << c.section << " / " << c.key;
}

TEST_F(IniFileTest, WriteToExistingKeyKeepsItsSpellingAndPlace)
{
    IniFile ini(path);
    ini.WriteString("Sec", "First", "1");
    ini.WriteString("Sec", "Second", "2");
    // Writing with different case updates First, keeping its original spelling and position.
    ini.WriteString("SEC", "FIRST", "3");
    EXPECT_EQ(ini.ReadSectionValues("sec"), (std::vector<std::string>{"First=3", "Second=2"}));
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Sec"});
}

TEST_F(IniFileTest, ReadIntegerAcceptsOnlyWholeDecimalNumbers)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = {
        {"12", 12}, {" -5 ", -5}, {"+7", 7}, {"0", 0}, {"", -99}, {"abc", -99}, {"12abc", -99},
        {"1,5", -99}, {"2147483647", 2147483647}, {"2147483648", -99}, {"-", -99},
    };
    IniFile ini(path);
    for (const Case& c : cases) {
        ini.WriteString("S", "K", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "K", -99), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(IniFileTest, ReadBoolIsIntegerNotZero)
{
    struct Case { const char* text; bool def; bool expected; };
    const Case cases[] = {
        {"1", false, true}, {"0", true, false}, {"2", false, true}, {"-1", false, true},
        {"true", false, false}, {"true", true, true}, {"", true, true},
    };
    IniFile ini(path);
    for (const Case& c : cases) {
        ini.WriteString("S", "K", c.text);
        EXPECT_EQ(ini.ReadBool("S", "K", c.def), c.expected) << '"' << c.text << '"';
    }
    ini.WriteBool("S", "On", true);
    ini.WriteBool("S", "Off", false);
    // WriteBool stores 1 and 0.
    EXPECT_EQ(ini.ReadString("S", "On", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "Off", ""), "0");
}

TEST_F(IniFileTest, FloatsAreWrittenWithCommaAndReadWithEither)
{
    struct Read { const char* text; long double expected; };
    const Read reads[] = {
        {"1,5", 1.5L}, {"1.5", 1.5L}, {" -2,25 ", -2.25L}, {"3", 3.0L}, {"1,5E3", 1500.0L},
        {"abc", 7.0L}, {"", 7.0L}, {"1,5x", 7.0L}, {"nan", 7.0L}, {"inf", 7.0L}, {"1,2,3", 7.0L},
    };
    IniFile ini(path);
    for (const Read& r : reads) {
        ini.WriteString("S", "K", r.text);
        EXPECT_EQ(ini.ReadFloat("S", "K", 7.0L), r.expected) << '"' << r.text << '"';
    }
    struct Write { long double value; const char* text; };
    const Write writes[] = {
        {0.1L, "0,1"}, {1234.5L, "1234,5"}, {-3.0L, "-3"}, {0.0L, "0"}, {1.0L / 3, "0,333333333333333"},
    };
    for (const Write& w : writes) {
        ini.WriteFloat("S", "F", w.value);
        EXPECT_EQ(ini.ReadString("S", "F", ""), w.text);
    }
}

TEST_F(IniFileTest, EraseDeleteAndKeyLists)
{
    WriteFileBytes(path, "[A]\nx=1\n;c\ny=2\n[B]\nz=3\n");
    IniFile ini(path);
    // Key lists skip comment lines and keep file order.
    EXPECT_EQ(ini.ReadSection("a"), (std::vector<std::string>{"x", "y"}));
    // The case-insensitive delete removes x only.
    ini.DeleteKey("A", "X");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_TRUE(ini.ValueExists("A", "y"));
    ini.EraseSection("b");
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"A"});
}

TEST_F(IniFileTest, NamesAndValuesSurviveTheRoundTripAsWritten)
{
    IniFile ini(path);
    // Section and key names are trimmed. Each CR or LF in a value becomes a space, and a line
    // break in a section name becomes a space, so every entry stays on one line. Lookups with the
    // unconverted name still match.
    ini.WriteString("UserTestType Сталь ", " K ", "a\r\nb");
    ini.WriteString("Type\nTwo", "Next", "n");
    ASSERT_TRUE(ini.UpdateFile());
    IniFile again(path);
    EXPECT_EQ(again.ReadSections(), (std::vector<std::string>{"UserTestType Сталь", "Type Two"}));
    EXPECT_EQ(again.ReadString("UserTestType Сталь ", "K", ""), "a  b");
    EXPECT_EQ(again.ReadString("Type\nTwo", "Next", ""), "n");
}

TEST_F(IniFileTest, FailedSaveIsReportedAndLeavesNoTrace)
{
    // The folder does not exist and UpdateFile does not create it, so saving fails and leaves
    // nothing on disk.
    IniFile ini(dir.File("missing-folder/kestrovale.ini"));
    ini.WriteString("S", "K", "v");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing-folder")));
}

TEST_F(IniFileTest, SaveReplacesFileWithoutLeavingTemporaryFiles)
{
    WriteFileBytes(path, "[Old]\nk=1\n");
    IniFile ini(path);
    ini.EraseSection("Old");
    ini.WriteString("New", "k", "2");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path), "[New]\r\nk=2\r\n\r\n");
    // Counts directory entries other than the INI file, so a temporary file left by the save would
    // make this nonzero.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files += entry.path() != path;
    EXPECT_EQ(files, 0);
}

TEST_F(IniFileTest, RenameKeepsOrReloadsContent)
{
    std::string other = dir.File("other.ini");
    WriteFileBytes(other, "[Other]\nk=o\n");
    IniFile ini(path);
    ini.WriteString("Mine", "k", "m");

    // Rename with false keeps the in-memory content, and the save then overwrites the other file.
    // The first path was never written, so it still does not exist.
    ini.Rename(other, false);
    EXPECT_EQ(ini.ReadString("Mine", "k", ""), "m");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(std::filesystem::exists(path));

    // Rename with true reloads from the new file, which now holds the section saved above; after
    // the file is rewritten, a second reload picks up its new content.
    ini.Rename(other, true);
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Mine"});
    WriteFileBytes(other, "[Other]\nk=o\n");
    ini.Rename(other, true);
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Other"});
    EXPECT_EQ(ini.FileName(), other);
}

TEST_F(IniFileTest, Utf8BomAndCrLfAreRead)
{
    // A leading UTF-8 byte order mark is skipped and CRLF endings are read.
    WriteFileBytes(path, "\xEF\xBB\xBF[Options]\r\nHelpDoc=Справка.doc\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Options", "HelpDoc", ""), "Справка.doc");
}

TEST_F(IniFileTest, Windows1251FileIsReadAndSavedAsUtf8)
{
    // "[Раздел]\r\nКлюч=Ёлка\r\n" in Windows-1251.
    WriteFileBytes(path, "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\n\xCA\xEB\xFE\xF7=\xA8\xEB\xEA\xE0\r\n");
    // Lookups fold case on the converted text, and the save writes it back as UTF-8.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("раздел", "КЛЮЧ", ""), "Ёлка");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path), "[Раздел]\r\nКлюч=Ёлка\r\n\r\n");
}

// A line copied from an older installation's Windows-1251 file into a UTF-8 one: every other
// line keeps its UTF-8 meaning, so Cyrillic section names still match.
TEST_F(IniFileTest, EncodingIsDecidedLineByLine)
{
    // "[Options]", "Operator=Иванов" in UTF-8, "Material=Сталь" in Windows-1251.
    const std::string mixed = Bytes({0x5b, 0x4f, 0x70, 0x74, 0x69, 0x6f, 0x6e, 0x73, 0x5d, 0x0d, 0x0a, 0x4f, 0x70,
                                     0x65, 0x72, 0x61, 0x74, 0x6f, 0x72, 0x3d, 0xd0, 0x98, 0xd0, 0xb2, 0xd0, 0xb0,
                                     0xd0, 0xbd, 0xd0, 0xbe, 0xd0, 0xb2, 0x0d, 0x0a, 0x4d, 0x61, 0x74, 0x65, 0x72,
                                     0x69, 0x61, 0x6c, 0x3d, 0xd1, 0xf2, 0xe0, 0xeb, 0xfc, 0x0d, 0x0a});
    WriteFileBytes(path, mixed + "[UserTestType Сталь 45]\r\nTemplateFileName=Сталь.rtf\r\n"
                                 "\xCA\xEB\xFE\xF7=\xA8\xEB\xEA\xE0\r\n"); // "Ключ=Ёлка" in Windows-1251
    // Lines that are valid UTF-8 keep their meaning, and only the line that is not valid is
    // converted.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Options", "Operator", ""), "Иванов");
    EXPECT_EQ(ini.ReadString("Options", "Material", ""), "Сталь");
    EXPECT_EQ(ini.ReadString("usertesttype сталь 45", "TemplateFileName", ""), "Сталь.rtf");
    EXPECT_EQ(ini.ReadString("UserTestType Сталь 45", "Ключ", ""), "Ёлка");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path), "[Options]\r\nOperator=Иванов\r\nMaterial=Сталь\r\n\r\n"
                                   "[UserTestType Сталь 45]\r\nTemplateFileName=Сталь.rtf\r\nКлюч=Ёлка\r\n\r\n");
}

// Text that is not UTF-8 (a folder name unpacked from an archive made on Windows) is taken as
// Windows-1251, as a loaded line would be, so the file stays UTF-8 and reads back the same.
TEST_F(IniFileTest, TextThatIsNotUtf8IsWrittenAsWindows1251Converted)
{
    IniFile ini(path);
    ini.WriteString("Options", "DataDir", "/data/\xC8\xF1\xEF\xFB\xF2\xE0\xED\xE8\xFF"); // "Испытания"
    ini.WriteString("UserTestType \xD1\xF2\xE0\xEB\xFC", "\xCA\xEB\xFE\xF7", "1");      // "Сталь", "Ключ"
    EXPECT_EQ(ini.ReadString("Options", "DataDir", ""), "/data/Испытания");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "UserTestType Сталь"}));
    EXPECT_EQ(ini.ReadInteger("UserTestType Сталь", "Ключ", 0), 1);
    // Lookup names go through the same conversion, so the raw bytes still find the converted
    // section and key.
    EXPECT_EQ(ini.ReadInteger("UserTestType \xD1\xF2\xE0\xEB\xFC", "\xCA\xEB\xFE\xF7", 0), 1);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path), "[Options]\r\nDataDir=/data/Испытания\r\n\r\n"
                                   "[UserTestType Сталь]\r\nКлюч=1\r\n\r\n");
}

TEST_F(IniFileTest, DamagedFilesReadWhatIsReadableAndKeepEveryLine)
{
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        const char* section;
        const char* key;
        const char* value;  // "-" when the key must not be found
        std::string saved;
    };
    // An empty file or a lone BOM saves as nothing. An unclosed header is kept as a plain line but
    // opens no section, and lines without = are kept. A stray CR before CRLF is dropped, while a
    // lone CR ends a line. NUL bytes are kept, and a non-UTF-8 byte is converted. [] and [[B] are
    // kept, the latter naming section [B, while ;c=d is a comment. BOMs that are not at the start
    // are removed, even after blanks.
    const Case cases[] = {
        {"", "A", "k", "-", ""},
        {"\xEF\xBB\xBF", "A", "k", "-", ""},
        {"[Options\nTestType=3\n", "Options", "TestType", "-", "[Options\r\nTestType=3\r\n"},
        {"[A]\nno equals sign\nk=v\n", "A", "k", "v", "[A]\r\nno equals sign\r\nk=v\r\n\r\n"},
        {"[A]\r\r\nk=v\r\r\n", "A", "k", "v", "[A]\r\nk=v\r\n\r\n"},
        {"[A]\rk=v\r[B]\rq=w", "B", "q", "w", "[A]\r\nk=v\r\n\r\n[B]\r\nq=w\r\n\r\n"},
        {"\0junk\xFF\n[A]\nk=v\n\0\0"s, "A", "k", "v", "\0junkя\r\n[A]\r\nk=v\r\n\0\0\r\n\r\n"s},
        {"=\n[]\n=x\n[[B]\n;c=d\n", "[B", ";c", "-", "=\r\n[]\r\n=x\r\n\r\n[[B]\r\n;c=d\r\n\r\n"},
        {"\n\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v", "[A]\r\nk=v\r\n\r\n"},
        {"[A]\r\n\xEF\xBB\xBF[B]\r\n \xEF\xBB\xBF\xEF\xBB\xBF q=w\r\n", "B", "q", "w", "[A]\r\n\r\n[B]\r\nq=w\r\n\r\n"},
    };
    // Each case is saved twice, so reloading the first save's output must reproduce the same
    // bytes.
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.value) << c.saved;
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(ReadFileBytes(path), c.saved);
        IniFile again(path);
        ASSERT_TRUE(again.UpdateFile());
        EXPECT_EQ(ReadFileBytes(path), c.saved);
    }

    // A 100000-byte key and a one-million-byte value check that long lines are neither cut nor
    // refused on reading or saving.
    const std::string key(100000, 'k');
    const std::string value(1000000, 'v');
    WriteFileBytes(path, "[A]\n" + key + "=" + value + "\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", key, ""), value);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path), "[A]\r\n" + key + "=" + value + "\r\n\r\n");
}
