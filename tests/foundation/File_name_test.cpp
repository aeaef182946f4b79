/*
 * Tests CFileName, which holds a folder path and a file name and normalises both. Blanks are
 * trimmed, backslashes become slashes, and a non-empty path ends with a separator. The cases cover
 * splitting and joining, climbing folders, extensions, Windows name rules on UTF-8 text, and
 * case-insensitive comparison. They also cover the static text helpers and file-system operations
 * that create folders and pick numbered names inside a temporary folder.
 */
#include "foundation/File_name.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/File_bytes.h"
#include "support/Temp_dir.h"

TEST(FileName, SetPathTrimsAndEndsWithSeparator)
{
    struct Case { const char* folder; const char* path; };
    // An empty or blank folder stays empty rather than becoming a root separator.
    const Case cases[] = {
        {"  /data  ", "/data/"},
        {"/data/", "/data/"},
        {"", ""},
        {" \t", ""},
        {"Template\\с рисунками испытаний", "Template/с рисунками испытаний/"},
        {"C:\\data\\", "C:/data/"},
    };
    for (const Case& c : cases) {
        CFileName f;
        f.SetPath(c.folder);
        EXPECT_EQ(f.GetPath(), c.path) << '"' << c.folder << '"';
    }
}

TEST(FileName, SplittingAndJoining)
{
    struct Case { const char* full; const char* path; const char* name; };
    // Only the last separator splits, so a trailing separator leaves the name empty. Blanks around
    // the whole text and around the name part are trimmed.
    const Case cases[] = {
        {"/a/b/test.dat", "/a/b/", "test.dat"},
        {"test.dat", "", "test.dat"},
        {"/a/b/", "/a/b/", ""},
        {"D:\\Испытания\\серия 1 Растяжение.ser", "D:/Испытания/", "серия 1 Растяжение.ser"},
        {" /a/ report.rtf ", "/a/", "report.rtf"},
    };
    for (const Case& c : cases) {
        CFileName f(c.full);
        EXPECT_EQ(f.GetPath(), c.path) << c.full;
        EXPECT_EQ(f.GetName(), c.name) << c.full;
    }
    CFileName joined("/data", " a.dat ");
    EXPECT_EQ(joined.FullName(), "/data/a.dat");
    joined.AppendFolder(" 2024 ");
    EXPECT_EQ(joined.FullName(), "/data/2024/a.dat");
    EXPECT_EQ(joined.PathWithoutSeparator(), "/data/2024");
    // An empty path gives an empty string, not a lone separator.
    EXPECT_EQ(CFileName().PathWithoutSeparator(), "");
}

TEST(FileName, GoUpClimbsToTheRootAndStaysThere)
{
    struct Case { const char* path; const char* parent; };
    // GoUp stops at the root /, and a relative single folder becomes empty.
    const Case cases[] = {{"/a/b/", "/a/"}, {"/a/", "/"}, {"/", "/"}, {"a/", ""}, {"", ""}};
    for (const Case& c : cases) {
        CFileName f(c.path, "x.dat");
        f.GoUp();
        EXPECT_EQ(f.GetPath(), c.parent) << c.path;
    }
}

TEST(FileName, Extensions)
{
    struct Case { const char* name; const char* ext; const char* stem; };
    const Case cases[] = {
        {"report.txt", "txt", "report"}, {"report.", "", "report"}, {"report", "", "report"},
        {".txt", "txt", ""}, {"a.b.c", "c", "a.b"},
    };
    for (const Case& c : cases) {
        CFileName f("", c.name);
        EXPECT_EQ(f.Ext(), c.ext) << c.name;
        EXPECT_EQ(f.NameWithoutExt(), c.stem) << c.name;
    }
    struct Change { const char* name; const char* ext; const char* result; };
    const Change changes[] = {
        {"report.txt", "rtf", "report.rtf"}, {"report", "rtf", "report.rtf"}, {"a.b.txt", " emf ", "a.b.emf"},
        {"report.txt", "", "report"}, {"", "ini", ".ini"},
    };
    for (const Change& c : changes) {
        CFileName f("/d", c.name);
        f.ChangeExt(c.ext);
        EXPECT_EQ(f.GetName(), c.result) << c.name << " -> " << c.ext;
    }
}

