/*
 * Tests loading and saving ADC sensors, their averaging parameters and their scale bounds through
 * an ini file in a temporary directory. It also tests the averaging buffer that turns recent raw
 * codes into a value through a sensor table. Sensor tests start from WriteSensor's complete
 * section and change or drop one key per case. The buffer tests use a two-point table on which
 * every code maps to a tenth of itself.
 */
#include "measure/Adc_sensor.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "measure/Sensor_point_avg_buffer.h"
#include "support/Temp_dir.h"

class AdcSensorTest : public ::testing::Test {
protected:
    // A section with every key of a sound sensor; cases then change or drop one.
    void WriteSensor()
    {
        ini.WriteString("S", "Name", "Тензодатчик 1");
        // Values are written with a comma and with a dot as decimal separator, and loading reads
        // both, as 2.5 and 2.6.
        ini.WriteString("S", "NominalValue", "2,5");
        ini.WriteInteger("S", "AdcNum", 1);
        ini.WriteString("S", "OverloadPlus", "2.6");
        ini.WriteString("S", "OverloadMinus", "-2,6");
    }

    TempDir dir;
    IniFile ini{dir.File("a.ini")};
};

// A negative nominal value loads as 0 but Load still succeeds. An unreadable nominal value fails
// and also leaves 0, and a missing overload key fails and leaves that field 0. Name and channel
// load in every case.
TEST_F(AdcSensorTest, LoadReportsUnreadableNumbers)
{
    struct Case { const char* key; const char* text; bool erase; bool result; long double nominal; long double plus; };
    const Case cases[] = {
        {"NominalValue", "2,5", false, true, 2.5L, 2.6L},
        {"NominalValue", "-3", false, true, 0, 2.6L},
        {"NominalValue", "много", false, false, 0, 2.6L},
        {"OverloadPlus", nullptr, true, false, 2.5L, 0},
    };
    for (const Case& c : cases) {
        WriteSensor();
        if (c.erase)
            ini.DeleteKey("S", c.key);
        else
            ini.WriteString("S", c.key, c.text);
        AdcSensor s;
        EXPECT_EQ(s.Load(ini, "S"), c.result) << c.key;
        EXPECT_EQ(s.GetNominalValue(), c.nominal) << c.key;
        EXPECT_EQ(s.OverloadPlus, c.plus) << c.key;
        EXPECT_EQ(s.Name, "Тензодатчик 1");
        EXPECT_EQ(s.AdcNum, 1);
    }
    // Without the key the channel loads as -1, not as the 0 that Clear sets.
    ini.DeleteKey("S", "AdcNum");
    AdcSensor s;
    s.Load(ini, "S");
    EXPECT_EQ(s.AdcNum, -1);
}

// Each out-of-range field falls back on its own: Round 7 becomes 0, Averaging 0 becomes 1 and a
// negative delta becomes 0. Any nonzero AvgEnabled counts as on, and Load still succeeds.
TEST_F(AdcSensorTest, OutOfRangeAveragingFallsBackToDefaults)
{
    ini.WriteInteger("S", "Round", 7);
    ini.WriteInteger("S", "Averaging", 0);
    ini.WriteInteger("S", "AvgCodeDelta", -5);
    ini.WriteInteger("S", "AvgEnabled", 3);
    SensorPointAvgParams p;
    EXPECT_TRUE(p.Load(ini, "S"));
    EXPECT_EQ(p.GetRound(), 0);
    EXPECT_EQ(p.GetAveraging(), 1);
    EXPECT_EQ(p.GetAvgCodeDelta(), 0);
    EXPECT_TRUE(p.IsAvgEnabled());
    // Round 4 clears the lowest four bits of the code mask.
    p.Set(4, 10, 150, false);
    EXPECT_EQ(p.GetCodeMask(), 0xFFFFF0);
    EXPECT_EQ(p.GetAveraging(), 10);
}

// An unreadable minimum takes the maximum's text and value, and swapped code bounds are put in
// order. When both value bounds are unreadable, the value scale goes back to automatic while the
// texts are kept.
TEST_F(AdcSensorTest, ScaleBoundsFallBackAndOrder)
{
    ini.WriteString("S", "ScaleValueMin", "нет");
    ini.WriteString("S", "ScaleValueMax", "50");
    ini.WriteString("S", "ScaleCodeMin", "900");
    ini.WriteString("S", "ScaleCodeMax", "100");
    ini.WriteInteger("S", "ScaleValueAuto", 0);
    ini.WriteInteger("S", "ScaleCodeAuto", 0);
    SensorScale scale;
    scale.Load(ini, "S");
    EXPECT_EQ(scale.ValueMin.Text, "50");
    EXPECT_EQ(scale.ValueMin.Value, 50);
    EXPECT_EQ(scale.ValueMax.Value, 50);
    EXPECT_EQ(scale.CodeMin.Text, "100");
    EXPECT_EQ(scale.CodeMax.Text, "900");
    EXPECT_EQ(scale.ValueAuto, 0);

    ini.WriteString("S", "ScaleValueMin", "a");
    ini.WriteString("S", "ScaleValueMax", "b");
    scale.Load(ini, "S");
    EXPECT_EQ(scale.ValueAuto, 1);
    EXPECT_EQ(scale.ValueMin.Text, "a");

    // A missing section yields the defaults: a minimum text of 0 and automatic codes.
    SensorScale fresh;
    fresh.Load(ini, "Нет секции");
    EXPECT_EQ(fresh.ValueMin.Text, "0");
    EXPECT_EQ(fresh.CodeAuto, 1);
}

