/*
 * Tests the template merger RepoRTF_interface end to end through files: the Merger fixture writes
 * a template and a data file into a temporary folder, calls MakeReport, and reads the report back.
 * Template fields sit between markers ('#' by default). Data lines have the form
 * "|block:key:value": block 0 fills plain fields, and numbered blocks repeat a template body once
 * for each data line. A template beginning with "{\rtf1" is merged in RTF mode, which escapes
 * braces and backslashes in values, while any other template is treated as plain text. Failures
 * throw RepoRTF_Error with a message and leave an earlier report untouched.
 */
#include "report/Repo_rtf_interface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// One engine serves every merge of a Merger, so a test can check that no state carries over
// between calls.
struct Merger {
    TempDir dir;
    RepoRTF_interface engine;

    Merger()
    {
        // The clock is fixed so that DATE and TIME fields give stable text.
        engine.Now = [] { return EncodeDateTime({2026, 3, 5, 7, 9, 41, 0}); };
    }

    std::string Merge(const std::string& templ, const std::string& data, bool blocks = false)
    {
        WriteFileBytes(dir.File("t.rtf"), templ);
        WriteFileBytes(dir.File("d.txt"), data);
        // code starts at -1, so a call that never sets it fails the check against 0.
        int code = -1;
        engine.MakeReport(dir.File("d.txt"), dir.File("t.rtf"), dir.File("r.rtf"), blocks, code);
        EXPECT_EQ(code, 0);
        return ReadFileBytes(dir.File("r.rtf"));
    }

    // Returns the thrown error's message, or "no failure", which matches no expected message.
    std::string Failure(const std::string& templ, const std::string& data, bool blocks = false)
    {
        try {
            Merge(templ, data, blocks);
        } catch (const RepoRTF_interface::RepoRTF_Error& e) {
            return e.Message;
        }
        return "no failure";
    }
};

struct Case {
    const char* name;
    std::string templ;
    std::string data;
    std::string report;
    bool blocks = false;
};

void RunCases(const std::vector<Case>& cases)
{
    // Each case gets a fresh Merger, so markers and folders from one case cannot reach the next.
    for (const Case& c : cases) {
        Merger m;
        EXPECT_EQ(HexBytes(m.Merge(c.templ, c.data, c.blocks)), HexBytes(c.report)) << c.name;
    }
}

// This is the prefix that switches the merger into RTF mode.
const std::string kRtf = "{\\rtf1 ";

}  // namespace

TEST(RepoRtfFields, FieldKindsAndMarkers)
{
    // Worked cases: "##" is an empty field and yields a literal marker, escaped as \'23 in RTF.
    // "#@%#" switches the marker to '%' until "%@#%" switches it back. An empty new marker, as in
    // "#@#", leaves the rest of the template copied as is. Generated text such as a date is not
    // scanned for fields again.
    RunCases({
        {"filled field", "Result: #Fmax# N", "|0:Fmax:1250\r\n", "Result: 1250 N"},
        {"unfilled field", "Result: #Fmax# N", "", "Result:  N"},
        {"empty field in text", "a##b", "", "a#b"},
        {"empty field in rtf", kRtf + "a##b}", "", kRtf + "a\\'23b}"},
        {"empty field then a field", "##A#x#", "|0:x:1\r\n", "#A1"},
        {"marker change", "#@%#x %F% #y", "|0:F:1\r\n", "x 1 #y"},
        {"marker change and back", "#@%#a%@#%b#F#", "|0:F:1\r\n", "ab1"},
        {"empty field of a new marker", kRtf + "#@%#a%%b}", "", kRtf + "a\\'25b}"},
        {"long marker", "#@<<#a<<F<<b#c", "|0:F:1\r\n", "a1b#c"},
        {"empty new marker ends the pass", "#@#x#y#", "", "x#y#"},
        {"FONT= before the empty test", kRtf + "#FONT=#}", "", kRtf + "\\'23}"},
        {"FONT= names a file", "a#FONT=arial.ttf#b", "|0:arialttf:z\r\n", "azb"},
        {"DATE TIME EOP in text", "#DATE# #TIME##EOP#", "", "05.03.2026 07:09\f"},
        {"EOP in rtf", kRtf + "#EOP#}", "", kRtf + "{\\page}}"},
        {"results are not scanned again", "#@.#.DATE.", "", "05.03.2026"},
        {"fcharset0 in text mode", "\\fcharset0 \\fcharset01", "", "\\fcharset204 \\fcharset2041"},
    });
}

