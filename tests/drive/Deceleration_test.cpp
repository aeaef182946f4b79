/*
 * Tests of Deceleration, a table of distance and speed points that gives the speed allowed for a
 * remaining distance, and of the typed stop time StopTimeCycleStr. Points are added, edited,
 * scaled and removed by distance, and the table keeps them sorted by distance. SpeedAt returns
 * false when no positive speed applies. The table also fills grid columns of times, distances and
 * speeds. Load from an ini section keeps only the entries that parse and returns false when any
 * were dropped.
 */
#include "drive/Deceleration.h"

#include "drive/Stop_time_cycle_str.h"
#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The points are added out of order, and the table sorts them: point 0 is distance 2 with speed
// 10, and point 1 is distance 10 with speed 100.
Deceleration TwoPoints()
{
    Deceleration d;
    d.Add(10, 100);
    d.Add(2, 10);
    return d;
}

TEST(DecelerationTest, SpeedForTheRemainingDistance)
{
    const Deceleration d = TwoPoints();
    struct Case { long double x; long double speed; };
    // The lookup steps rather than interpolates: distances up to 2, including 0, give 10, and
    // anything above 2 gives 100, even past the last point.
    for (const Case& c : {Case{1, 10}, Case{2, 10}, Case{5, 100}, Case{10, 100}, Case{50, 100}, Case{0, 10}}) {
        long double speed = -1;
        EXPECT_TRUE(d.SpeedAt(c.x, speed)) << static_cast<double>(c.x);
        EXPECT_EQ(speed, c.speed) << static_cast<double>(c.x);
    }
}

TEST(DecelerationTest, NoPositiveSpeedIsReported)
{
    long double speed = -1;
    EXPECT_FALSE(Deceleration{}.SpeedAt(5, speed));
    EXPECT_EQ(speed, 0);

    // At 0.5 the first point's speed of 0 applies, so SpeedAt returns false and sets speed to 0.
    // At 5 the point at 10 with speed 50 applies.
    Deceleration stopAtEnd;
    stopAtEnd.Add(1, 0);
    stopAtEnd.Add(10, 50);
    EXPECT_FALSE(stopAtEnd.SpeedAt(0.5L, speed));
    EXPECT_EQ(speed, 0);
    EXPECT_TRUE(stopAtEnd.SpeedAt(5, speed));

    Deceleration reversed = TwoPoints();
    // Scale multiplies distances and speeds alike, so a factor of -1 leaves only negative speeds,
    // which SpeedAt also refuses.
    reversed.Scale(-1);
    EXPECT_FALSE(reversed.SpeedAt(5, speed));
}

