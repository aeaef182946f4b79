/*
 * Checks how the main window shows live readings. It covers the placeholder for unknown values;
 * the decimals of force, displacement, strain, speed, test time and loading rates; the speed lists
 * taken from the current speed range; and what is passed to the loading-rate window. Readings
 * reach the window in two ways: ProcessNewTestData with the fixture's snapshot, and Timer1Timer,
 * which reads the rates and the measured speed from the shared Sync data.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "main/Additional_values_window.h"
#include "support/Tension_curves.h"

namespace {
// The text every live display shows while its value is unknown.
const std::string NoValue = "• • • • •";
}

class LiveValuesTest : public MainFormTest {
protected:
    // Every test here starts with the link up, since a lost link blanks the displays.
    LiveValuesTest() { LinkUp(); }

    // Shows the snapshot as the timer's live processing does.
    void Show() { Form().ProcessNewTestData(snapshot); }

    ::TestData snapshot;
    // An alias for the snapshot's readings. It is declared after snapshot so that it binds to a
    // member that is already constructed.
    Readings& r = snapshot.Readings;
};

TEST_F(LiveValuesTest, TheDisplaysStartWithThePlaceholder)
{
    Form().ClearLiveValues();
    for (const char* display : {"pnForce", "pnElong", "pnStrain", "lbSpeedMeasure", "lblTestTime"})
        EXPECT_EQ(view.Text(display), NoValue) << display;
    EXPECT_EQ(Form().ForceRateText, NoValue);
    EXPECT_EQ(Form().StressRateText, NoValue);
    EXPECT_EQ(view.Text("lblFixForceAdcCode"), "");
}

TEST_F(LiveValuesTest, ForceDecimalsFollowTheLargerOfTheValueAndTheSensorsRange)
{
    struct Case {
        float range;
        float force;
        const char* shown;
        const char* text;
    };
    // Decimals follow the larger of the value and the set range. 5.5 alone gets four decimals, but
    // a range of 100 cuts it to two. A range of 6 gives 59.25 three decimals, and a zero force
    // with a range of 10000 shows none.
    const Case cases[] = {
        {0, 5.5f, "5,5000 Н", "5,5000"},      {100, 5.5f, "5,50 Н", "5,50"},
        {0, 1234.5f, "1234,5 Н", "1234,5"},   {0, -7000, "-7000 Н", "-7000"},
        {10000, 0, "0 Н", "0"},               {6, 59.25f, "59,250 Н", "59,250"},
    };
    for (const Case& c : cases) {
        Form().Rounding.SetForceRange(c.range);
        r.ForceCodeValid = r.ForceValid = true;
        // The ADC code goes to its own label in every case, whatever the force display shows.
        r.ForceCode = 70000;
        r.Force = c.force;
        Show();
        EXPECT_EQ(view.Text("pnForce"), c.shown) << c.range << " " << c.force;
        EXPECT_EQ(Form().ForceText, c.text) << c.range << " " << c.force;
        EXPECT_EQ(view.Text("lblFixForceAdcCode"), "70000");
    }
}

TEST_F(LiveValuesTest, AForceWithoutCalibrationShowsItsCodeAndNoValueShowsThePlaceholder)
{
    r.ForceCodeValid = true;
    r.ForceCode = 65536;
    r.ForceValid = false;
    Show();
    // Without a calibrated force only the raw code is shown, marked with #, and ForceText stays
    // empty.
    EXPECT_EQ(view.Text("pnForce"), "#65536");
    EXPECT_EQ(Form().ForceText, "");

    r.ForceValid = true;
    r.ForceCodeValid = false;  // a force counts only with its code
    Show();
    EXPECT_EQ(view.Text("pnForce"), NoValue);
    EXPECT_EQ(view.Text("lblFixForceAdcCode"), "");

    r.ForceCodeValid = true;
    // Bit 15 of the status word blanks the force even when both the code and the value are valid.
    snapshot.LastSample.SetStatusWord(Form().Corvel, 1 << 15);  // the unit calibrates its ADC
    Show();
    EXPECT_EQ(view.Text("pnForce"), NoValue);
    snapshot.LastSample.Clear();
    // With the link down, both the force and the test time go back to the placeholder.
    Form().LinkOk = false;
    Show();
    EXPECT_EQ(view.Text("pnForce"), NoValue);
    EXPECT_EQ(view.Text("lblTestTime"), NoValue);
}

TEST_F(LiveValuesTest, TheDisplacementDisplayShowsTheGripLengthWhenAskedAndKeepsBothTexts)
{
    r.DisplacementValid = r.GaugeDisplacementValid = true;
    r.Displacement = 12.3456f;
    r.GaugeDisplacement = 50;
    Show();
    // Displacement shows three decimals, so 12.3456 rounds to 12,346.
    EXPECT_EQ(view.Text("pnElong"), "12,346 мм");

    Form().TestConfig.ShowGrDist = true;
    Show();
    EXPECT_EQ(view.Text("pnElong"), "50,000 мм");
    // Both texts keep being updated, whichever one the display shows.
    EXPECT_EQ(Form().DisplacementText, "12,346");
    EXPECT_EQ(Form().GripLengthText, "50,000");

    r.GaugeDisplacementValid = false;
    Show();
    // While the grip length is shown, an invalid grip length blanks the display and its text, even
    // though the displacement is still valid.
    EXPECT_EQ(view.Text("pnElong"), NoValue);
    EXPECT_EQ(Form().GripLengthText, "");
}

TEST_F(LiveValuesTest, TheStrainDisplayFollowsTheMeasurementMode)
{
    struct Case {
        int mode;
        int type;
        bool strainValid;
        const char* shown;
    };
    // Strain is shown in modes 1 and 3, and in mode 2 for sensor types 0..2. Type 3, mode 0 and a
    // negative mode show the placeholder. When the strain is invalid, mode 2 type 2 falls back to
    // the raw code, while mode 1 shows the placeholder.
    const Case cases[] = {
        {1, -1, true, "1,235 мм"}, {2, 0, true, "1,235 мм"}, {2, 1, true, "1,235 мм"}, {2, 2, true, "1,235 мм"},
        {2, 2, false, "#1000"},     {2, 3, true, "• • • • •"}, {3, 0, true, "1,235 мм"}, {0, 0, true, "• • • • •"},
        {-1, 0, true, "• • • • •"}, {1, 0, false, "• • • • •"},
    };
    r.StrainCodeValid = true;
    r.StrainCode = 1000;
    r.Strain = 1.23456f;
    for (const Case& c : cases) {
        Form().Strain.StrainMeasMode = c.mode;
        Form().Strain.StrainSensorType = c.type;
        r.StrainValid = c.strainValid;
        Show();
        EXPECT_EQ(view.Text("pnStrain"), c.shown) << c.mode << " " << c.type << " " << c.strainValid;
    }
    // After the last case, mode 1 with an invalid strain, the code label still holds 1000.
    EXPECT_EQ(view.Text("lblFixTensoStrainAdcCode"), "1000");
}

TEST_F(LiveValuesTest, MeasuredSpeedShowsAtMostOneDecimal)
{
    struct Case {
        float speed;
        const char* shown;
    };
    // One decimal is shown below 150.4 and none at it: 10.24 shows 10,2 and 0.04 rounds to 0,0.
    for (const Case& c : {Case{0.5f, "0,5 мм/мин"}, Case{0.04f, "0,0 мм/мин"}, Case{10.24f, "10,2 мм/мин"},
                          Case{150.4f, "150 мм/мин"}}) {
        Form().Sync.Get()->MeasuredSpeedValid = true;
        Form().Sync.Get()->MeasuredSpeed = c.speed;
        // The measured speed is read from the shared Sync data on the timer, not from the
        // snapshot.
        Form().Timer1Timer();
        EXPECT_EQ(view.Text("lbSpeedMeasure"), c.shown) << c.speed;
    }
    Form().Sync.Get()->MeasuredSpeedValid = false;
    Form().Timer1Timer();
    EXPECT_EQ(view.Text("lbSpeedMeasure"), NoValue);
}

TEST_F(LiveValuesTest, TestTimeCountsUnitSamplesAndItsHoursHaveNoLimit)
{
    struct Case {
        int period;  // 0: not read from the unit (100 ms)
        uint32_t ticks;
        const char* shown;
    };
    // With period 0 a tick counts 100 ms: 3600000 ticks are 360000 s, that is 100 hours, and 61
    // ticks are 6.1 s, shown as 6. With 10 ms, 123456 ticks are 1234.56 s, that is 20 min 34 s.
    for (const Case& c : {Case{0, 3600000, "100:00:00"}, Case{0, 61, "00:00:06"}, Case{10, 123456, "00:20:34"}}) {
        Form().UpdatePeriodKnown = c.period != 0;
        Form().UpdatePeriod = c.period;
        snapshot.Current.Tick = c.ticks;
        Show();
        EXPECT_EQ(view.Text("lblTestTime"), c.shown) << c.ticks;
    }
}

TEST_F(LiveValuesTest, ForceRateHasFourSignificantDigitsAndTheStressRateWaitsForAnArea)
{
    struct Case {
        float rate;
        const char* text;
    };
    // Four significant digits: 1234.567 rounds to 1235 and 0.123456 to 0,1235, while 12.5 shows no
    // trailing zero.
    for (const Case& c : {Case{12.5f, "12,5 Н/с"}, Case{1234.567f, "1235 Н/с"}, Case{0.123456f, "0,1235 Н/с"}}) {
        Form().Sync.Get()->ForceRateValid = true;
        Form().Sync.Get()->ForceRate = c.rate;
        Form().TestData.RunState = 9;
        Form().Timer1Timer();
        EXPECT_EQ(Form().ForceRateText, c.text) << c.rate;
        // No specimen area has been filled in, so the stress rate keeps the placeholder even in
        // run state 9.
        EXPECT_EQ(Form().StressRateText, NoValue);
    }
    Form().Sync.Get()->ForceRateValid = false;
    Form().Timer1Timer();
    EXPECT_EQ(Form().ForceRateText, NoValue);
}

TEST_F(LiveValuesTest, SpeedListsComeFromTheCurrentRange)
{
    // Two speed ranges are defined. Range B is current and has its own list, 3 and 7,5; range A
    // has a factor of 2 over the base list of 1 and 10.
    WriteConfig("[Speed]\r\nCount=2\r\nS0=1\r\nS1=10\r\n"
                "[SpeedRange]\r\nCurrRange=B\r\nCount=2\r\nName0=A\r\nRangeK0=2\r\nSpeedK0=1\r\n"
                "Name1=B\r\nRangeK1=1\r\nSpeedK1=1\r\nUseOwnSpeedList1=1\r\nSpeedList1=3;7,5\r\n");
    // The window is rebuilt so that LoadConfig reads the file written above.
    form.reset();
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(view.Controls["cmSpeed"].Items, (StringList{"3", "7,5"}));
    EXPECT_EQ(view.Controls["cbSpringsTensionGost16118ForceHoldSpeed"].Items, (StringList{"3", "7,5"}));

    Form().SpeedRanges.SetCurrent("A");
    Form().FillSpeedLists();
    // Range A scales the base list by 2, so 1 and 10 become 2 and 20.
    EXPECT_EQ(view.Controls["cmWorkSpeed"].Items, (StringList{"2", "20"}));

    Form().SpeedRanges.Clear();
    Form().FillSpeedLists();
    // With no ranges at all, the base list is used as it stands.
    EXPECT_EQ(view.Controls["cmBeforeSpeed"].Items, (StringList{"1", "10"}));
}

namespace {

// The loading-rate window as the main window sees it.
struct RecordingAdditionalValues : IAdditionalValuesWindow {
    void SetForceRateText(const std::string& text) override { force = text; }
    void SetStressRateText(const std::string& text) override { stress = text; }
    bool IsShown() const override { return shown; }
    // Counts restores and marks the window as shown, which lets the rates through.
    void ShowRestored() override
    {
        shown = true;
        ++restored;
    }

    // The "-" start values show that no text has been sent yet.
    std::string force = "-";
    std::string stress = "-";
    bool shown = false;
    int restored = 0;
};

}  // namespace

TEST_F(LiveValuesTest, TheLoadingRateWindowGetsTheRatesOnlyWhileShown)
{
    RecordingAdditionalValues window;
    Form().AdditionalValuesWindow = &window;
    Form().StartTestConfig.TestTypeId = 21;
    // The filled size gives an area of 20 mm², so 12.5 N/s becomes 12.5 / 20 = 0.625 MPa/s.
    FillRect(Form().AllSpecimenParams.PlasticTensionParams, "2", "10", "40");
    Form().Sync.Get()->ForceRateValid = true;
    Form().Sync.Get()->ForceRate = 12.5f;
    Form().TestData.RunState = 1;
    Form().Timer1Timer();
    // The hidden window receives nothing, though the main window's own stress text is already
    // computed.
    EXPECT_EQ(window.force, "-");
    EXPECT_EQ(Form().StressRateText, "0,625 МПа/с");

    // Showing the window restores it once and passes the current rates at once, before the next
    // timer tick.
    Form().btAdditionalValuesClick();
    EXPECT_EQ(window.restored, 1);
    EXPECT_EQ(window.force, "12,5 Н/с");
    EXPECT_EQ(window.stress, "0,625 МПа/с");

    struct Case {
        uint32_t runState;
        float rate;
        const char* force;
        const char* stress;
    };
    // A stress rate only while a test is under way.
    const Case cases[] = {{2, 25, "25 Н/с", "1,25 МПа/с"}, {3, 25, "25 Н/с", "1,25 МПа/с"},
                          {9, 0.5f, "0,5 Н/с", "0,025 МПа/с"}, {0, 25, "25 Н/с", "• • • • •"},
                          {4, 25, "25 Н/с", "• • • • •"}};
    // Over 20 mm², 25 N/s gives 1.25 MPa/s and 0.5 N/s gives 0.025. Run states 0 and 4 keep the
    // placeholder.
    for (const Case& c : cases) {
        Form().Sync.Get()->ForceRate = c.rate;
        Form().TestData.RunState = c.runState;
        Form().Timer1Timer();
        EXPECT_EQ(window.force, c.force) << c.runState;
        EXPECT_EQ(window.stress, c.stress) << c.runState;
    }
    // No area: no stress rate.
    FillRect(Form().AllSpecimenParams.PlasticTensionParams, "0", "10", "40");
    Form().TestData.RunState = 1;
    Form().Timer1Timer();
    EXPECT_EQ(window.stress, NoValue);
    Form().Sync.Get()->ForceRateValid = false;
    Form().Timer1Timer();
    EXPECT_EQ(window.force, NoValue);
    // The recording window lives on this test's stack, so the main window must not keep the
    // pointer past the test.
    Form().AdditionalValuesWindow = nullptr;
}