TEST(RepoRtfFields, FieldTextCleaning)
{
    // Before lookup, a field's text is cleaned. A control word together with its blank is dropped
    // while a group's remaining text stays, so "F{\b max}" gives Fmax, but a group with no blank
    // disappears whole, so "F{max}" gives F. A lone backslash goes, giving Ab. Punctuation and
    // line ends are removed, giving F12. A hex escape keeps the whole text as the key.
    RunCases({
        {"group", kRtf + "#F{\\b max}#}", "|0:Fmax:5\r\n", kRtf + "5}"},
        {"control word", kRtf + "#Fmax\\lang1049 #}", "|0:Fmax:5\r\n", kRtf + "5}"},
        {"brace without a blank", "#F{max}#", "|0:F:z\r\n", "z"},
        {"backslash alone", "#A\\b#", "|0:Ab:z\r\n", "z"},
        {"cyrillic letters vanish", "a#\xC2\xF0\xE5\xEC\xFF#b", "|0::x\r\n", "ab"},
        {"punctuation and line ends", "#F-1.\r\n2#", "|0:F12:z\r\n", "z"},
        {"hex escape keeps the text", kRtf + "#a\\'e9 b#}", "|0:a\\'e9 b:v\r\n", kRtf + "v}"},
    });
}

TEST(RepoRtfBlocks, RepeatBlocks)
{
    // With twoLines, the body between the two "#1#" fields is copied once per line, giving
    // "[<1,10><2,20>]".
    const std::string body = "[#1#<#Num#,#F#>#1#]";
    const std::string twoLines = "|1:Num:1|1:F:10\r\n|1:Num:2|1:F:20\r\n";
    // If the data has lines but none of block 1, the body vanishes. With no data lines at all, or
    // with blocks off, it is kept once with empty fields. A run of copies stops at a line of
    // another block, while ignored lines do not break it.
    RunCases({
        {"one copy per line", body, twoLines, "[<1,10><2,20>]", true},
        {"no line of the block", body, "|0:X:1\r\n", "[]", true},
        {"no data lines at all", body, "# comment\r\n\r\n", "[<,>]", true},
        {"blocks off", body, twoLines, "[<,>]", false},
        {"run ends at another block", "#1#<#F#>#1#", "|1:F:10\r\n|0:T:x\r\n|1:F:20\r\n", "<10>", true},
        {"ignored lines keep the run", "#1#<#F#>#1#", "|1:F:10\r\n|0::x\r\nbad\r\n|1:F:20\r\n", "<10><20>",
         true},
        {"block 0 fields inside a body vanish", "#1#<#T#>#1##T#", "|1:F:1\r\n|0:T:x\r\n", "<>x", true},
        {"nested block removed", "#1#a#2#b#2#c#1#", "|1:F:1\r\n|2:F:2\r\n", "ac", true},
        {"one number for two blocks", "#1#<#F#>#1#-#1#(#F#)#1#", "|1:F:1\r\n|1:F:2\r\n", "<1><2>-(1)(2)",
         true},
        {"D first and last", "#D1#<#F#>#1D#", "|1:F:1\r\n", "<1>", true},
        {"D alone and zero vanish", "a#D#b#0#c", "|0:F:1\r\n", "abc", true},
        {"two D is a key", "#DD#", "|0:DD:k\r\n", "k", true},
        {"long number cut to three digits", "#1234#<#F#>#123#", "|123:F:1\r\n", "<1>", true},
        {"leading zeros", "#007#<#F#>#7#", "|7:F:1\r\n", "<1>", true},
        {"unpaired opening", "a#5#b#F#", "|5:F:1\r\n|0:F:2\r\n", "ab2", true},
        {"text after a block field kept in text", "#1#ab}", "", "ab}", false},
        {"rtf paragraph of a block field", kRtf + "{#1#\\par }{A#F#}{#1#\\par }}", "|1:F:7\r\n|1:F:8\r\n",
         kRtf + "{}{A7}{}{A8}{}}", true},
        {"rtf brace right after the field", kRtf + "{#1#}x}y}", "", kRtf + "{}y}", false},
        {"rtf marker before the brace", kRtf + "#1#ab#F#c}", "|0:F:1\r\n", kRtf + "1c}", false},
        {"rtf no brace after", kRtf.substr(0, 6) + "#1#ab", "", kRtf.substr(0, 6) + "ab", false},
        {"rtf only the brace after", "{\\rtf1 {#1#}ab", "", "{\\rtf1 {}ab", false},
    });
}