TEST(DecelerationTest, RefusesNegativeAndNonFiniteSpeeds)
{
    Deceleration d = TwoPoints();
    EXPECT_FALSE(d.Add(5, -1));
    EXPECT_FALSE(d.Add(5, std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(d.Add(std::numeric_limits<long double>::infinity(), 5));
    EXPECT_FALSE(d.SetSpeed(2, -10));
    // SetSpeed finds its point by distance, and there is no point at 3. Neither refused call
    // changes the count of two.
    EXPECT_FALSE(d.SetSpeed(3, 10));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(d.SetSpeed(2, 20));
    long double speed = 0;
    d.SpeedAt(1, speed);
    EXPECT_EQ(speed, 20);
}

TEST(DecelerationTest, EditingThePoints)
{
    Deceleration d = TwoPoints();
    // A second point at distance 10 is refused even with another speed.
    EXPECT_FALSE(d.Add(10, 5));
    EXPECT_TRUE(d.Add(5, 50));
    EXPECT_EQ(d.IndexOf(5), 1);
    EXPECT_EQ(d.IndexOf(6), -1);
    long double distance = 0;
    EXPECT_TRUE(d.DistanceAt(2, distance));
    EXPECT_EQ(distance, 10);
    EXPECT_FALSE(d.DistanceAt(3, distance));
    DecelerationPoint p;
    EXPECT_TRUE(d.GetAt(0, p));
    EXPECT_EQ(p.Speed, 10);
    EXPECT_FALSE(d.GetAt(-1, p));
    // An index past the end and a distance with no point are both ignored.
    d.RemoveAt(7);
    d.Remove(6);
    EXPECT_EQ(d.Count(), 3);
    d.Remove(5);
    d.RemoveAt(0);
    ASSERT_EQ(d.Count(), 1);
    EXPECT_TRUE(d.DistanceAt(0, distance));
    EXPECT_EQ(distance, 10);
    // Both fields are doubled: distance 10 and speed 100 become 20 and 200.
    d.Scale(2);
    EXPECT_TRUE(d.GetAt(0, p));
    EXPECT_EQ(p.Distance, 20);
    EXPECT_EQ(p.Speed, 200);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(DecelerationTest, Columns)
{
    Deceleration d;
    d.Add(0, 0);
    d.Add(5, 60);
    d.Add(5.01L, 60);
    d.Add(2005.01L, 60);
    d.Add(2010, 0);
    d.Add(2020, 1);
    StringList column;
    // Each row's time is the gap from the previous point travelled at the row's own speed, in
    // seconds. For example, 5 mm at 60 mm/min gives 5 s, and 10 mm at 1 mm/min gives 600 s. Times
    // above 1000 s, including the gap at speed 0, show as "> 1000".
    d.TimesToColumn(column);
    EXPECT_EQ(column.Items(), (std::vector<std::string>{"Время", "[с]", "0,0", "5,0", "0,0", "> 1000", "> 1000", "600,0"}));
    d.DistancesToColumn(column);
    EXPECT_EQ(column.Items(), (std::vector<std::string>{"Расстояние", "[мм]", "0", "5", "5,01", "2005,01", "2010", "2020"}));
    d.SpeedsToColumn(column);
    EXPECT_EQ(column.Items(), (std::vector<std::string>{"Скорость", "[мм/мин]", "0", "60", "60", "60", "0", "1"}));

    // A table scaled by a factor that makes no sense has no travel times.
    for (long double k : {-1.0L, std::numeric_limits<long double>::quiet_NaN(),
                          std::numeric_limits<long double>::infinity()}) {
        Deceleration scaled;
        scaled.Add(5, 60);
        scaled.Scale(k);
        scaled.TimesToColumn(column);
        // After scaling by -1, NaN or infinity, the column holds only the two header rows and a
        // single "-".
        EXPECT_EQ(column.Items(), (std::vector<std::string>{"Время", "[с]", "-"})) << static_cast<double>(k);
    }
}

TEST(DecelerationTest, LoadKeepsWhatParses)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    const char* s = "Deceleration";
    ini.WriteInteger(s, "Count", 6);
    // Only "2,5"/"10.5" and "10"/"100" become points. "x" is not a number, speed -4 is negative,
    // the second distance 10 is a duplicate, and the empty texts do not parse. Both comma and dot
    // are read as decimal separators.
    const char* texts[][2] = {{"10", "100"}, {"2,5", "10.5"}, {"x", "1"}, {"3", "-4"}, {"10", "7"}, {"", ""}};
    for (int i = 0; i < 6; ++i) {
        ini.WriteString(s, "D" + std::to_string(i), texts[i][0]);
        ini.WriteString(s, "S" + std::to_string(i), texts[i][1]);
    }
    Deceleration d;
    EXPECT_FALSE(d.Load(ini, s));
    ASSERT_EQ(d.Count(), 2);
    DecelerationPoint p;
    d.GetAt(0, p);
    EXPECT_EQ(p.Distance, 2.5L);
    EXPECT_EQ(p.Speed, 10.5L);
    d.GetAt(1, p);
    EXPECT_EQ(p.Speed, 100);

    // Save writes the kept count and uses a decimal comma ("10.5" becomes "10,5"), so reloading
    // that section succeeds.
    d.Save(ini, "Saved");
    EXPECT_EQ(ini.ReadInteger("Saved", "Count", 0), 2);
    EXPECT_EQ(ini.ReadString("Saved", "D0", ""), "2,5");
    EXPECT_EQ(ini.ReadString("Saved", "S0", ""), "10,5");
    Deceleration back;
    EXPECT_TRUE(back.Load(ini, "Saved"));
    EXPECT_EQ(back.Count(), 2);
}

TEST(DecelerationTest, LoadCountIsBounded)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    // Only the first 100 of the 150 entries are read, yet Load still succeeds. A negative Count
    // reads none and clears the earlier points.
    ini.WriteInteger("Deceleration", "Count", 150);
    for (int i = 0; i < 150; ++i) {
        ini.WriteString("Deceleration", "D" + std::to_string(i), std::to_string(i));
        ini.WriteString("Deceleration", "S" + std::to_string(i), "1");
    }
    Deceleration d;
    EXPECT_TRUE(d.Load(ini, "Deceleration"));
    EXPECT_EQ(d.Count(), 100);
    ini.WriteInteger("Deceleration", "Count", -1);
    EXPECT_TRUE(d.Load(ini, "Deceleration"));
    EXPECT_EQ(d.Count(), 0);
}

TEST(StopTimeCycleTest, TypedStopTime)
{
    struct Case { const char* text; bool valid; int value; };
    // An integer from 0 to 10000 is valid. An integer outside that range is kept as Value but is
    // invalid. A text that is not an integer gives Value 1000 and is invalid.
    for (const Case& c : {Case{"10000", true, 10000}, Case{"0", true, 0}, Case{"10001", false, 10001},
                          Case{"-1", false, -1}, Case{"1,5", false, 1000}, Case{"", false, 1000}}) {
        const StopTimeCycleStr t(c.text);
        // Validity is checked through the StopTimeCycle base.
        const StopTimeCycle& base = t;
        EXPECT_EQ(base.IsValid(), c.valid) << c.text;
        EXPECT_EQ(t.Value, c.value) << c.text;
    }
    EXPECT_TRUE(StopTimeCycle{}.IsValid());
    EXPECT_EQ(StopTimeCycleStr::ErrorText(),
              "Время останова перед изменением направления движения траверсы задано неверно.\r\n"
              "Время останова должно быть задано целым числом от 0 до 10000.");
}

} // namespace