TEST_F(AdcSensorTest, EveryMemberRoundTripsThroughTheFile)
{
    // Covers negative codes, a fractional point value, a comma-decimal scale text and non-default
    // averaging. All of them must survive a save, a file write and a reread into a new sensor.
    AdcSensor s("Экстензометр ±5", 5, 2, 5.5L, -5.25L);
    s.AddPoint(-131071, -5);
    s.AddPoint(0, 0.000125L);
    s.AddPoint(131071, 5);
    s.Scale.ValueMin.Text = "-1,5";
    s.Scale.ValueMax.Text = "6";
    s.Scale.ValueAuto = 0;
    s.AvgParams.Set(2, 6, 40, true);
    s.Save(ini, "TensoStrainSensor0");
    ASSERT_TRUE(ini.UpdateFile());

    IniFile reread(dir.File("a.ini"));
    AdcSensor back;
    ASSERT_TRUE(back.Load(reread, "TensoStrainSensor0"));
    EXPECT_EQ(back.Name, s.Name);
    EXPECT_EQ(back.GetNominalValue(), 5);
    EXPECT_EQ(back.AdcNum, 2);
    EXPECT_EQ(back.OverloadPlus, 5.5L);
    EXPECT_EQ(back.OverloadMinus, -5.25L);
    EXPECT_EQ(back.Scale.ValueMin.Value, -1.5L);
    EXPECT_EQ(back.Scale.ValueMax.Text, "6");
    EXPECT_EQ(back.Scale.ValueAuto, 0);
    EXPECT_EQ(back.Scale.CodeAuto, 1);
    EXPECT_EQ(back.AvgParams.GetRound(), 2);
    EXPECT_EQ(back.AvgParams.GetAveraging(), 6);
    EXPECT_EQ(back.AvgParams.GetAvgCodeDelta(), 40);
    EXPECT_TRUE(back.AvgParams.IsAvgEnabled());
    ASSERT_EQ(back.GetPointCount(), 3);
    EXPECT_EQ(back.CodeToValue(0), 0.000125L);
    EXPECT_EQ(back.NominalValueToText(), "5");

    back.Clear();
    EXPECT_EQ(back.GetPointCount(), 0);
    EXPECT_EQ(back.Name, "");
    EXPECT_EQ(back.AdcNum, 0);
}

// Each call to After resets the buffer and pushes the codes in order, so the last one pushed is
// the newest. It then reads the value through the table without inverting.
class AvgBufferTest : public ::testing::Test {
protected:
    AvgBufferTest()
    {
        table.AddPoint(0, 0);
        table.AddPoint(1000, 100);
    }
    long double After(std::initializer_list<int> codes)
    {
        buffer.Reset();
        for (int c : codes)
            buffer.Push(c);
        return buffer.GetValue(params, table, false);
    }

    Sensor table;
    SensorPointAvgParams params;
    SensorPointAvgBuffer buffer;
};

TEST_F(AvgBufferTest, AveragesTheNewestCodesWithinTheDelta)
{
    struct Case { int round, n, delta; bool on; std::initializer_list<int> codes; long double value; };
    // Since each value is a tenth of its code, the four codes 100 to 400 average 250 into 25. With
    // averaging off only the newest 400 counts, giving 40, and an empty buffer gives 0.
    const Case cases[] = {
        {0, 4, 0, true, {100, 200, 300, 400}, 25},
        {0, 4, 0, true, {100, 200, 300}, 30},            // fewer than N: the newest alone
        {0, 4, 150, true, {100, 200, 300, 400}, 35},     // 200 lies outside 250..550
        {0, 4, 0, false, {100, 200, 300, 400}, 40},
        {0, 2, 0, true, {900, 100, 200, 300}, 25},       // only the newest N count
        {0, 3, 0, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 200, 300}, 20},  // across the ring's wrap
        {2, 2, 0, true, {103, 207}, 15.5L},              // Round leaves the codes as received
        {4, 3, 0, true, {5, 200, 215}, 14L},             // (0.5 + 20 + 21.5) / 3, low bits kept
        {0, 2, 0, true, {-100, -300}, -20},              // codes below the table's first point
        {0, 1, 0, true, {}, 0},
    };
    for (const Case& c : cases) {
        params.Set(c.round, c.n, c.delta, c.on);
        EXPECT_NEAR(static_cast<double>(After(c.codes)), static_cast<double>(c.value), 1e-12) << c.n << " " << c.delta;
    }
}

TEST_F(AvgBufferTest, InvertNegatesEveryValue)
{
    // The average of 100 and 300 is 200, read as 20 and inverted to -20. An empty buffer also
    // yields 0 when inverted.
    params.Set(0, 2, 0, true);
    buffer.Push(100);
    buffer.Push(300);
    EXPECT_EQ(buffer.GetValue(params, table, true), -20);
    buffer.Clear();
    EXPECT_EQ(buffer.GetCount(), 0);
    EXPECT_EQ(buffer.GetValue(params, table, true), 0);
}