TEST(RepoRtfData, DataLinesAndValues)
{
    RunCases({
        {"only the first item of block 0", "#A#,#B#", "|0:A:1|0:B:2\r\n", "1,"},
        {"first line wins", "#A#", "|0:A:1\r\n|0:A:2\r\n", "1"},
        // The text between two fields is the template's own even when a key has its name.
        {"text between fields named like a key", "#A#x#B#", "|0:x:Q\r\n|0:A:1\r\n|0:B:2\r\n", "1x2"},
        {"block text between fields named like a key", "#1#<#A#x#B#>#1#", "|1:x:Q|1:A:1|1:B:2\r\n", "<1x2>",
         true},
        {"colon in a value", "#Note#", "|0:Note:a:b\r\n", "a:b"},
        {"value ends at its own prefix only", "#1#<#A#,#B#>#1#", "|1:A:x|2:y|1:B:z\r\n", "<x|2:y,z>", true},
        {"ignored lines", "<#Note#>", "|0::x\r\n0:Note:x\r\n|0:Note\r\n:Note:x\r\n", "<>"},
        {"empty key above 999 ignored", "<#Note#>", "|1000::1\r\n", "<>"},
        {"blanks and sign in the prefix", "#N#", "| +0x:N:v\r\n", "v"},
        {"value in the middle of a template", "a#V#b", "|0:V:#x#\r\n", "a#x#b"},
        {"last line without a line end", "#A#", "|0:A:1", "1"},
        {"rtf escapes", kRtf + "#V#}", "|0:V:a{b}\\c\r\n", kRtf + "a\\'7Bb\\'7D\\'5Cc}"},
        {"picture field unescaped", kRtf + "#V#}", "|0:V:{INCLUDEPICTURE \\d}\r\n",
         kRtf + "{INCLUDEPICTURE \\d}}"},
        {"text mode keeps braces", "#V#", "|0:V:a{b}\\c\r\n", "a{b}\\c"},
        {"line and page tokens in text", "#V#", "|0:V:x|EOL:y|EOP:z|EOL:\r\n", "x\r\ny\fz\r\n"},
        {"line and page tokens in rtf", kRtf + "#V#}", "|0:V:x|EOP:y|EOL:z\r\n",
         kRtf + "x{\\page}y{\\par}z}"},
        {"unicode token in rtf", kRtf + "#V#}", "|0:V:\xEC\xEC Unicode(178)\r\n",
         kRtf + "\xEC\xEC \\u178\\'3f}"},
        {"malformed token stops", kRtf + "#V#}", "|0:V:Unicode(x) Unicode(178)\r\n",
         kRtf + "Unicode(x) Unicode(178)}"},
        {"empty and large tokens stop", kRtf + "#V#,#W#}", "|0:V:Unicode() Unicode(1)\r\n|0:W:Unicode(65536)\r\n",
         kRtf + "Unicode() Unicode(1),Unicode(65536)}"},
        {"largest code", kRtf + "#V#}", "|0:V:Unicode(65535)\r\n", kRtf + "\\u65535\\'3f}"},
        {"unicode token in text", "#V#", "|0:V:Unicode(1046)Unicode(178)Unicode(945)\r\n", "\xC6??"},
        {"token built by a token in text", "#V#", "|0:V:UnicodeUnicode(40)7)\r\n", "Unicode(7)"},
        {"symbol key in rtf", kRtf + "#_SYMa#}", "|0:_SYMa:a\xE0|EOL:\r\n",
         kRtf + "{\\f3\\lang1033\\langfe1049\\langnp1033 \\'61\\'E0\\'7C\\'45\\'4F\\'4C\\'3A }}"},
        {"symbol key in text", "#_SYMa#", "|0:_SYMa:ab{\r\n", "ab{"},
        {"dos lines", "#A#,#B#", "|DOS:\r\n|0:A:\x80\xF0\xB0\r\n|WIN:x\r\n|0:B:\x80\r\n", "\xC0\xA8?,\x80"},
        {"comment lines in dos mode", "#A#", "|DOS:\r\n#|0:A:1\r\n|0:A:2\r\n", "2"},
    });
}

