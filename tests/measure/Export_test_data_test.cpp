/*
 * Checks that ExportTestData writes its points as tab-separated text in Windows-1251 with CRLF
 * line ends. The fixture links the exporter to a TestData, a StartTestConfig and a TestPointRound
 * by pointer, and each test changes only what it needs. TestTypeId and StrainMeasMode choose the
 * three title rows, names, symbols and units, and the point rows use comma decimals and a dash for
 * a value that cannot be derived. Failures must raise the scripted error box when an Owner is set
 * and must make ExportToTxt return false in every case.
 */
#include "measure/Export_test_data.h"

#include <gtest/gtest.h>

#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Cp1251.h"
#include "support/File_bytes.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"

namespace {

// Its address is the only use of this constant, as the owner of the message boxes.
const int kWindow = 0;

class ExportTestDataTest : public ::testing::Test {
protected:
    // The defaults are type 8 without strain and a count period of 100. With these, a time of 25
    // prints as 00:00:02,5 and 36000 as 01:00:00,0.
    ExportTestDataTest()
    {
        config.TestTypeId = 8;
        config.StrainMeasMode = 0;
        config.DeviceCountPeriod = 100;
        exporter.Data = &data;
        exporter.Config = &config;
        exporter.Rounding = &rounding;
    }
    // The file's text back in UTF-8.
    std::string Exported() { return Cp1251ToUtf8(ReadFileBytes(path)); }

