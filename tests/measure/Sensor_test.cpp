/*
 * Checks Sensor, a calibration table of points kept sorted by unique integer code, each with a
 * long double value. CodeToValue interpolates between neighbouring points and extends the end
 * segments. ValueToCode searches the other way and truncates the result to an int. Save and Load
 * move the table through an IniFile section of Count, C and V keys, with values written using a
 * comma. Table builds a sensor from code/value pairs.
 */
#include "measure/Sensor.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_dir.h"

static Sensor Table(std::initializer_list<std::pair<int, long double>> points)
{
    Sensor s;
    for (const auto& p : points)
        s.AddPoint(p.first, p.second);
    return s;
}

TEST(Sensor, CodeToValueInterpolatesAndExtrapolates)
{
    struct Case { Sensor table; int code; long double value; };
    const Sensor two = Table({{0, 0}, {1000, 100}});
    const Sensor three = Table({{0, 0}, {1000, 100}, {2000, 150}});
    // For two points, 2000 extends the only segment to 200. For three points, 1500 lies halfway
    // along 1000..2000 and gives 125, and 3000 extends that last segment by another 50. An empty
    // or one-point table gives 0.
    const Case cases[] = {
        {two, 500, 50}, {two, -100, -10}, {two, 2000, 200}, {two, 1000, 100},
        {three, 1500, 125}, {three, 3000, 200}, {three, -1000, -100},
        {Table({}), 500, 0}, {Table({{0, 7}}), 500, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table.CodeToValue(c.code), c.value) << c.code;
    // Passing true negates the result, so 500 gives -50.
    EXPECT_EQ(two.CodeToValueSigned(500, true), -50);
}

TEST(Sensor, ValueToCodeTakesTheFirstBracketAndTruncates)
{
    struct Case { Sensor table; long double value; int code; };
    const Sensor rising = Table({{0, 0}, {1000, 100}});
    const Sensor falling = Table({{0, 100}, {1000, 0}});
    const Sensor riseFall = Table({{0, 0}, {1000, 100}, {2000, 50}});
    // Truncation goes toward zero: 9.99 maps to 99.9 and then 99, and -0.05 to -0.5 and then 0.
    // For riseFall, 150 lies in no bracket; the last segment falls 50 per 1000 codes from 100, so
    // extending it reaches 150 at code 0. On a flat bracket, the value 5 maps to its first code,
    // 10.
    const Case cases[] = {
        {rising, 25, 250}, {rising, 150, 1500}, {rising, 0.09L, 0}, {rising, -0.05L, 0}, {rising, 9.99L, 99},
        {falling, 150, -500}, {falling, -50, 1500},
        {riseFall, 75, 750}, {riseFall, 100, 1000}, {riseFall, 150, 0},
        {Table({{10, 5}, {20, 5}}), 5, 10}, {Table({{11, 5}, {20, 5}, {30, 9}}), 4, 15},
        {Table({}), 25, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table.ValueToCode(c.value), c.code) << static_cast<double>(c.value);
}

TEST(Sensor, ValueToCodeStaysInsideTheIntegerRange)
{
    const Sensor s = Table({{0, 0}, {1000, 1}});
    // Results beyond the int32 range clamp to its limits, and NaN gives 0.
    EXPECT_EQ(s.ValueToCode(1e30L), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.ValueToCode(-1e30L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.ValueToCode(std::numeric_limits<long double>::quiet_NaN()), 0);
    const Sensor wide = Table({{std::numeric_limits<int32_t>::min(), -1}, {std::numeric_limits<int32_t>::max(), 1}});
    EXPECT_EQ(wide.ValueToCode(0), 0);  // -0.5 truncated toward zero
    EXPECT_NEAR(static_cast<double>(wide.CodeToValue(0)), 0, 1e-9);
}

TEST(Sensor, PointsStayOrderedByCodeAndUnique)
{
    Sensor s = Table({{0, 0}, {1000, 100}});
    // AddPoint refuses a second point with a code that is already present.
    EXPECT_FALSE(s.AddPoint(1000, 5));
    EXPECT_EQ(s.GetPointCount(), 2);
    // 500 goes in between 0 and 1000, keeping the points ordered by code.
    EXPECT_TRUE(s.AddPoint(500, 40));
    EXPECT_EQ(s.IndexOfCode(500), 1);
    EXPECT_EQ(s.IndexOfCode(501), -1);
    EXPECT_EQ(s.FindPoint(500)->Value, 40);
    EXPECT_EQ(s.LastPoint()->Code, 1000);

    int codes[3] = {};
    int n = 0;
    // FirstPoint and NextPoint share a cursor inside the sensor; past the last point, NextPoint
    // keeps returning nullptr.
    for (const SensorPoint* p = s.FirstPoint(); p != nullptr; p = s.NextPoint())
        codes[n++] = p->Code;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(codes[1], 500);
    EXPECT_EQ(s.NextPoint(), nullptr);

    s.RemovePoint(500);
    // Removing a code that is not present leaves the table unchanged.
    s.RemovePoint(77);
    EXPECT_EQ(s.GetPointCount(), 2);
    StringList codesText{"x"};
    // With true the list is cleared first, so the earlier x is gone.
    s.CodesToStrings(&codesText, true);
    EXPECT_EQ(codesText.Text(), "0\r\n1000");
    StringList values;
    s.ValuesToStrings(&values, false, 6, -1);
    EXPECT_EQ(values.Text(), "0\r\n100");
    // A null list pointer is accepted.
    s.CodesToStrings(nullptr, true);
}

TEST(Sensor, ShiftValuesTaresOnlyACalibratedTable)
{
    Sensor one = Table({{0, 5}});
    // With fewer than two points ShiftValues leaves the table alone. With two points it subtracts
    // the shift from every value, so 100 becomes 97.5.
    one.ShiftValues(5);
    EXPECT_EQ(one.FirstPoint()->Value, 5);
    Sensor s = Table({{0, 0}, {1000, 100}});
    s.ShiftValues(2.5L);
    EXPECT_EQ(s.CodeToValue(0), -2.5L);
    EXPECT_EQ(s.CodeToValue(1000), 97.5L);
}

TEST(Sensor, IniRoundTripKeepsEightSignificantDigits)
{
    TempDir dir;
    const std::string file = dir.File("s.ini");
    {
        IniFile ini(file);
        Sensor s = Table({{-12, -0.5L}, {0, 0}, {131071, 12345.678912L}});
        s.Save(ini, "ForceSensor0");
        ASSERT_TRUE(ini.UpdateFile());
        // 12345.678912 is written with eight significant digits and a comma separator.
        EXPECT_EQ(ini.ReadString("ForceSensor0", "V2", ""), "12345,679");
    }
    IniFile ini(file);
    Sensor back;
    ASSERT_TRUE(back.Load(ini, "ForceSensor0"));
    ASSERT_EQ(back.GetPointCount(), 3);
    EXPECT_EQ(back.CodeToValue(-12), -0.5L);
    EXPECT_NEAR(static_cast<double>(back.CodeToValue(131071)), 12345.679, 1e-9);
}

TEST(Sensor, LoadLimitsTheCountAndSkipsBadPoints)
{
    TempDir dir;
    IniFile ini(dir.File("s.ini"));
    ini.WriteInteger("S", "Count", 150);
    for (int i = 0; i < 150; ++i) {
        ini.WriteInteger("S", "C" + std::to_string(i), i * 10);
        ini.WriteString("S", "V" + std::to_string(i), std::to_string(i) + ",5");
    }
    Sensor s;
    EXPECT_TRUE(s.Load(ini, "S"));
    // Load reads at most 100 points, even when Count says 150.
    EXPECT_EQ(s.GetPointCount(), 100);

    ini.WriteString("S", "V3", "три");
    ini.WriteString("S", "C4", "4.0");
    ini.WriteInteger("S", "C5", 0);  // duplicate of point 0: dropped, not an error
    // V3 is not a number and C4 is not an integer, so points 3 and 4 are skipped and Load reports
    // false. Point 5 is dropped as well, so 97 points remain.
    EXPECT_FALSE(s.Load(ini, "S"));
    EXPECT_EQ(s.GetPointCount(), 97);
    // Point 3 carried code 30, so no point has that code now.
    EXPECT_EQ(s.IndexOfCode(30), -1);
}