TEST(RepoRtfFiles, BytesOfTheFiles)
{
    // LF alone becomes CRLF, while a lone CR is kept. NUL and the two mark bytes are dropped from
    // both the template and the data.
    RunCases({
        {"line ends", "a\r\nb\nc\r", "", "a\r\nb\r\nc\r"},
        {"NUL dropped alone", std::string("a\0b#A#c", 7), std::string("|0:A:x\0y\r\n", 10), "abxyc"},
        {"mark characters dropped", "x\x03y\x02" "5**z#A#", "|0:A:1\x03" "2\r\n", "xy5**z12"},
        {"fcharset in rtf", kRtf + "{\\f0\\fcharset0 Arial;}}", "", kRtf + "{\\f0\\fcharset204 Arial;}}"},
        {"leading blank is text mode", " {\\rtf1 #V#}", "|0:V:{\r\n", " {\\rtf1 {}"},
    });
    // The template reaches past 4096 bytes on both sides of the field, and the data line is 5000
    // bytes long.
    std::string big(4095, 'x');
    std::string longValue(5000, 'v');
    RunCases({{"large template and long line", big + "#V#" + big, "|0:V:" + longValue + "\r\n",
               big + longValue + big}});
}

TEST(RepoRtfFiles, MarkerIsResetForEachMerge)
{
    // After "#@%#" in the first merge, the next merge starts with '#' again, so "%A%" stays
    // literal.
    Merger m;
    EXPECT_EQ(m.Merge("#@%#%A%", "|0:A:1\r\n"), "1");
    EXPECT_EQ(m.Merge("#A#%A%", "|0:A:1\r\n"), "1%A%");
}

TEST(RepoRtfFiles, StructureErrors)
{
    const std::string structure = "Ошибка в структуре файла шаблона и/или данных";
    // Unpaired markers fail, as do block numbers outside 0 to 999, whether negative, too large or
    // overflowing, including one met inside a block run.
    const Case cases[] = {
        {"single marker", "a#b", "", ""},
        {"unpaired after fields", "#A##B", "", ""},
        {"block above 999", "#N#", "|1000:N:x\r\n", ""},
        {"block below 0", "#N#", "|-1:N:x\r\n", ""},
        {"huge block", "#N#", "|99999999999999999999:N:x\r\n", ""},
        {"in a block run", "#1#<#N#>#1#", "|1:N:x\r\n|1000:N:y\r\n", "", true},
    };
    for (const Case& c : cases) {
        Merger m;
        EXPECT_EQ(m.Failure(c.templ, c.data, c.blocks), structure) << c.name;
    }
}

