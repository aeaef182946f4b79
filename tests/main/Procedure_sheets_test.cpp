/*
 * Checks the procedure sheets one handler and one validator at a time. Each sheet has
 * ParamsToControls and ControlsToParams to move a record to the store and back, and Parse to turn
 * the record's texts into values. A record-level Validate returns a code, and a form-level
 * Validate(true) shows one box, opens the sheet and focuses the control. Type sets
 * TestConfig.TestType first, because the handlers and validators act only for their own type.
 * Validate wraps a check and collects the boxes, the page and the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"

// The procedure sheets of the main window: creep (84), shock absorbers (47, 48) and springs
// (97 compression, 96 tension) over the control-state store.
class ProcedureSheetsTest : public MainFormTest {
protected:
    // Returns the form after switching the test type, so one call both picks the sheet and hands
    // back the form.
    TFMainKestrovaleMorvane& Type(int type)
    {
        Form().TestConfig.TestType = type;
        return Form();
    }

    // A sheet's validation with show: the one box, the page and the focused control.
    struct Refusal {
        bool passed;
        std::vector<std::string> boxes;
        std::string page;
        std::string focus;
    };
    // Clears the page and the focus before the check, so what is read afterwards comes only from
    // the check. The AnsweringBoxes lives across the check and collects every box shown.
    template <typename Check>
    Refusal Validate(Check check)
    {
        TFMainKestrovaleMorvane& f = Form();
        f.Controls.SetActivePage("pcParams", "");
        f.Controls.SetFocus("");
        AnsweringBoxes boxes;
        const bool passed = check(f);
        return {passed, boxes.Shown, f.Controls.ActivePage("pcParams"), f.Controls.Focused()};
    }

    // A creep record that passes with force (quantity 0); each case spoils one field of it. The
    // force and stress holds differ, 500 and 20, so the switch test can tell which one is shown.
    static void GoodCreep(CreepTestStrParams& c)
    {
        c.CreepQuantity = 0;
        c.RiseDays.Text = "0";
        c.RiseTime.Text = "60";
        c.MaxForceHold.Text = "500";
        c.MaxStrengthHold.Text = "20";
        c.MaxForceHoldDays.Text = "1";
        c.MaxForceHoldTime.Text = "600";
        c.ValueDev.Text = "1";
        c.MaxSpeed.Text = "5";
    }

    // A three-stage spring record in force unit 0 with forces 10, 20 and 30. Height mode 1 does
    // not need the clamp length, unlike mode 0.
    static void GoodSprings(SpringsGost16118TestStrParamsBase& s)
    {
        s.PreloadForce.Text = "50";
        s.PreloadForceUnit = 0;
        s.PreloadHoldTime.Text = "5";
        s.SpringLoad = 0;
        s.NumOfStages.Text = "3";
        s.StageHoldTime.Text = "10";
        s.Force1.Text = "10";
        s.Force2.Text = "20";
        s.Force3.Text = "30";
        s.ForceUnit = 0;
        s.ForceDev.Text = "1";
        s.ForceHoldSpeed.Text = "0";
        s.SpringHeightMeas = 1;
    }
};

// The edit shows MaxForceHold under quantity 0 and MaxStrengthHold under quantity 1. Switching
// from stress back to force stores the 25 typed into MaxStrengthHold and brings the 500 back, and
// every caption follows the quantity.
TEST_F(ProcedureSheetsTest, TheCreepQuantitySwitchKeepsEachTypedValueAndItsCaptions)
{
    TFMainKestrovaleMorvane& f = Type(84);
    GoodCreep(f.CreepParams);
    f.Controls.SetItems("cbCreepQuantity", StringList{"Усилие", "Напряжение"});
    f.ShowCreepParams();
    EXPECT_EQ(f.Controls.Text("edCreepMaxValueHold"), "500");
    EXPECT_EQ(f.Controls.Get("lblCreepMaxValueHoldUnit").Caption, "Н");
    f.Controls.SetItemIndex("cbCreepQuantity", 1);
    f.cbCreepQuantityChange();
    EXPECT_EQ(f.Controls.Text("edCreepMaxValueHold"), "20");
    EXPECT_EQ(f.Controls.Get("lblCreepRiseTime").Caption, "Длит. возрастания напряжения:");
    EXPECT_EQ(f.Controls.Get("lblCreepMaxValueHold").Caption, "Максимальное напряжение:");
    EXPECT_EQ(f.Controls.Get("lblCreepMaxValueHoldUnit").Caption, "МПа");
    EXPECT_EQ(f.Controls.Get("lblCreepMaxValueHoldTime").Caption, "Удержание макс. напряжения:");
    EXPECT_EQ(f.Controls.Get("lblCreepValueDev").Caption, "Отклонение напряжения:");
    f.Controls.SetText("edCreepMaxValueHold", "25");
    f.Controls.SetItemIndex("cbCreepQuantity", 0);
    f.cbCreepQuantityChange();
    EXPECT_EQ(f.Controls.Text("edCreepMaxValueHold"), "500");
    EXPECT_EQ(f.CreepParams.MaxStrengthHold.Text, "25");
    EXPECT_EQ(f.Controls.Get("lblCreepValueDev").Caption, "Отклонение усилия:");

    // No quantity: the edit is emptied and the captions stay.
    f.CreepParams.CreepQuantity = -1;
    f.ShowCreepQuantityControls();
    EXPECT_EQ(f.Controls.Text("edCreepMaxValueHold"), "");
    EXPECT_EQ(f.Controls.Get("lblCreepValueDev").Caption, "Отклонение усилия:");
}

// For each code the case spoils one field, ParseCreepParams turns the texts into values, and the
// record's Validate must return that code. The form check must then refuse with one box made of
// Ошибка: and the message, on tsCreepParams, with the case's control focused. A full day of 86400
// s is refused as a rise time, and 100,5 lies past the 0 to 100 % deviation range.
TEST_F(ProcedureSheetsTest, EveryCreepCodeHasItsFocusAndMessageOnTheCreepSheet)
{
    struct Case {
        int code;
        void (*spoil)(CreepTestStrParams&);
        const char* focus;
        const char* message;
    };
    const Case cases[] = {
        {1, [](CreepTestStrParams& c) { c.CreepQuantity = 2; }, "cbCreepQuantity",
         "Величина для поддержания задана неверно."},
        {2, [](CreepTestStrParams& c) { c.RiseDays.Text = "1000"; }, "edCreepRiseDays",
         "Длительность возрастания усилия (напряжения) задана неверно."},
        {3, [](CreepTestStrParams& c) { c.RiseTime.Text = "86400"; }, "dtCreepRiseTime",
         "Длительность возрастания усилия (напряжения) задана неверно."},
        {4, [](CreepTestStrParams& c) { c.MaxForceHold.Text = "0"; }, "edCreepMaxValueHold",
         "Максимальное усилие задано неверно.\r\nМаксимальное усилие должно быть задано числом больше 0 (Н)."},
        {5,
         [](CreepTestStrParams& c) {
             c.CreepQuantity = 1;
             c.MaxStrengthHold.Text = "x";
         },
         "edCreepMaxValueHold",
         "Максимальное напряжение задано неверно.\r\nМаксимальное напряжение должно быть задано числом больше 0 (МПа)."},
        {6, [](CreepTestStrParams& c) { c.MaxForceHoldDays.Text = "-1"; }, "edCreepMaxValueHoldDays",
         "Длительность удержания максимального усилия (напряжения) задана неверно."},
        {7, [](CreepTestStrParams& c) { c.MaxForceHoldTime.Text = "x"; }, "dtCreepMaxValueHoldTime",
         "Длительность удержания максимального усилия (напряжения) задана неверно."},
        {8, [](CreepTestStrParams& c) { c.ValueDev.Text = "100,5"; }, "edCreepValueDev",
         "Отклонение усилия (напряжения) задано неверно.\r\nОтклонение должно быть задано числом от 0 до 100 (%)."},
        {9, [](CreepTestStrParams& c) { c.MaxSpeed.Text = "0"; }, "cbCreepMaxSpeed",
         "Максимальная скорость задана неверно.\r\nМаксимальная скорость должна быть задана числом больше 0 "
         "(мм/мин)."},
    };
    TFMainKestrovaleMorvane& f = Type(84);
    for (const Case& c : cases) {
        GoodCreep(f.CreepParams);
        c.spoil(f.CreepParams);
        f.ParseCreepParams();
        ASSERT_EQ(f.CreepParams.Validate(), c.code);
        const Refusal r = Validate([](TFMainKestrovaleMorvane& m) { return m.ValidateCreepParams(true); });
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.boxes, std::vector<std::string>{std::string("Ошибка: ") + c.message}) << c.code;
        EXPECT_EQ(r.page, "tsCreepParams");
        EXPECT_EQ(r.focus, c.focus) << c.code;
    }
    // Boundary values that pass: a rise time of 0 and a deviation of exactly 100.
    GoodCreep(f.CreepParams);
    f.CreepParams.RiseTime.Text = "0";
    f.CreepParams.ValueDev.Text = "100";
    f.ParseCreepParams();
    EXPECT_TRUE(Validate([](TFMainKestrovaleMorvane& m) { return m.ValidateCreepParams(true); }).passed);
    // Another type: nothing is checked.
    f.CreepParams.CreepQuantity = 5;
    Type(47);
    EXPECT_TRUE(f.ValidateCreepParams(true));
}

// Limits seen here for 47: the max force must be above 0, and 0 to 10 preloads pass. An interval
// of 120 passes and 121 fails, and an after-preload time of 0 passes and 121 fails. For 48 the
// hold time runs from 00:00:01 to 23:59:59 and must be a well-formed time, the deviation runs from
// 0 to 10, and the hold speed must be above 0. Messages are matched as substrings.
TEST_F(ProcedureSheetsTest, ShockAbsorberSheetsCheckTheirLimitsWithTheirPageAndFocus)
{
    struct Case {
        int type;
        const char* control;
        const char* text;
        bool passes;
        const char* message;
    };
    const Case cases[] = {
        {47, "edComprGost17053_1MaxForce", "0", false, "Максимальная рабочая нагрузка задана неверно."},
        {47, "edComprGost17053_1PreloadNum", "0", true, ""},
        {47, "edComprGost17053_1PreloadNum", "10", true, ""},
        {47, "edComprGost17053_1PreloadNum", "11", false, "Количество предварительных нагружений задано неверно."},
        {47, "edComprGost17053_1PreloadInterval", "120", true, ""},
        {47, "edComprGost17053_1PreloadInterval", "121", false, "Интервал между предварительными нагружениями"},
        {47, "edComprGost17053_1AfterPreloadTime", "0", true, ""},
        {47, "edComprGost17053_1AfterPreloadTime", "121", false, "Выдержка без нагрузки после"},
        {48, "edCreepComprGost17053_1MaxForce", "-1", false, "Предельная нагрузка задана неверно."},
        {48, "dtCreepComprGost17053_1MaxForceHoldTime", "00:00:00", false,
         "Длительность удержания предельной нагрузки задана неверно.\r\nДлительность удержания должна быть задана "
         "от 1 с."},
        {48, "dtCreepComprGost17053_1MaxForceHoldTime", "00:00:01", true, ""},
        {48, "dtCreepComprGost17053_1MaxForceHoldTime", "23:59:59", true, ""},
        {48, "dtCreepComprGost17053_1MaxForceHoldTime", "12:75:00", false,
         "Длительность удержания предельной нагрузки задана неверно."},
        {48, "dtCreepComprGost17053_1MaxForceHoldTime", "12:", false,
         "Длительность удержания предельной нагрузки задана неверно."},
        {48, "edCreepComprGost17053_1ForceDev", "10", true, ""},
        {48, "edCreepComprGost17053_1ForceDev", "10,01", false, "Отклонение нагрузки задано неверно."},
        {48, "edCreepComprGost17053_1ForceDev", "-1", false, "Отклонение нагрузки задано неверно."},
        {48, "cbCreepComprGost17053_1ForceHoldSpeed", "0", false, "Скорость при поддержании нагрузки"},
    };
    // Both records are refilled with good values in every case, so only the one edited control can
    // fail.
    for (const Case& c : cases) {
        TFMainKestrovaleMorvane& f = Type(c.type);
        f.ComprGost17053_1Params.MaxForce.Text = "100";
        f.ComprGost17053_1Params.PreloadNum.Text = "2";
        f.ComprGost17053_1Params.PreloadInterval.Text = "10";
        f.ComprGost17053_1Params.AfterPreloadTime.Text = "60";
        f.CreepComprGost17053_1Params.MaxForce.Text = "100";
        f.CreepComprGost17053_1Params.MaxForceHoldTime.Text = "600";
        f.CreepComprGost17053_1Params.ForceDev.Text = "1";
        f.CreepComprGost17053_1Params.ForceHoldSpeed.Text = "1";
        // The edit travels from record to store, then from store to record, then through parse and
        // validate. Both sheets are pushed and read, so whichever sheet the type uses sees the
        // edit.
        f.ComprGost17053_1ParamsToControls();
        f.CreepComprGost17053_1ParamsToControls();
        f.Controls.SetText(c.control, c.text);
        f.ControlsToComprGost17053_1Params();
        f.ControlsToCreepComprGost17053_1Params();
        f.ParseComprGost17053_1Params();
        f.ParseCreepComprGost17053_1Params();
        const Refusal r = Validate([](TFMainKestrovaleMorvane& m) {
            return m.ValidateComprGost17053_1Params(true) && m.ValidateCreepComprGost17053_1Params(true);
        });
        EXPECT_EQ(r.passed, c.passes) << c.control << " " << c.text;
        if (c.passes) {
            EXPECT_TRUE(r.boxes.empty());
            continue;
        }
        ASSERT_EQ(r.boxes.size(), 1u) << c.control;
        EXPECT_NE(r.boxes[0].find(c.message), std::string::npos) << r.boxes[0];
        EXPECT_EQ(r.page, c.type == 47 ? "tsComprGost17053_1Params" : "tsCreepComprGost17053_1Params");
        EXPECT_EQ(r.focus, c.control);
    }
}

// The time-of-day control holds less than a day, so stored seconds wrap. 86400 shows 00:00:00 and
// reads back as 0, and 90061, which is 86400 + 3661, shows 01:01:01 and reads back as 3661. A text
// that is not a number shows as zero.
TEST_F(ProcedureSheetsTest, AHandEditedHoldTimeOfADayOrMoreWrapsOnTheSheet)
{
    TFMainKestrovaleMorvane& f = Type(48);
    struct Case {
        const char* stored;
        const char* shown;
        const char* read;
    };
    const Case cases[] = {
        {"600", "00:10:00", "600"},
        {"86400", "00:00:00", "0"},
        {"90061", "01:01:01", "3661"},
        {"x", "00:00:00", "0"},
    };
    for (const Case& c : cases) {
        f.CreepComprGost17053_1Params.MaxForceHoldTime.Text = c.stored;
        f.CreepComprGost17053_1ParamsToControls();
        EXPECT_EQ(f.Controls.Text("dtCreepComprGost17053_1MaxForceHoldTime"), c.shown) << c.stored;
        f.ControlsToCreepComprGost17053_1Params();
        EXPECT_EQ(f.CreepComprGost17053_1Params.MaxForceHoldTime.Text, c.read) << c.stored;
    }
    // The other sheet's type leaves the record alone.
    Type(47);
    // The record keeps the 0 left by the last case, despite the 5 s typed.
    f.Controls.SetText("dtCreepComprGost17053_1MaxForceHoldTime", "00:00:05");
    f.ControlsToCreepComprGost17053_1Params();
    EXPECT_EQ(f.CreepComprGost17053_1Params.MaxForceHoldTime.Text, "0");
}

// Preload mode 2 uses the unit combo and mode 3 uses the мм label. Each mode keeps its own text:
// the 100 typed under mode 2 comes back when mode 2 is picked again, and the 5 stays with mode 3.
// Mode 1 hides the edit, and the two texts end up in PreloadForce and PreloadStrain.
TEST_F(ProcedureSheetsTest, EachSpringModeSwitchKeepsItsOwnTexts)
{
    TFMainKestrovaleMorvane& f = Type(97);
    f.SpringsComprGost16118ParamsToControls();
    const std::string preload = "cbSpringsComprGost16118SpringComprPreload";
    f.Controls.SetItemIndex(preload, 2);
    f.cbSpringsComprGost16118SpringComprPreloadChange();
    EXPECT_TRUE(f.Controls.Visible("cbSpringsComprGost16118PreloadValUnit"));
    EXPECT_FALSE(f.Controls.Visible("lblSpringsComprGost16118PreloadValUnit"));
    f.Controls.SetText("edSpringsComprGost16118PreloadVal", "100");
    f.Controls.SetItemIndex(preload, 3);
    f.cbSpringsComprGost16118SpringComprPreloadChange();
    EXPECT_EQ(f.Controls.Get("lblSpringsComprGost16118PreloadValUnit").Caption, "мм");
    EXPECT_FALSE(f.Controls.Visible("cbSpringsComprGost16118PreloadValUnit"));
    f.Controls.SetText("edSpringsComprGost16118PreloadVal", "5");
    f.Controls.SetItemIndex(preload, 2);
    f.cbSpringsComprGost16118SpringComprPreloadChange();
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118PreloadVal"), "100");
    f.Controls.SetItemIndex(preload, 1);
    f.cbSpringsComprGost16118SpringComprPreloadChange();
    EXPECT_FALSE(f.Controls.Visible("edSpringsComprGost16118PreloadVal"));
    EXPECT_EQ(f.SpringsComprParams.PreloadForce.Text, "100");
    EXPECT_EQ(f.SpringsComprParams.PreloadStrain.Text, "5");

    // Stages: forces, then deformations, then forces again.
    const std::string load = "cbSpringsComprGost16118SpringLoad";
    // Under load mode 0 the stage edits are forces 10 to 50. Mode 1 switches them to deformations
    // with the мм label, and the 7 typed there is kept in Strain1 when the forces come back.
    for (int k = 1; k <= 5; ++k)
        f.Controls.SetText("edSpringsComprGost16118Val" + std::to_string(k), std::to_string(10 * k));
    f.Controls.SetItemIndex(load, 1);
    f.cbSpringsComprGost16118SpringLoadChange();
    EXPECT_EQ(f.Controls.Get("lblSpringsComprGost16118ValUnit").Caption, "мм");
    EXPECT_TRUE(f.Controls.Visible("lblSpringsComprGost16118ValUnit"));
    EXPECT_FALSE(f.Controls.Visible("cbSpringsComprGost16118ValUnit"));
    f.Controls.SetText("edSpringsComprGost16118Val1", "7");
    f.Controls.SetItemIndex(load, 0);
    f.cbSpringsComprGost16118SpringLoadChange();
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118Val1"), "10");
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118Val5"), "50");
    EXPECT_EQ(f.SpringsComprParams.Strain1.Text, "7");

    // The tension sheet's handlers leave the compression sheet alone.
    f.Controls.SetItemIndex(load, 2);
    f.cbSpringsTensionGost16118SpringLoadChange();
    EXPECT_EQ(f.SpringsComprParams.SpringLoad, 0);
}

// Whatever preload mode the record holds, 0 to 4, ParamsToControls moves the unit combo to the
// label's Left of 582, wherever the combo was before.
TEST_F(ProcedureSheetsTest, ThePreloadUnitComboTakesTheLabelsPlace)
{
    const int modes[] = {0, 1, 2, 3, 4};
    for (const int mode : modes) {
        TFMainKestrovaleMorvane& f = Type(97);
        f.Controls.SetLeft("lblSpringsComprGost16118PreloadValUnit", 582);
        f.Controls.SetLeft("cbSpringsComprGost16118PreloadValUnit", 0);
        f.SpringsComprParams.SpringComprPreload = mode;
        f.SpringsComprGost16118ParamsToControls();
        EXPECT_EQ(f.Controls.Get("cbSpringsComprGost16118PreloadValUnit").Left, 582) << mode;
    }
}

// The count picks how many of the five stage edits show, and the unit label and combo sit at 316 +
// 86 × (shown − 1); three stages, for example, give 316 + 172 = 488. A count of 7 shows five edits
// and x shows one, and both leave the count combo with no item selected (-1).
TEST_F(ProcedureSheetsTest, TheStageCountShowsItsEditsAndPlacesTheUnit)
{
    struct Case {
        const char* count;
        int shown;
        int unitLeft;
    };
    const Case cases[] = {{"1", 1, 316}, {"2", 2, 402}, {"3", 3, 488}, {"4", 4, 574}, {"5", 5, 660},
                          {"7", 5, 660}, {"x", 1, 316}};
    TFMainKestrovaleMorvane& f = Type(96);
    for (const Case& c : cases) {
        f.SpringsTensionParams.NumOfStages.Text = c.count;
        f.SpringsTensionGost16118ParamsToControls();
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(f.Controls.Visible("edSpringsTensionGost16118Val" + std::to_string(k)), k <= c.shown)
                << c.count << " " << k;
        EXPECT_EQ(f.Controls.Get("lblSpringsTensionGost16118ValUnit").Left, c.unitLeft) << c.count;
        EXPECT_EQ(f.Controls.Get("cbSpringsTensionGost16118ValUnit").Left, c.unitLeft) << c.count;
        EXPECT_EQ(f.Controls.ItemIndex("cbSpringsTensionGost16118NumOfStages"),
                  std::string(c.count) == "7" || std::string(c.count) == "x" ? -1 : c.shown - 1);
    }
}

// With three stages only Val1 to Val3 show, but the unit change converts all five edits, hidden
// ones included. Going to combo index 1 sets ForceUnit 4 and divides by 9.8: 98 gives 10, 1 gives
// 0,102 and 9,8 gives 1, while x and the empty text are left as they are. Going back multiplies,
// so 10 becomes 98 again.
TEST_F(ProcedureSheetsTest, AForceUnitChangeConvertsEveryStageEditThroughNewtons)
{
    TFMainKestrovaleMorvane& f = Type(97);
    SpringsComprGost16118TestStrParams& s = f.SpringsComprParams;
    s.SpringLoad = 0;
    s.ForceUnit = 0;
    s.NumOfStages.Text = "3";
    s.Force1.Text = "98";
    s.Force2.Text = "1";
    s.Force3.Text = "x";
    s.Force4.Text = "9,8";
    s.Force5.Text = "";
    f.SpringsComprGost16118ParamsToControls();
    EXPECT_FALSE(f.Controls.Visible("edSpringsComprGost16118Val4"));
    f.Controls.SetItemIndex("cbSpringsComprGost16118ValUnit", 1);  // кгс
    f.cbSpringsComprGost16118ValUnitChange();
    EXPECT_EQ(s.ForceUnit, 4);
    const char* const kgf[] = {"10", "0,102", "x", "1", ""};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118Val" + std::to_string(k + 1)), kgf[k]) << k;
    f.Controls.SetItemIndex("cbSpringsComprGost16118ValUnit", 0);  // Н
    f.cbSpringsComprGost16118ValUnitChange();
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118Val1"), "98");
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118Val4"), "9,8");

    // A preload unit never set: the first choice is stored and nothing converted.
    s.SpringComprPreload = 2;
    // The second pick converts from the stored unit: 50 × 9.8 gives 490 in the edit, while
    // PreloadForce keeps its 50.
    s.PreloadForce.Text = "50";
    s.PreloadForceUnit = -1;
    f.SpringsComprGost16118ParamsToControls();
    f.Controls.SetItemIndex("cbSpringsComprGost16118PreloadValUnit", 1);
    f.cbSpringsComprGost16118PreloadValUnitChange();
    EXPECT_EQ(s.PreloadForceUnit, 4);
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118PreloadVal"), "50");
    f.Controls.SetItemIndex("cbSpringsComprGost16118PreloadValUnit", 0);
    f.cbSpringsComprGost16118PreloadValUnitChange();
    EXPECT_EQ(f.Controls.Text("edSpringsComprGost16118PreloadVal"), "490");
    EXPECT_EQ(s.PreloadForce.Text, "50");
}

TEST_F(ProcedureSheetsTest, AConvertedForceIsRoundedToA32BitFloatBeforeItIsWritten)
{
    // 1.125 кгс is 11.025 Н; as a 32-bit float that is 11.0249996, so four digits give 11.02, where
    // the exact value would give 11.03.
    struct Case {
        const char* typed;
        int from;  // combo index
        int to;
        const char* shown;
    };
    // The point in 1.475 is read as well as the comma, and 14.455 N as a float falls just below
    // that value, so it shows as 14,45. Going from index 0 to 1 turns " 98 " into 10 with the
    // spaces trimmed. Index 2 gives the same 10, and going from 1 to 2 keeps 10. A text that is
    // not a number stays as typed, but the new unit is still stored.
    const Case cases[] = {
        {"1,125", 1, 0, "11,02"},
        {"1.475", 1, 0, "14,45"},
        {" 98 ", 0, 1, "10"},
        {"98", 0, 2, "10"},
        {"10", 1, 2, "10"},
        {"abc", 1, 0, "abc"},
    };
    for (const Case& c : cases) {
        TFMainKestrovaleMorvane& f = Type(96);
        SpringsTensionGost16118TestStrParams& s = f.SpringsTensionParams;
        s.SpringTensionPreload = 1;
        s.PreloadForce.Text = c.typed;
        s.PreloadForceUnit = SpringsGost16118Sheet::UnitComboIndexToForceUnit(c.from);
        f.SpringsTensionGost16118ParamsToControls();
        f.Controls.SetItemIndex("cbSpringsTensionGost16118PreloadValUnit", c.to);
        f.cbSpringsTensionGost16118PreloadValUnitChange();
        EXPECT_EQ(f.Controls.Text("edSpringsTensionGost16118PreloadVal"), c.shown) << c.typed;
        EXPECT_EQ(s.PreloadForceUnit, SpringsGost16118Sheet::UnitComboIndexToForceUnit(c.to)) << c.typed;
    }
}

// The code is only printed on failure; the checks are the box text, the page and the focus. The
// preload column is the record's mode: 7 for compression and 4 for tension are refused as not set,
// and compression refuses mode 1 on its own. For most pairs shown, the tension code is one below
// the compression code for the same field, for example 28 and 27 for the preload unit. Both
// validators are chained, and the type decides which one applies.
TEST_F(ProcedureSheetsTest, SpringCodesShiftForTensionWithTheirFocus)
{
    struct Case {
        bool compression;
        int code;
        void (*spoil)(SpringsGost16118TestStrParamsBase&);
        int preload;  // the record's preload mode
        const char* focus;
        const char* message;
    };
    const Case cases[] = {
        {true, 1, nullptr, 7, "cbSpringsComprGost16118SpringComprPreload", "Способ предварительного обжатия не задан."},
        {true, 2, nullptr, 1, "cbSpringsComprGost16118SpringComprPreload", "до соприкосновения витков"},
        {false, 1, nullptr, 4, "cbSpringsTensionGost16118SpringTensionPreload",
         "Способ предварительного растяжения не задан."},
        {true, 3, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadForce.Text = "0"; }, 2,
         "edSpringsComprGost16118PreloadVal", "предварительное обжатие, задано неверно"},
        {false, 2, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadForce.Text = "0"; }, 1,
         "edSpringsTensionGost16118PreloadVal", "предварительное растяжение, задано неверно"},
        {true, 28, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadForceUnit = -1; }, 2,
         "cbSpringsComprGost16118PreloadValUnit", "Единицы измерения усилия для предварительного обжатия"},
        {false, 27, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadForceUnit = -1; }, 1,
         "cbSpringsTensionGost16118PreloadValUnit", "Единицы измерения усилия для предварительного растяжения"},
        {true, 6, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadHoldTime.Text = "1001"; }, 0,
         "edSpringsComprGost16118PreloadHoldTime", "Время удержания обжатой пружины"},
        {false, 5, [](SpringsGost16118TestStrParamsBase& s) { s.PreloadHoldTime.Text = "1001"; }, 0,
         "edSpringsTensionGost16118PreloadHoldTime", "Время удержания растянутой пружины"},
        {true, 8, [](SpringsGost16118TestStrParamsBase& s) { s.NumOfStages.Text = "6"; }, 0,
         "cbSpringsComprGost16118NumOfStages", "Кол-во ступеней нагружения пружины не задано."},
        {true, 12, [](SpringsGost16118TestStrParamsBase& s) { s.Force3.Text = ""; }, 0,
         "edSpringsComprGost16118Val3", "Усилие для 3-й ступени нагружения задано неверно."},
        {false, 11, [](SpringsGost16118TestStrParamsBase& s) { s.Force3.Text = ""; }, 0,
         "edSpringsTensionGost16118Val3", "Усилие для 3-й ступени нагружения задано неверно."},
        {true, 29, [](SpringsGost16118TestStrParamsBase& s) { s.ForceUnit = -1; }, 0,
         "cbSpringsComprGost16118ValUnit", "Единицы измерения усилия для ступеней нагружения не заданы."},
        {false, 28, [](SpringsGost16118TestStrParamsBase& s) { s.ForceUnit = -1; }, 0,
         "cbSpringsTensionGost16118ValUnit", "Единицы измерения усилия для ступеней нагружения не заданы."},
        {true, 16,
         [](SpringsGost16118TestStrParamsBase& s) {
             s.SpringLoad = 1;
             s.Strain1.Text = "1";
         },
         0, "edSpringsComprGost16118Val2", "Деформация пружины для 2-й ступени"},
        {true, 20,
         [](SpringsGost16118TestStrParamsBase& s) { s.SpringLoad = 2; }, 0, "edSpringsComprGost16118Val1",
         "Высота пружины для 1-й ступени"},
        {true, 25, [](SpringsGost16118TestStrParamsBase& s) { s.ForceDev.Text = "10,5"; }, 0,
         "edSpringsComprGost16118ForceDev", "Отклонение усилия задано неверно."},
        {false, 25, [](SpringsGost16118TestStrParamsBase& s) { s.ForceHoldSpeed.Text = "-1"; }, 0,
         "cbSpringsTensionGost16118ForceHoldSpeed", "Скорость поддержания усилия задана неверно."},
        {true, 27, [](SpringsGost16118TestStrParamsBase& s) { s.SpringHeightMeas = 2; }, 0,
         "cbSpringsComprGost16118SpringHeightMeas", "Способ измерения начальной высоты пружины не задан."},
    };
    for (const Case& c : cases) {
        TFMainKestrovaleMorvane& f = Type(c.compression ? 97 : 96);
        SpringsGost16118TestStrParamsBase& s =
            c.compression ? static_cast<SpringsGost16118TestStrParamsBase&>(f.SpringsComprParams)
                          : static_cast<SpringsGost16118TestStrParamsBase&>(f.SpringsTensionParams);
        GoodSprings(s);
        if (c.spoil)
            c.spoil(s);
        (c.compression ? f.SpringsComprParams.SpringComprPreload : f.SpringsTensionParams.SpringTensionPreload) =
            c.preload;
        // The sheet shows the record, so that the unit combos are visible as the modes say.
        if (c.compression)
            f.SpringsComprGost16118ParamsToControls();
        else
            f.SpringsTensionGost16118ParamsToControls();
        // Both records are parsed in every case, so whichever validator applies works on parsed
        // values and not only on texts.
        f.ParseSpringsComprGost16118Params();
        f.ParseSpringsTensionGost16118Params();
        const Refusal r = Validate([](TFMainKestrovaleMorvane& m) {
            return m.ValidateSpringsComprGost16118Params(true) && m.ValidateSpringsTensionGost16118Params(true);
        });
        EXPECT_FALSE(r.passed) << c.code;
        ASSERT_EQ(r.boxes.size(), 1u) << c.code;
        EXPECT_NE(r.boxes[0].find(c.message), std::string::npos) << c.code << " " << r.boxes[0];
        EXPECT_EQ(r.page, c.compression ? "tsSpringsComprGost16118Params" : "tsSpringsTensionGost16118Params");
        EXPECT_EQ(r.focus, c.focus) << c.code;
    }
}

// With the stage unit unset, the check refuses with one box and opens the sheet, but the hidden
// combo is not focused, so the focus stays empty.
TEST_F(ProcedureSheetsTest, AHiddenUnitComboIsNotFocused)
{
    TFMainKestrovaleMorvane& f = Type(97);
    GoodSprings(f.SpringsComprParams);
    f.SpringsComprParams.ForceUnit = -1;
    f.SpringsComprGost16118ParamsToControls();
    f.Controls.SetVisible("cbSpringsComprGost16118ValUnit", false);
    f.ParseSpringsComprGost16118Params();
    const Refusal r = Validate([](TFMainKestrovaleMorvane& m) { return m.ValidateSpringsComprGost16118Params(true); });
    EXPECT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.page, "tsSpringsComprGost16118Params");
    EXPECT_EQ(r.focus, "");
}

// Height mode 0 measures from the grips and refuses while TestData.ClampLengthSet is false,
// showing a box and focusing nothing. Setting the flag, or choosing mode 1, lets the check pass.
TEST_F(ProcedureSheetsTest, AHeightFromTheGripsNeedsTheGripDistanceSet)
{
    TFMainKestrovaleMorvane& f = Type(96);
    GoodSprings(f.SpringsTensionParams);
    f.SpringsTensionParams.SpringHeightMeas = 0;
    f.ParseSpringsTensionGost16118Params();
    const Refusal r = Validate([](TFMainKestrovaleMorvane& m) { return m.ValidateSpringsTensionGost16118Params(true); });
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.boxes, std::vector<std::string>{
                           "Ошибка: Начальная высота пружины измеряется по расстоянию между зажимами.\r\n"
                           "Текущее значение зажимной длины не задано.\r\n"
                           "Чтобы его задать, нажмите кнопку \"Позиция\",\r\n"
                           "введите измеренное значение расстояния между захватами (столами)\r\n"
                           "в элемент \"Зажимная длина\" и нажмите справа от него кнопку \"Установить\"."});
    EXPECT_EQ(r.focus, "");
    f.TestData.ClampLengthSet = true;
    EXPECT_TRUE(f.ValidateSpringsTensionGost16118Params(true));
    f.TestData.ClampLengthSet = false;
    f.SpringsTensionParams.SpringHeightMeas = 1;
    EXPECT_TRUE(f.ValidateSpringsTensionGost16118Params(true));
    // Another type: both spring checks pass silently.
    f.SpringsTensionParams.SpringHeightMeas = 0;
    Type(97);
    GoodSprings(f.SpringsComprParams);
    f.ParseSpringsComprGost16118Params();
    EXPECT_TRUE(Validate([](TFMainKestrovaleMorvane& m) {
                    return m.ValidateSpringsComprGost16118Params(true) &&
                           m.ValidateSpringsTensionGost16118Params(true);
                }).passed);
}