TEST(FileName, ValidNamesFollowWindowsRules)
{
    struct Case { const char* name; bool valid; };
    // An empty name, a leading dot, and any of ? : * " < > | make a name invalid. The last case
    // holds only stray bytes and letters, so it stays valid.
    const Case cases[] = {
        {"", false}, {".hidden", false}, {"what?.dat", false}, {"a:b.dat", false}, {"a*b", false},
        {"a\"b", false}, {"a<b", false}, {"a>b", false}, {"a|b", false},
        {"Испытание 1.dat", true}, {"report (2).rtf", true},
        // A byte that starts no valid UTF-8 character must not hide the next ones.
        {"a\xFA:b.dat", false}, {"x\xDF/..", false}, {"\xF0?", false}, {"\xE2|a", false}, {"a\xFA\xFA\xFA" "b", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileName("/d/", c.name).IsNameValid(), c.valid) << c.name;
}

TEST(FileName, SameAsIgnoresCaseAndSeparatorStyle)
{
    CFileName f("/Данные/Серия", "Отчёт.RTF");
    // Comparison folds case for Cyrillic, including Ё, trims blanks and treats either separator as
    // the same.
    EXPECT_TRUE(f.IsSameAs(" /данные/серия/ОТЧЁТ.rtf "));
    EXPECT_TRUE(f.IsSameAs("\\Данные\\Серия\\Отчёт.rtf"));
    // Е and Ё are different letters, so this spelling does not match.
    EXPECT_FALSE(f.IsSameAs("/Данные/Серия/Отчет.rtf"));
}

TEST(FileName, TextHelpers)
{
    EXPECT_TRUE(CFileName::EndsWithSeparator("a\\"));
    EXPECT_TRUE(CFileName::EndsWithSeparator("a/"));
    EXPECT_FALSE(CFileName::EndsWithSeparator(""));
    EXPECT_FALSE(CFileName::EndsWithSeparator("a"));
    EXPECT_FALSE(CFileName::ContainsAnyOf("", "a"));
    EXPECT_FALSE(CFileName::ContainsAnyOf("a", ""));
    EXPECT_TRUE(CFileName::ContainsAnyOf("абв", "вг"));
    EXPECT_FALSE(CFileName::ContainsAnyOf("абв", "гд")); // no match on shared UTF-8 lead bytes
    EXPECT_TRUE(CFileName::ContainsAnyOf("a\xFA:b", ":"));  // a malformed byte counts as one character
    EXPECT_TRUE(CFileName::ContainsAnyOf("\xD0", "\xD0"));
    EXPECT_FALSE(CFileName::ContainsAnyOf("\xD0", "б"));
    // LastPosOf counts from 1 and returns 0 when the character is absent: the last dot of a.b.c is
    // at 4.
    EXPECT_EQ(CFileName::LastPosOf("a.b.c", '.'), 4);
    EXPECT_EQ(CFileName::LastPosOf("abc", '.'), 0);
    // AnsiSubString takes a 1-based start and a count clipped to the text's end. A start past the
    // end gives an empty string, and start 0 reads from the first character.
    EXPECT_EQ(AnsiSubString("abcdef", 2, 3), "bcd");
    EXPECT_EQ(AnsiSubString("abcdef", 5, 10), "ef");
    EXPECT_EQ(AnsiSubString("abcdef", 7, 1), "");
    EXPECT_EQ(AnsiSubString("abcdef", 0, 2), "ab");
}

TEST(FileName, ExistenceAndFolderCreation)
{
    TempDir dir;
    // Three folder levels below the temporary folder, none of them existing yet.
    CFileName deep(dir.File("x/y/z"), "f.dat");
    EXPECT_FALSE(deep.PathExists());
    EXPECT_FALSE(deep.MakePath()); // one level only
    EXPECT_TRUE(deep.MakePathTree());
    EXPECT_TRUE(deep.PathExists());
    EXPECT_FALSE(deep.FileExists());
    WriteFileBytes(deep.FullName(), "x");
    EXPECT_TRUE(deep.FileExists());
    EXPECT_FALSE(CFileName(dir.File("x"), "y").FileExists()); // a folder is no file
    // An empty path cannot be created.
    EXPECT_FALSE(CFileName("", "f.dat").MakePath());

    WriteFileBytes(dir.File("file"), "x");
    EXPECT_FALSE(CFileName(dir.File("file/sub"), "a").MakePathTree()); // a file blocks the way
}

TEST(FileName, NumberedNames)
{
    TempDir dir;
    CFileName test(dir.Path().string(), "test.dat");
    // With no test.dat on disk the name is already unique and stays as it is, while
    // FindLastNumberedName fails because no file of the series exists.
    EXPECT_TRUE(test.MakeUniqueName(1, 100));
    EXPECT_EQ(test.GetName(), "test.dat");
    EXPECT_FALSE(test.FindLastNumberedName(1, 100));

    WriteFileBytes(dir.File("test.dat"), "x");
    WriteFileBytes(dir.File("test (1).dat"), "x");
    EXPECT_TRUE(test.MakeUniqueName(1, 100));
    // test.dat and test (1).dat exist, so the first free number is 2, written as a space and the
    // number in parentheses before the extension.
    EXPECT_EQ(test.GetName(), "test (2).dat");

    CFileName full(dir.Path().string(), "test.dat");
    // Range 1..1 holds only the taken number 1, so the call fails and the name is left unchanged.
    // The reversed range 5..4 also fails.
    EXPECT_FALSE(full.MakeUniqueName(1, 1));
    EXPECT_EQ(full.GetName(), "test.dat");
    EXPECT_FALSE(full.MakeUniqueName(5, 4));

    WriteFileBytes(dir.File("r.rtf"), "x");
    WriteFileBytes(dir.File("r (1).rtf"), "x");
    WriteFileBytes(dir.File("r (2).rtf"), "x");
    CFileName report(dir.Path().string(), "r.rtf");
    EXPECT_TRUE(report.FindLastNumberedName(1, 100));
    // The highest existing number within the range wins.
    EXPECT_EQ(report.GetName(), "r (2).rtf");
    CFileName capped(dir.Path().string(), "r.rtf");
    EXPECT_TRUE(capped.FindLastNumberedName(1, 1));
    // The cap of 1 stops the search at r (1).rtf even though r (2).rtf exists.
    EXPECT_EQ(capped.GetName(), "r (1).rtf");
    CFileName none(dir.Path().string(), "r.rtf");
    // Starting at 3 finds no numbered file, so the result is the plain r.rtf, which exists.
    EXPECT_TRUE(none.FindLastNumberedName(3, 100));
    EXPECT_EQ(none.GetName(), "r.rtf");

    WriteFileBytes(dir.File("noext"), "x");
    CFileName bare(dir.Path().string(), "noext");
    EXPECT_TRUE(bare.MakeUniqueName(1, 100));
    // Without an extension the number goes at the end.
    EXPECT_EQ(bare.GetName(), "noext (1)");
}