TEST(RepoRtfFiles, FailuresLeaveTheEarlierReport)
{
    Merger m;
    const std::string report = m.dir.File("r.rtf");
    // The earlier report must survive each of the failures below.
    WriteFileBytes(report, "old");
    EXPECT_EQ(m.Failure("a#b", ""), "Ошибка в структуре файла шаблона и/или данных");
    EXPECT_EQ(ReadFileBytes(report), "old");

    std::filesystem::remove(m.dir.File("d.txt"));
    int code = -1;
    try {
        m.engine.MakeReport(m.dir.File("d.txt"), m.dir.File("t.rtf"), report, false, code);
        ADD_FAILURE() << "no failure";
    } catch (const RepoRTF_interface::RepoRTF_Error& e) {
        EXPECT_STREQ(e.Message, "Не открыт файл данных");
    }
    EXPECT_EQ(ReadFileBytes(report), "old");
    // No file with ".~tmp" in its name is left in the folder after the failed merge.
    for (const auto& entry : std::filesystem::directory_iterator(m.dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".~tmp"), std::string::npos);

    try {
        m.engine.MakeReport(m.dir.File("d.txt"), m.dir.File("none.rtf"), report, false, code);
        ADD_FAILURE() << "no failure";
    } catch (const RepoRTF_interface::RepoRTF_Error& e) {
        EXPECT_STREQ(e.Message, "Не открыт файл шаблона");
    }
    WriteFileBytes(m.dir.File("d.txt"), "");
    WriteFileBytes(m.dir.File("t.rtf"), "#A#");
    try {
        // A report in a folder that does not exist cannot be opened.
        m.engine.MakeReport(m.dir.File("d.txt"), m.dir.File("t.rtf"), m.dir.File("no/r.rtf"), false, code);
        ADD_FAILURE() << "no failure";
    } catch (const RepoRTF_interface::RepoRTF_Error& e) {
        EXPECT_STREQ(e.Message, "Не открыт файл отчета.\nВОЗМОЖНО НЕ ЗАКРЫТ СТАРЫЙ ОТЧЕТ.");
    }
}

TEST(RepoRtfFiles, SameTemplateAndReportFile)
{
    Merger m;
    WriteFileBytes(m.dir.File("t.rtf"), "#A#");
    WriteFileBytes(m.dir.File("d.txt"), "");
    // The check catches the same file whether it is named directly or reached through a symlink.
    // code stays -1 because the error is thrown before it is set, and the template keeps its
    // bytes.
    std::filesystem::create_symlink(m.dir.File("t.rtf"), m.dir.File("link.rtf"));
    for (const char* report : {"t.rtf", "link.rtf"}) {
        int code = -1;
        try {
            m.engine.MakeReport(m.dir.File("d.txt"), m.dir.File("t.rtf"), m.dir.File(report), false, code);
            ADD_FAILURE() << report;
        } catch (const RepoRTF_interface::RepoRTF_Error& e) {
            EXPECT_STREQ(e.Message, "Имена файлов шаблона и отчета совпадают.") << report;
        }
        EXPECT_EQ(code, -1);
    }
    EXPECT_EQ(ReadFileBytes(m.dir.File("t.rtf")), "#A#");
}

TEST(RepoRtfData, ParseDataLineSplitsItems)
{
    RepoRTF_interface engine;
    engine.SetRtfMode(true);
    // Each ParseDataLine call takes the next item from line. Keys come back wrapped in \x03 bytes
    // and values are escaped for RTF. The |EOL: token is added to the previous value as {\par}.
    // Once no item is left, the key and value are empty and the block is 0.
    std::string line = "|2:Num:1|2:F:a}|EOL:|2:G:";
    std::string key, value;
    int block = -1;
    struct Item {
        std::string key, value;
        int block;
    };
    const Item items[] = {{"\x03Num\x03", "1", 2}, {"\x03" "F\x03", "a\\'7D{\\par}", 2}, {"\x03G\x03", "", 2},
                          {"", "", 0}};
    for (const Item& item : items) {
        engine.ParseDataLine(line, key, value, block);
        EXPECT_EQ(key, item.key);
        EXPECT_EQ(value, item.value);
        EXPECT_EQ(block, item.block);
    }
}

TEST(RepoRtfTokens, EscapeUnicodeCharAndToken)
{
    // EscapeUnicodeChar replaces every UTF-8 occurrence of the character with a Unicode(code)
    // token.
    EXPECT_EQ(RepoRTF_interface::MakeUnicodeToken(178), "Unicode(178)");
    std::string text = "мм² и ²²";
    RepoRTF_interface::EscapeUnicodeChar(text, U'²');
    EXPECT_EQ(text, "ммUnicode(178) и Unicode(178)Unicode(178)");
    std::string root = "√√";
    RepoRTF_interface::EscapeUnicodeChar(root, U'√');
    EXPECT_EQ(root, "Unicode(8730)Unicode(8730)");
    // A character whose token holds the character itself is replaced once, not forever.
    std::string digits = "1";
    RepoRTF_interface::EscapeUnicodeChar(digits, U'1');
    EXPECT_EQ(digits, "Unicode(49)");
}
