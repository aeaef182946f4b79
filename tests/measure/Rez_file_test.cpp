#include "measure/Rez_file.h"

#include <gtest/gtest.h>

#include "foundation/Sample.h"
#include "foundation/Test_point_2.h"
#include "measure/Ext_analyzer_force_sensors.h"
#include "measure/Ext_analyzer_list.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// Places bytes into an expected image at an offset.
void Put(std::string& image, std::size_t offset, const std::string& bytes)
{
    image.replace(offset, bytes.size(), bytes);
}

class RezFileTest : public ::testing::Test {
protected:
    RezFileTest()
    {
        sample.Title = "0123456789ABCDEFGHIJabcdefghijKLMNOPQRST";  // 40 characters
        sample.Operator = "Иванов";
        sample.Comment = "c";
        sample.AnalyzerCode = 3;
        sample.ShapeCode = 1;
        sample.SeriesNum = 2;
        sample.SpecimenNum = 5;
        sample.TestDate = 45000.5;
        sample.WorkSpeed = 10;
        sample.Temperature = 20;
        sample.WorkLength.Value = 50;
        sample.Thickness.Value = 4;
        sample.Width.Value = 10;
        sample.EndWorkLength.Value = 50;
        sample.GaugeLength.Value = 100;
        sample.Material = "PE";
        sample.Description = "a%0D%0Ab";
        config.ForceSensorNominal = 5000;
        config.StrainMeasMode = 2;
        config.SavePeriod = 50;
        maxPoint.Force = 1234.5f;
        maxPoint.Position = 1.5f;
        maxPoint.Strain = 2.5f;
        settings.Normalize();  // both steps 0.001
    }

    bool Export()
    {
        RezFile file;
        return file.Create(path) && file.WriteHeader(sample, data, config, maxPoint) && file.SeekToPoints()
               && file.WritePoints(data, config, settings);
    }

    TempDir dir;
    std::string path = dir.File("test.rez");
    Sample sample;
    TestData data;
    StartTestConfig config;
    TestPoint_2 maxPoint;
    ExtAnalyzerList settings;
};

}  // namespace

TEST_F(RezFileTest, HeaderAndPointsMatchTheFormat)
{
    ExtAnalyzerForceSensors::Parse("10000");
    data.AddPoint({1, 1234.5f, 12.3456f, -0.3f});
    data.AddPoint({2, 70000.0f, 20000.0f, 1.0f});
    ASSERT_TRUE(Export());

    std::string image(547, '\0');
    Put(image, 0, "Kestrovale  ");
    Put(image, 12, Bytes({35, 2}));
    Put(image, 14, std::string(1, '\x1E') + "0123456789ABCDEFGHIJabcdefghij");  // cut to 30
    Put(image, 45, Bytes({6, 0xC8, 0xE2, 0xE0, 0xED, 0xEE, 0xE2}));       // "Иванов" in 1251
    Put(image, 76, Bytes({1, 'c'}));
    Put(image, 127, Bytes({3, 0, 1, 0, 0, 0, 9, 0, 1}));  // code, shape, range 0 of "10000", size, strain
    Put(image, 140, Bytes({2, 0, 0, 0, 5, 0, 0, 0}));
    Put(image, 148, Bytes({0x39, 0x30, 0, 0}));  // 1234.5 N x 10 (the nominal 5000 N's factor) = 12345
    Put(image, 152, Bytes({0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40}));  // 45000.5
    Put(image, 161, Bytes({0xCD, 0xCC, 0x4C, 0x3D}));                          // 50 ms as 0.05 s
    Put(image, 165, Bytes({0, 0, 0x20, 0x41, 0, 0, 0xA0, 0x41}));              // 10 mm/min, 20 °C
    Put(image, 173, Bytes({0, 0, 0xC0, 0x3F, 0, 0, 0x20, 0x40}));              // 1.5, 2.5 at the maximum
    Put(image, 181, Bytes({0, 0, 0x48, 0x42, 0, 0, 0x80, 0x40, 0, 0, 0x20, 0x41}));  // 50, 4, 10
    Put(image, 197, Bytes({0, 0, 0x48, 0x42}));                                      // end work length 50
    Put(image, 213, Bytes({0, 0, 0xC8, 0x42}));                                      // gauge length 100
    Put(image, 227, Bytes({2, 'P', 'E'}));
    Put(image, 291, Bytes({4, 'a', 0x0D, 0x0A, 'b'}));
    // Points at the factor of the 10000 N range (1): 1234.5 rounds away from zero; 70000 N,
    // 20000 mm clamp to their fields; 12.3456 mm in steps of 0.001 is 12346; -0.3 mm is 0.
    image += Bytes({0x04, 0xD3, 0x00, 0x30, 0x3A, 0x00, 0x00, 0x00, 0});
    image += Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x03, 0xE8, 0});
    EXPECT_EQ(HexBytes(ReadFileBytes(path)), HexBytes(image));
}