    TempDir dir;
    std::string path = dir.File("test.txt");
    TestData data;
    StartTestConfig config;
    TestPointRound rounding;
    ExportTestData exporter;
};

TEST_F(ExportTestDataTest, TitleRowsByTestTypeAndStrain)
{
    struct Case {
        const char* name;
        int testType;
        int strainMode;
        std::string text;
    };
    const Case cases[] = {
        {"standard set without strain", 8, 0,
         "Время\tУсилие\tПеремещение\tНапряжение\tОтн. деформация\tУдлинение\tОтн. удлинение\r\n"
         "t\tP\tL\ts\te0\tdl\te\r\n"
         "ч:м:с\tН\tмм\tМПа\t%\tмм\t%\r\n"},
        {"standard set with strain", 8, 1,
         "Время\tУсилие\tПеремещение\tДеформация\tНапряжение\tОтн. деформация\tУдлинение\tОтн. удлинение\r\n"
         "t\tP\tL\tl\ts\te0\tdl\te\r\n"
         "ч:м:с\tН\tмм\tмм\tМПа\t%\tмм\t%\r\n"},
        {"cracked beam with strain", 38, 3,
         "Время\tУсилие\tПрогиб\tРаскр. трещины\tНапряжение\tКоэф. интенсивности напряжений\r\n"
         "t\tP\tf\tD\ts\tKQ\r\n"
         "ч:м:с\tН\tмм\tмм\tМПа\tМПа·?м\r\n"},
        {"cracked beam without strain", 38, 4,
         "Время\tУсилие\tПрогиб\tНапряжение\tКоэф. интенсивности напряжений\r\n"
         "t\tP\tf\ts\tKQ\r\n"
         "ч:м:с\tН\tмм\tМПа\tМПа·?м\r\n"},
    };
    // The same exporter and path are reused; each export replaces the file, so each case sees only
    // its own output.
    for (const Case& c : cases) {
        config.TestTypeId = c.testType;
        config.StrainMeasMode = c.strainMode;
        ASSERT_TRUE(exporter.ExportToTxt(path)) << c.name;
        EXPECT_EQ(Exported(), c.text) << c.name;
    }
}

TEST_F(ExportTestDataTest, UnitsRowIsWindows1251WithAQuestionMarkForTheRoot)
{
    config.TestTypeId = 38;
    config.StrainMeasMode = 0;
    ASSERT_TRUE(exporter.ExportToTxt(path));
    const std::string bytes = ReadFileBytes(path);
    // "ч:м:с\tН\tмм\tМПа\tМПа·?м\r\n"
    const std::string units = Bytes({0xF7, ':', 0xEC, ':', 0xF1, '\t', 0xCD, '\t', 0xEC, 0xEC, '\t', 0xCC, 0xCF,
                                     0xE0, '\t', 0xCC, 0xCF, 0xE0, 0xB7, '?', 0xEC, '\r', '\n'});
    // Only the final units row is checked, as raw bytes, so a change in how text is converted to
    // Windows-1251 shows up here as a hex difference.
    ASSERT_GE(bytes.size(), units.size());
    EXPECT_EQ(HexBytes(bytes.substr(bytes.size() - units.size())), HexBytes(units));
}

TEST_F(ExportTestDataTest, PointRowsOfTheStandardSet)
{
    config.StrainMeasMode = 1;
    // With A = 10 and L0 = 50, the force 123.456 gives stress 12,346 and the strain 0.25 gives 0,5
    // %; for the second point, 7000.4 gives 700,04 and 1.0 gives 2 %.
    exporter.CalcValParams.AValid = true;
    exporter.CalcValParams.A = 10;
    exporter.CalcValParams.L0Valid = true;
    exporter.CalcValParams.L0 = 50;
    exporter.CalcValParams.ElongationWanted = true;
    exporter.CalcValParams.ElongationMode = 0;
    data.AddPoint(TestPoint_2{25, 123.456f, 1.5f, 0.25f});
    data.AddPoint(TestPoint_2{36000, 7000.4f, -2.0f, 1.0f});
    ASSERT_TRUE(exporter.ExportToTxt(path));
    const std::string text = Exported();
    const std::string rows = "00:00:02,5\t123,46\t1,500\t0,250\t12,346\t0,5\t0,250\t0,5\r\n"
                             "01:00:00,0\t7000\t-2,000\t1,000\t700,04\t2\t1,000\t2\r\n";
    ASSERT_GE(text.size(), rows.size());
    EXPECT_EQ(text.substr(text.size() - rows.size()), rows);
}

TEST_F(ExportTestDataTest, ValuesThatCannotBeDerivedAreDashes)
{
    exporter.CalcValParams.ElongationWanted = true;
    exporter.CalcValParams.ElongationMode = 0;
    // A and L0 are left unset, so stress, relative strain and relative elongation print as "-",
    // while elongation itself is 0,125.
    data.AddPoint(TestPoint_2{1, 5.0f, 0.5f, 0.125f});
    ASSERT_TRUE(exporter.ExportToTxt(path));
    const std::string text = Exported();
    const std::string row = "00:00:00,1\t5,0000\t0,500\t-\t-\t0,125\t-\r\n";
    ASSERT_GE(text.size(), row.size());
    EXPECT_EQ(text.substr(text.size() - row.size()), row);
}

TEST_F(ExportTestDataTest, PointRowsOfTheCrackedBeamSet)
{
    config.TestTypeId = 38;
    config.StrainMeasMode = 1;
    NerithBendingCalcValParams& kq = exporter.KqParams;
    kq.MomentArmValid = true;
    kq.MomentArm = 100;
    kq.CrackLengthValid = true;
    kq.CrackLength = 5;
    kq.DepthValid = true;
    kq.Depth = 20;
    kq.ThicknessValid = true;
    kq.Thickness = 10;
    kq.StrengthUnit = 3;  // the column stays in МПа as its title says
    data.AddPoint(TestPoint_2{10, 1000.0f, 0.5f, 0.01f});
    ASSERT_TRUE(exporter.ExportToTxt(path));
    std::string text = Exported();
    std::string row = "00:00:01,0\t1000,0\t0,500\t0,010\t266,67\t19,893\r\n";
    ASSERT_GE(text.size(), row.size());
    EXPECT_EQ(text.substr(text.size() - row.size()), row);

    // With the crack length equal to the depth of 20, both the stress and the coefficient are
    // printed as "-".
    kq.CrackLength = 20;
    ASSERT_TRUE(exporter.ExportToTxt(path));
    text = Exported();
    row = "00:00:01,0\t1000,0\t0,500\t0,010\t-\t-\r\n";
    EXPECT_EQ(text.substr(text.size() - row.size()), row);
}

TEST_F(ExportTestDataTest, FailuresAreShownToTheOwnerAndReported)
{
    exporter.Owner = MsgBoxOwner(&kWindow);
    {
        ScriptedMessageBoxes boxes;
        // The missing folder means the file cannot be created, and the box names the path in
        // quotes.
        boxes.ExpectText("Ошибка", "Не удалось создать файл \"" + dir.File("no/such.txt") + "\"");
        EXPECT_FALSE(exporter.ExportToTxt(dir.File("no/such.txt")));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Не удалось записать файл \"/dev/full\"");
        data.AddPoint(TestPoint_2{1, 5.0f, 0.5f, 0.125f});
        // Writes to /dev/full fail, so creating the file succeeds but writing it does not, and a
        // point is added so that there are rows to write.
        EXPECT_FALSE(exporter.ExportToTxt("/dev/full"));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Ошибка при экспорте данных в txt-файл");
        // With no rounding object the export fails with the general export error instead of a file
        // error.
        exporter.Rounding = nullptr;
        EXPECT_FALSE(exporter.ExportToTxt(path));
    }
    {
        ScriptedMessageBoxes boxes;
        // With no owner, no box is expected, yet both the rounding failure and the write failure
        // still return false.
        exporter.Owner = MsgBoxOwner();
        EXPECT_FALSE(exporter.ExportToTxt(path));
        exporter.Rounding = &rounding;
        EXPECT_FALSE(exporter.ExportToTxt("/dev/full"));
    }
}

}  // namespace