// Every field with a value of its own, so that each offset is seen: a code above 255 keeps its low
// byte, an undescribed shape is 255, the nominal 750 N lies as near to 500 as to 1000 (the first
// range wins), and the header's factor (10, of 750 N) differs from the points' (100, of 500 N).
TEST_F(RezFileTest, EveryHeaderFieldLandsAtItsOffset)
{
    ExtAnalyzerForceSensors::Parse("500;1000;5000");
    sample = Sample();
    sample.Operator = "op";
    sample.AnalyzerCode = 0x1234;
    sample.ShapeCode = -1;
    sample.SeriesNum = -2;
    sample.SpecimenNum = 258;
    sample.TestDate = 0.25;
    sample.WorkSpeed = 0.5;
    sample.Temperature = -20;
    sample.WorkLength.Value = 6;
    sample.Thickness.Value = 7;
    sample.Width.Value = 8;
    sample.Diameter.Value = 9;
    sample.EndWorkLength.Value = 12;
    sample.EndThickness.Value = 14;
    sample.EndWidth.Value = 16;
    sample.EndDiameter.Value = 18;
    sample.GaugeLength.Value = 24;
    sample.EndGaugeLength.Value = 28;
    sample.Reserve.Value = 32;
    sample.Material = "steel";
    sample.Text1 = "t1";
    sample.Text2 = "t2";
    sample.Text3 = "ABCDEFGHIJKLMNOPQR";  // 18 characters in a field of 16
    sample.Description = "x%ZZy%4";       // not hexadecimal; a percent sign near the end
    config.ForceSensorNominal = 750;
    config.StrainMeasMode = 0;
    config.SavePeriod = 1000;
    maxPoint.Force = 600.5f;
    maxPoint.Position = 3;
    maxPoint.Strain = 5;
    settings.DisplacementStep.Value = 0.0001f;
    settings.StrainStep.Value = 0.0005f;
    data.AddPoint({1, 600.5f, 1.0f, 2.0f});
    data.AddPoint({2, 0.004f, 0.00026f, -0.001f});
    ASSERT_TRUE(Export());

    std::string image(547, '\0');
    Put(image, 0, Bytes({'K', 'e', 's', 't', 'r', 'o', 'v', 'a', 'l', 'e', ' ', ' ', 35, 2}));
    Put(image, 45, Bytes({2, 'o', 'p'}));
    Put(image, 127, Bytes({0x34, 0, 0xFF, 0, 0, 0, 9, 0, 0}));
    Put(image, 140, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0}));  // -2, 258
    Put(image, 148, Bytes({0x75, 0x17, 0, 0}));                          // 600.5 N x 10 = 6005
    Put(image, 152, Bytes({0, 0, 0, 0, 0, 0, 0xD0, 0x3F}));              // 0.25 days
    Put(image, 161, Bytes({0, 0, 0x80, 0x3F}));                          // 1000 ms as 1 s
    Put(image, 165, Bytes({0, 0, 0x00, 0x3F, 0, 0, 0xA0, 0xC1}));        // 0.5 mm/min, -20 °C
    Put(image, 173, Bytes({0, 0, 0x40, 0x40, 0, 0, 0xA0, 0x40}));        // 3, 5 at the maximum
    Put(image, 181, Bytes({0, 0, 0xC0, 0x40, 0, 0, 0xE0, 0x40, 0, 0, 0x00, 0x41, 0, 0, 0x10, 0x41}));  // 6 7 8 9
    Put(image, 197, Bytes({0, 0, 0x40, 0x41, 0, 0, 0x60, 0x41, 0, 0, 0x80, 0x41, 0, 0, 0x90, 0x41}));  // 12 14 16 18
    Put(image, 213, Bytes({0, 0, 0xC0, 0x41, 0, 0, 0xE0, 0x41, 0, 0, 0x00, 0x42}));  // 24 28 32
    Put(image, 227, Bytes({5, 's', 't', 'e', 'e', 'l'}));
    Put(image, 243, Bytes({2, 't', '1'}));
    Put(image, 259, Bytes({2, 't', '2'}));
    Put(image, 275, std::string(1, '\x0F') + "ABCDEFGHIJKLMNO");
    Put(image, 291, Bytes({4, 'x', '?', 'y', '?'}));
    // 600.5 N x 100 = 60050; 1 mm in steps of 0.0001 is 10000 and 2 mm in steps of 0.0005 is 4000;
    // 0.004 N x 100 rounds to 0, 0.00026 mm to 3 steps, and a negative deformation is 0.
    image += Bytes({0xEA, 0x92, 0x00, 0x27, 0x10, 0x00, 0x0F, 0xA0, 0});
    image += Bytes({0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0});
    EXPECT_EQ(HexBytes(ReadFileBytes(path)), HexBytes(image));
}

TEST_F(RezFileTest, TheDeformationFlagFollowsTheStrainMode)
{
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}};
    for (const auto& [mode, flag] : cases) {
        config.StrainMeasMode = mode;
        ASSERT_TRUE(Export());
        EXPECT_EQ(static_cast<uint8_t>(ReadFileBytes(path).at(135)), flag) << mode;
    }
}

TEST_F(RezFileTest, WithoutForceRangesTheRangeIsNoneAndPointsUseTheFinestFactor)
{
    ExtAnalyzerForceSensors::Parse("");
    data.AddPoint({1, 12.3456f, 0, 0});
    ASSERT_TRUE(Export());
    const std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 547u + 9u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[131]), 255);
    EXPECT_EQ(HexBytes(bytes.substr(547, 2)), HexBytes(Bytes({0x30, 0x3A})));  // 12.3456 N x 1000
}

TEST_F(RezFileTest, EmptyPointListWritesTheHeaderOnly)
{
    ASSERT_TRUE(Export());
    EXPECT_EQ(ReadFileBytes(path).size(), 547u);
}

TEST(RezFile, ForceCodes)
{
    struct Case {
        long double force;
        long double reference;
        uint16_t code;
    };
    const Case cases[] = {
        {70, 60, 65535},          // 70 N x 1000
        {-5, 60, 0},              // negative forces give 0
        {65534.4L, 6001, 65534},  // factor 1 just above 6000
        {65534.6L, 6001, 65535},
        {600, 600.0001L, 6000},   // factor 10 just above 600
        {100000, 60001, 10000},   // factor 0.1 above 60000
        {0.00049L, 60, 0},
        {0.0005L, 60, 1},         // halves away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(RezFile::ForceToCode(c.force, c.reference), c.code) << static_cast<double>(c.force);
}

TEST(RezFile, StepCodesClampToThreeBytes)
{
    EXPECT_EQ(RezFile::StepCode(-0.3L, 0.001L), 0u);
    EXPECT_EQ(RezFile::StepCode(16777.2149L, 0.001L), 16777215u);
    EXPECT_EQ(RezFile::StepCode(16777.216L, 0.001L), 16777215u);
    EXPECT_EQ(RezFile::StepCode(1e30L, 0.001L), 16777215u);
    EXPECT_EQ(RezFile::StepCode(std::numeric_limits<long double>::quiet_NaN(), 0.001L), 0u);
}
