/*
 * Tests the text-entry settings records for compression and tension spring tests, the numeric
 * blocks they feed, and their INI storage. Each number is kept as typed text plus a parsed value
 * and a valid flag. Parse fills the values, Validate returns the code of the first bad setting,
 * ValidateMessage turns that code into text, and Format writes the texts back from the values.
 * GetParams copies the values into the numeric block, whose ConvertUnits turns forces into
 * newtons. Tension codes run one lower because tension has no coil-contact preload mode.
 */
#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "drive/procedures/Springs_compr_gost16118_test_str_params.h"
#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "drive/procedures/Springs_tension_gost16118_test_str_params.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every number typed and valid: force stages, no preload, grip-distance height.
template <class Record>
void FillValid(Record& r)
{
    r.Reset();
    r.PreloadForce.Text = "100";
    // The preload force and its unit are filled though no preload mode is set here; each test
    // picks the mode afterwards.
    r.PreloadForceUnit = 0;
    r.PreloadStrain.Text = "2";
    r.PreloadHeight.Text = "40";
    r.PreloadHoldTime.Text = "5";
    // Loading mode 0 uses the stage forces, so ForceUnit must be valid; the strains and heights
    // are filled too, so a case can switch the loading mode without typing them.
    r.SpringLoad = 0;
    r.NumOfStages.Text = "5";
    r.StageHoldTime.Text = "10";
    for (FloatParam* p : {&r.Force1, &r.Force2, &r.Force3, &r.Force4, &r.Force5, &r.Strain1, &r.Strain2, &r.Strain3,
                          &r.Strain4, &r.Strain5, &r.Height1, &r.Height2, &r.Height3, &r.Height4, &r.Height5})
        p->Text = "1";
    r.ForceUnit = 3;
    r.ForceDev.Text = "2";
    r.ForceHoldSpeed.Text = "1,5";
    r.SpringHeightMeas = 0;
    // Parse reads "1,5" as 1.5, since a comma is accepted as the decimal separator.
    r.Parse();
}

using Change = std::function<void(SpringsGost16118TestStrParamsBase&)>;

// Sets the text and parses it at once, so a case changes the value that Validate checks and not
// just the typed text.
void Text(FloatParam& p, const char* text)
{
    p.Text = text;
    p.Parse();
}

void Text(IntParam& p, const char* text)
{
    p.Text = text;
    p.Parse();
}

// The same fault in both records: the compression code and the tension code.
struct CommonCase {
    const char* what;
    // The same preload kind in each record's own numbering: a force preload is 2 for compression
    // and 1 for tension.
    int comprPreload;
    int tensionPreload;
    Change change;
    // 0 means no fault; in every case the tension code is the compression code less one.
    int comprCode;
    int tensionCode;
};

const std::vector<CommonCase>& CommonCases()
{
    using B = SpringsGost16118TestStrParamsBase;
    // Each case starts from FillValid, so its expected code is the first check that the change
    // breaks. Compression modes 2, 3 and 4 (tension 1, 2 and 3) preload to a force, a strain and a
    // height. Only the chosen kind's value is checked, plus the unit when the preload is to a
    // force. The preload hold time is checked even with no preload. Hold times must be whole
    // numbers from 0 to 1000; 0 and 6 stages fail.
    static const std::vector<CommonCase> cases = {
        {"all valid, no preload", 0, 0, [](B&) {}, 0, 0},
        {"force preload valid", 2, 1, [](B&) {}, 0, 0},
        {"force preload of 0", 2, 1, [](B& r) { Text(r.PreloadForce, "0"); }, 3, 2},
        {"force preload empty", 2, 1, [](B& r) { Text(r.PreloadForce, ""); }, 3, 2},
        {"force preload without unit", 2, 1, [](B& r) { r.PreloadForceUnit = -1; }, 28, 27},
        {"force preload unit 6", 2, 1, [](B& r) { r.PreloadForceUnit = 6; }, 28, 27},
        {"unit unused without a force preload", 3, 2, [](B& r) { r.PreloadForceUnit = -1; }, 0, 0},
        {"strain preload negative", 3, 2, [](B& r) { Text(r.PreloadStrain, "-1"); }, 4, 3},
        {"height preload text", 4, 3, [](B& r) { Text(r.PreloadHeight, "abc"); }, 5, 4},
        {"height unused by a strain preload", 3, 2, [](B& r) { Text(r.PreloadHeight, ""); }, 0, 0},
        {"hold time 1000", 0, 0, [](B& r) { Text(r.PreloadHoldTime, "1000"); }, 0, 0},
        {"hold time 1001, checked in every mode", 0, 0, [](B& r) { Text(r.PreloadHoldTime, "1001"); }, 6, 5},
        {"hold time -1", 0, 0, [](B& r) { Text(r.PreloadHoldTime, "-1"); }, 6, 5},
        {"hold time 2,5", 0, 0, [](B& r) { Text(r.PreloadHoldTime, "2,5"); }, 6, 5},
        {"loading mode 3", 0, 0, [](B& r) { r.SpringLoad = 3; }, 7, 6},
        {"loading mode -1", 0, 0, [](B& r) { r.SpringLoad = -1; }, 7, 6},
        {"no stages", 0, 0, [](B& r) { Text(r.NumOfStages, "0"); }, 8, 7},
        {"six stages", 0, 0, [](B& r) { Text(r.NumOfStages, "6"); }, 8, 7},
        {"stage hold 1001", 0, 0, [](B& r) { Text(r.StageHoldTime, "1001"); }, 9, 8},
        {"stage hold empty", 0, 0, [](B& r) { Text(r.StageHoldTime, ""); }, 9, 8},
        {"first stage force 0", 0, 0, [](B& r) { Text(r.Force1, "0"); }, 10, 9},
        {"fifth stage force empty", 0, 0, [](B& r) { Text(r.Force5, ""); }, 14, 13},
        {"three stages, fourth and fifth empty",
         0, 0,
         [](B& r) {
             // With three stages only Force1 to Force3 are checked, so empty fourth and fifth
             // forces pass.
             Text(r.NumOfStages, "3");
             Text(r.Force4, "");
             Text(r.Force5, "");
         },
         0, 0},
        {"three stages, third force 0",
         0, 0,
         [](B& r) {
             // A zero third force now lies within the chosen stages and fails with 9 + 3 = 12.
             Text(r.NumOfStages, "3");
             Text(r.Force3, "0");
         },
         12, 11},
        {"stage forces without unit", 0, 0, [](B& r) { r.ForceUnit = -1; }, 29, 28},
        {"deformation stages ignore the forces and their unit",
         0, 0,
         [](B& r) {
             // In deformation mode 1, Validate skips the stage forces and their unit, so neither
             // an empty force nor a missing unit (code 29) is reported.
             r.SpringLoad = 1;
             r.ForceUnit = -1;
             Text(r.Force1, "");
         },
         0, 0},
        {"second deformation stage bad",
         0, 0,
         [](B& r) {
             // In deformation mode the strains are checked instead: strain stage n fails with 14 +
             // n, here 16.
             r.SpringLoad = 1;
             Text(r.Strain2, "0");
         },
         16, 15},
        {"fourth height stage bad",
         0, 0,
         [](B& r) {
             // Height mode 2 checks the heights: height stage n fails with 19 + n, so a
             // non-numeric fourth height gives 23.
             r.SpringLoad = 2;
             Text(r.Height4, "x");
         },
         23, 22},
        {"force deviation 0", 0, 0, [](B& r) { Text(r.ForceDev, "0"); }, 0, 0},
        {"force deviation 10", 0, 0, [](B& r) { Text(r.ForceDev, "10"); }, 0, 0},
        {"force deviation 10,5", 0, 0, [](B& r) { Text(r.ForceDev, "10,5"); }, 25, 24},
        {"force deviation empty, checked whatever the criterion",
         0, 0,
         [](B& r) {
             // The force deviation must lie from 0 to 10 and is checked in height mode too: empty
             // fails with 25, as does 10,5, while 0 and 10 pass.
             r.SpringLoad = 2;
             Text(r.ForceDev, "");
         },
         25, 24},
        {"hold speed 0", 0, 0, [](B& r) { Text(r.ForceHoldSpeed, "0"); }, 0, 0},
        {"hold speed negative", 0, 0, [](B& r) { Text(r.ForceHoldSpeed, "-0,1"); }, 26, 25},
        {"height measurement -1", 0, 0, [](B& r) { r.SpringHeightMeas = -1; }, 27, 26},
        {"height measurement 2", 0, 0, [](B& r) { r.SpringHeightMeas = 2; }, 27, 26},
        {"height measurement 1", 0, 0, [](B& r) { r.SpringHeightMeas = 1; }, 0, 0},
    };
    return cases;
}

TEST(SpringsTestStrParamsTest, ValidateFindsTheFirstBadSettingInBothRecords)
{
    for (const CommonCase& c : CommonCases()) {
        SpringsComprGost16118TestStrParams compr;
        FillValid(compr);
        compr.SpringComprPreload = c.comprPreload;
        // The change goes through the shared base class, so one table checks the order of checks
        // in both records.
        c.change(compr);
        EXPECT_EQ(compr.Validate(), c.comprCode) << c.what;

        SpringsTensionGost16118TestStrParams tension;
        FillValid(tension);
        tension.SpringTensionPreload = c.tensionPreload;
        c.change(tension);
        EXPECT_EQ(tension.Validate(), c.tensionCode) << c.what;
    }
}

TEST(SpringsTestStrParamsTest, PreloadModeIsCheckedFirst)
{
    // A later fault (no loading mode) must not mask a bad mode.
    struct Case { int mode; int comprCode; int tensionCode; };
    // Mode -1 and modes past the last fail with 1 before the missing loading mode is seen.
    // Compression mode 1 (coil contact) is refused with 2. In tension, mode 1 is a valid force
    // preload, so the missing loading mode shows as 6. Mode 4 is a valid height preload for
    // compression, which reaches code 7, but it is out of range for tension.
    for (const Case& c : {Case{-1, 1, 1}, Case{1, 2, 6}, Case{4, 7, 1}, Case{5, 1, 1}}) {
        SpringsComprGost16118TestStrParams compr;
        FillValid(compr);
        compr.SpringComprPreload = c.mode;
        compr.SpringLoad = -1;
        EXPECT_EQ(compr.Validate(), c.comprCode) << c.mode;

        SpringsTensionGost16118TestStrParams tension;
        FillValid(tension);
        tension.SpringTensionPreload = c.mode;
        tension.SpringLoad = -1;
        EXPECT_EQ(tension.Validate(), c.tensionCode) << c.mode;
    }
}

TEST(SpringsTestStrParamsTest, FreshRecordFailsOnThePreloadHoldTime)
{
    SpringsComprGost16118TestStrParams compr;
    EXPECT_EQ(compr.SpringComprPreload, 0);
    EXPECT_EQ(compr.SpringLoad, 0);
    EXPECT_EQ(compr.SpringHeightMeas, 1);
    EXPECT_EQ(compr.PreloadForceUnit, -1);
    EXPECT_EQ(compr.ForceUnit, -1);
    EXPECT_EQ(compr.NumOfStages.Value, 1);
    // The stage count holds 1 but is not valid, since nothing has been parsed.
    EXPECT_FALSE(compr.NumOfStages.Valid);
    EXPECT_EQ(compr.NumOfStages.Text, "");
    // Preload mode 0 skips every preload value, so the empty hold-time text is the first fault: 6
    // for compression and 5 for tension.
    EXPECT_EQ(compr.Validate(), 6);

    SpringsTensionGost16118TestStrParams tension;
    EXPECT_EQ(tension.SpringTensionPreload, 0);
    EXPECT_EQ(tension.Validate(), 5);
}

TEST(SpringsTestStrParamsTest, ComprMessages)
{
    struct Case { int code; const char* text; };
    // Number messages give the setting and its accepted range on a second line after "\r\n"; 0 and
    // 30, which are not fault codes, give an empty string.
    for (const Case& c : {
             Case{1, "Способ предварительного обжатия не задан."},
             Case{2, "Способ предварительного обжатия до соприкосновения витков не поддерживается."},
             Case{3, "Усилие, до которого выполняется предварительное обжатие, задано неверно.\r\n"
                     "Усилие должно быть задано числом больше 0 (Н)."},
             Case{4, "Деформация пружины, до которой выполняется предварительное обжатие, задана неверно.\r\n"
                     "Деформация должна быть задана числом больше 0 (мм)."},
             Case{5, "Высота пружины, до которой выполняется предварительное обжатие, задана неверно.\r\n"
                     "Высота должна быть задана числом больше 0 (мм)."},
             Case{6, "Время удержания обжатой пружины задано неверно.\r\n"
                     "Время должно быть задано целым числом от 0 до 1000 (с)."},
             Case{7, "Способ нагружения пружины не задан."},
             Case{8, "Кол-во ступеней нагружения пружины не задано."},
             Case{9, "Время удержания ступени нагружения пружины задано неверно.\r\n"
                     "Время должно быть задано целым числом от 0 до 1000 (с)."},
             Case{10, "Усилие для 1-й ступени нагружения задано неверно.\r\n"
                      "Усилие должно быть задано числом больше 0 (Н)."},
             Case{14, "Усилие для 5-й ступени нагружения задано неверно.\r\n"
                      "Усилие должно быть задано числом больше 0 (Н)."},
             Case{15, "Деформация пружины для 1-й ступени нагружения задана неверно.\r\n"
                      "Деформация должна быть задана числом больше 0 (мм)."},
             Case{21, "Высота пружины для 2-й ступени нагружения задана неверно.\r\n"
                      "Высота должна быть задана числом больше 0 (мм)."},
             Case{24, "Высота пружины для 5-й ступени нагружения задана неверно.\r\n"
                      "Высота должна быть задана числом больше 0 (мм)."},
             Case{25, "Отклонение усилия задано неверно.\r\n"
                      "Отклонение усилия должно быть задано числом от 0 до 10 (%)."},
             Case{26, "Скорость поддержания усилия задана неверно.\r\n"
                      "Скорость должна быть задана числом больше или равным 0 (мм/мин)."},
             Case{27, "Способ измерения начальной высоты пружины не задан."},
             Case{28, "Единицы измерения усилия для предварительного обжатия не заданы."},
             Case{29, "Единицы измерения усилия для ступеней нагружения не заданы."},
             Case{0, ""},
             Case{30, ""},
         })
        EXPECT_EQ(SpringsComprGost16118TestStrParams::ValidateMessage(c.code), c.text) << c.code;
}

TEST(SpringsTestStrParamsTest, TensionMessagesAreTheComprOnesOneHigherSaveThePreloadOnes)
{
    struct Case { int code; const char* text; };
    for (const Case& c : {
             Case{1, "Способ предварительного растяжения не задан."},
             Case{2, "Усилие, до которого выполняется предварительное растяжение, задано неверно.\r\n"
                     "Усилие должно быть задано числом больше 0 (Н)."},
             Case{3, "Деформация пружины, до которой выполняется предварительное растяжение, задана неверно.\r\n"
                     "Деформация должна быть задана числом больше 0 (мм)."},
             Case{4, "Высота пружины, до которой выполняется предварительное растяжение, задана неверно.\r\n"
                     "Высота должна быть задана числом больше 0 (мм)."},
             Case{5, "Время удержания растянутой пружины задано неверно.\r\n"
                     "Время должно быть задано целым числом от 0 до 1000 (с)."},
             Case{27, "Единицы измерения усилия для предварительного растяжения не заданы."},
             Case{0, ""},
             Case{29, ""},
         })
        EXPECT_EQ(SpringsTensionGost16118TestStrParams::ValidateMessage(c.code), c.text) << c.code;
    // From 6 up, each tension message equals the compression message one code higher. 27 is
    // skipped because the preload unit message names stretching, not compression; tension 28 still
    // matches compression 29, the stage force unit.
    for (int code = 6; code <= 28; ++code) {
        if (code != 27) {
            EXPECT_EQ(SpringsTensionGost16118TestStrParams::ValidateMessage(code),
                      SpringsComprGost16118TestStrParams::ValidateMessage(code + 1))
                << code;
        }
    }
}

TEST(SpringsTestStrParamsTest, ParseTakesCommaOrPointAndFormatWritesFourSignificantDigits)
{
    SpringsComprGost16118TestStrParams r;
    r.Force1.Text = "12.5";
    r.Force2.Text = "12,5";
    r.Height3.Text = "12.3456";
    r.ForceHoldSpeed.Text = "fast";
    r.NumOfStages.Text = "3";
    // An integer field rejects "2,5", so StageHoldTime stays invalid.
    r.StageHoldTime.Text = "2,5";
    // A point and a comma both work as the decimal separator, so Force1 and Force2 both parse to
    // 12.5.
    r.Parse();
    EXPECT_TRUE(r.Force1.Valid);
    EXPECT_EQ(r.Force1.Value, 12.5f);
    EXPECT_EQ(r.Force2.Value, 12.5f);
    EXPECT_FALSE(r.ForceHoldSpeed.Valid);
    EXPECT_EQ(r.NumOfStages.Value, 3);
    EXPECT_FALSE(r.StageHoldTime.Valid);

    // Format writes each text from its value with a comma and four significant digits, so 12.3456
    // becomes "12,35"; integers stay plain and invalid values become empty texts.
    r.Format();
    EXPECT_EQ(r.Force1.Text, "12,5");
    EXPECT_EQ(r.Height3.Text, "12,35");
    EXPECT_EQ(r.NumOfStages.Text, "3");
    EXPECT_EQ(r.ForceHoldSpeed.Text, "");
    EXPECT_EQ(r.StageHoldTime.Text, "");
}

TEST(SpringsTestStrParamsTest, GetParamsCopiesValuesAndKeepsTheRunFields)
{
    SpringsComprGost16118TestStrParams r;
    FillValid(r);
    r.SpringComprPreload = 4;
    Text(r.Strain3, "7,25");
    r.Force2.Text = "typed but not parsed";  // the value, not the text, travels
    SpringsComprGost16118TestParams block;
    // These run fields are not in the text record; presetting them shows that GetParams leaves
    // them untouched.
    block.WorkSpeed = 20;
    block.Direction = 2;
    block.StartForce = 5;
    block.SpringHeight = 33;
    // GetParams copies parsed values, including 7.25 from "7,25" and 1.5 from "1,5", into the
    // matching block fields.
    r.GetParams(block);
    EXPECT_EQ(block.SpringComprPreload, 4);
    EXPECT_EQ(block.PreloadForce, 100);
    EXPECT_EQ(block.PreloadHeight, 40);
    EXPECT_EQ(block.PreloadHoldTime, 5);
    EXPECT_EQ(block.NumOfStages, 5);
    EXPECT_EQ(block.StageHoldTime, 10);
    EXPECT_EQ(block.Force2, 1);
    EXPECT_EQ(block.Strain3, 7.25f);
    EXPECT_EQ(block.ForceUnit, 3);
    EXPECT_EQ(block.ForceHoldSpeed, 1.5f);
    EXPECT_EQ(block.SpringHeightMeas, 0);
    EXPECT_EQ(block.WorkSpeed, 20);
    EXPECT_EQ(block.Direction, 2);
    EXPECT_EQ(block.StartForce, 5);
    EXPECT_EQ(block.SpringHeight, 33);

    SpringsTensionGost16118TestStrParams t;
    FillValid(t);
    t.SpringTensionPreload = 3;
    SpringsTensionGost16118TestParams tblock;
    t.GetParams(tblock);
    EXPECT_EQ(tblock.SpringTensionPreload, 3);
    EXPECT_EQ(tblock.ForceDev, 2);
}

TEST(SpringsTestParamsTest, NewBlockDefaults)
{
    SpringsComprGost16118TestParams b;
    EXPECT_EQ(b.SpringComprPreload, 0);
    EXPECT_EQ(b.PreloadForceUnit, -1);
    EXPECT_EQ(b.ForceUnit, -1);
    EXPECT_EQ(b.NumOfStages, 1);
    // A new block already holds a force deviation of 2, while the unit choices read -1.
    EXPECT_EQ(b.ForceDev, 2);
    EXPECT_EQ(b.SpringHeightMeas, 1);
    EXPECT_EQ(b.Direction, 0);
}

TEST(SpringsTestParamsTest, ConvertUnitsGivesNewtons)
{
    struct Case { int unit; float value; float newtons; };
    // Unit 0 keeps the value, 4 turns 10 into 98, 3 multiplies by 1000 and 2 divides by 1000; -1
    // and 6 give 0. Both unit fields end at 0 whatever they were, and strains are left alone.
    for (const Case& c : {Case{0, 10, 10}, Case{4, 10, 98}, Case{3, 2, 2000}, Case{2, 500, 0.5f}, Case{-1, 10, 0},
                          Case{6, 10, 0}}) {
        SpringsComprGost16118TestParams b;
        b.PreloadForce = c.value;
        b.PreloadForceUnit = c.unit;
        b.Force1 = c.value;
        b.Force5 = c.value;
        b.ForceUnit = c.unit;
        b.Strain1 = 3;
        b.ConvertUnits();
        EXPECT_FLOAT_EQ(b.PreloadForce, c.newtons) << c.unit;
        EXPECT_FLOAT_EQ(b.Force1, c.newtons) << c.unit;
        EXPECT_FLOAT_EQ(b.Force5, c.newtons) << c.unit;
        EXPECT_EQ(b.PreloadForceUnit, 0);
        EXPECT_EQ(b.ForceUnit, 0);
        EXPECT_EQ(b.Strain1, 3);
    }
    SpringsTensionGost16118TestParams t;
    t.PreloadForce = 1;
    t.PreloadForceUnit = 3;
    t.Force2 = 1;
    t.ForceUnit = 0;
    // Each force uses its own unit: the preload in unit 3 becomes 1000, while the stage force in
    // unit 0 stays 1.
    t.ConvertUnits();
    EXPECT_EQ(t.PreloadForce, 1000);
    EXPECT_EQ(t.Force2, 1);
}

TEST(SpringsTestParamsTest, StageAccessorsGiveZeroOutsideOneToFive)
{
    SpringsComprGost16118TestParams b;
    b.Force1 = 1;
    b.Force5 = 5;
    b.Strain3 = 13;
    b.Height2 = 22;
    b.Height5 = 25;
    EXPECT_EQ(b.GetForce(1), 1);
    EXPECT_EQ(b.GetForce(5), 5);
    EXPECT_EQ(b.GetStrain(3), 13);
    EXPECT_EQ(b.GetHeight(2), 22);
    EXPECT_EQ(b.GetHeight(5), 25);
    // The accessors take stage numbers 1 to 5; 0, 6 and -1 give 0.
    for (int n : {0, 6, -1}) {
        EXPECT_EQ(b.GetForce(n), 0) << n;
        EXPECT_EQ(b.GetStrain(n), 0) << n;
        EXPECT_EQ(b.GetHeight(n), 0) << n;
    }
    b.SetSpringHeight(48.5f);
    EXPECT_EQ(b.SpringHeight, 48.5f);
}

TEST(SpringsTestStrParamsTest, EnumerationNames)
{
    // Codes out of range give an empty name. The height preload is named at 4 for compression and
    // at 3 for tension.
    EXPECT_STREQ(SpringComprPreloadName(0), "Нет");
    EXPECT_STREQ(SpringComprPreloadName(1), "До соприкосновения витков");
    EXPECT_STREQ(SpringComprPreloadName(4), "До высоты");
    EXPECT_STREQ(SpringComprPreloadName(5), "");
    EXPECT_STREQ(SpringComprPreloadName(-1), "");
    EXPECT_STREQ(SpringTensionPreloadName(1), "До усилия");
    EXPECT_STREQ(SpringTensionPreloadName(3), "До высоты");
    EXPECT_STREQ(SpringTensionPreloadName(4), "");
    EXPECT_STREQ(SpringLoadName(0), "До усилия");
    EXPECT_STREQ(SpringLoadName(1), "До деформации");
    EXPECT_STREQ(SpringLoadName(2), "До высоты");
    EXPECT_STREQ(SpringLoadName(3), "");
    // Height measurement codes 0 and 1 are valid; -1 is not.
    EXPECT_TRUE(IsSpringHeightMeasValid(0));
    EXPECT_TRUE(IsSpringHeightMeasValid(1));
    EXPECT_FALSE(IsSpringHeightMeasValid(-1));
}

// Gives each test an INI file in a fresh temporary directory and a type list. SetCurrent replaces
// the list with one type of the given name, model index and test-params action, then selects it.
class SpringsTestStrParamsIniTest : public ::testing::Test {
protected:
    void SetCurrent(const std::string& name, int modelIndex, int action)
    {
        types.Clear();
        UserTestType3 type;
        type.Name = name;
        type.ModelIndex = modelIndex;
        type.TestParamsAction = action;
        types.Add(type);
        types.CurrIndex = 0;
    }

    TempDir dir;
    IniFile ini{dir.File("main.ini")};
    UserTestTypeList types;
};

TEST_F(SpringsTestStrParamsIniTest, SectionHoldsTheKeysInOrder)
{
    SpringsComprGost16118TestStrParams r;
    FillValid(r);
    r.SpringComprPreload = 2;
    r.Force3.Text = "3,5 typed";
    // SaveSection writes the texts as typed rather than reformatting them from values, so the
    // unparsed "3,5 typed" is stored verbatim. Choices are written as integers, with the preload
    // mode first.
    r.SaveSection(&ini, "S");
    const std::vector<std::string> expected = {
        "SpringComprPreload=2", "PreloadForce=100", "PreloadStrain=2", "PreloadHeight=40", "PreloadHoldTime=5",
        "PreloadForceUnit=0", "SpringLoad=0", "NumOfStages=5", "StageHoldTime=10", "Force1=1", "Force2=1",
        "Force3=3,5 typed", "Force4=1", "Force5=1", "ForceUnit=3", "Strain1=1", "Strain2=1", "Strain3=1",
        "Strain4=1", "Strain5=1", "Height1=1", "Height2=1", "Height3=1", "Height4=1", "Height5=1", "ForceDev=2",
        "ForceHoldSpeed=1,5", "SpringHeightMeas=0"};
    EXPECT_EQ(ini.ReadSectionValues("S"), expected);

    SpringsTensionGost16118TestStrParams t;
    FillValid(t);
    t.SpringTensionPreload = 3;
    t.SaveSection(&ini, "T");
    // A tension section starts with its own preload mode key.
    EXPECT_EQ(ini.ReadSection("T").front(), "SpringTensionPreload");
    EXPECT_EQ(ini.ReadInteger("T", "SpringTensionPreload", 0), 3);
}

TEST_F(SpringsTestStrParamsIniTest, LoadSectionResetsReadsAndParses)
{
    SpringsComprGost16118TestStrParams saved;
    FillValid(saved);
    saved.SpringComprPreload = 3;
    saved.SpringLoad = 2;
    Text(saved.Height2, "41,5");
    saved.SaveSection(&ini, "S");

    SpringsComprGost16118TestStrParams r;
    // LoadSection parses what it reads, so Height2 comes back valid with 41.5 and the whole record
    // passes Validate.
    r.LoadSection(&ini, "S");
    EXPECT_EQ(r.SpringComprPreload, 3);
    EXPECT_EQ(r.SpringLoad, 2);
    EXPECT_EQ(r.Height2.Text, "41,5");
    EXPECT_TRUE(r.Height2.Valid);
    EXPECT_EQ(r.Height2.Value, 41.5f);
    EXPECT_EQ(r.ForceUnit, 3);
    EXPECT_EQ(r.Validate(), 0);

    // A missing section leaves every choice at -1 and every text empty. This includes
    // SpringHeightMeas, whose fresh default is 1, so Validate stops at the preload mode with 1.
    r.LoadSection(&ini, "missing");
    EXPECT_EQ(r.SpringComprPreload, -1);
    EXPECT_EQ(r.SpringLoad, -1);
    EXPECT_EQ(r.PreloadForceUnit, -1);
    EXPECT_EQ(r.SpringHeightMeas, -1);
    EXPECT_EQ(r.Height2.Text, "");
    EXPECT_FALSE(r.Height2.Valid);
    EXPECT_EQ(r.Validate(), 1);

    // Mode 0, every number valid, but no height measurement stored.
    ini.DeleteKey("S", "SpringHeightMeas");
    // Now only the height measurement key is absent; it reads as -1 and Validate reaches 27.
    ini.WriteInteger("S", "SpringComprPreload", 0);
    r.LoadSection(&ini, "S");
    EXPECT_EQ(r.Validate(), 27);

    SpringsTensionGost16118TestStrParams t;
    t.LoadSection(&ini, "S");  // a compression section has no tension mode
    EXPECT_EQ(t.SpringTensionPreload, -1);
    EXPECT_EQ(t.Validate(), 1);
}

TEST_F(SpringsTestStrParamsIniTest, UserTestTypeSectionsByModelIndexAndAction)
{
    SpringsComprGost16118TestStrParams typed;
    FillValid(typed);
    struct Case { int model; int action; bool force; bool saved; };
    // Under model 86 a compression section is saved for actions 0 and 1, and for action 2 only
    // when forced. Under model indexes 85 and 0 it is never saved, even when forced. The section
    // name is the record's prefix followed by the type name.
    for (const Case& c : {Case{86, 0, false, true}, Case{86, 1, false, true}, Case{86, 2, false, false},
                          Case{86, 2, true, true}, Case{85, 1, true, false}, Case{0, 1, true, false}}) {
        // Clearing the INI for each case makes SectionExists reflect only this call.
        ini.Clear();
        SetCurrent("Пружина", c.model, c.action);
        typed.SaveForUserTestType(&ini, types, c.force);
        EXPECT_EQ(ini.SectionExists("SpringsComprGost16118TestParams Пружина"), c.saved)
            << c.model << " " << c.action << " " << c.force;
    }

    ini.Clear();
    SetCurrent("Пружина", 86, 1);
    typed.SaveForUserTestType(&ini, types, false);
    SpringsComprGost16118TestStrParams loaded;
    // Loading under the same current type restores the saved values.
    loaded.LoadForUserTestType(&ini, types);
    EXPECT_EQ(loaded.ForceHoldSpeed.Value, 1.5f);
    EXPECT_EQ(loaded.SpringHeightMeas, 0);

    // Another model index, an empty name, no current type or no INI: the record is left reset.
    for (const std::function<void()>& setup : std::vector<std::function<void()>>{
             [&] { SetCurrent("Пружина", 85, 1); }, [&] { SetCurrent("", 86, 1); }, [&] { types.CurrIndex = -1; }}) {
        setup();
        SpringsComprGost16118TestStrParams r;
        FillValid(r);
        r.LoadForUserTestType(&ini, types);
        // FillValid set SpringHeightMeas to 0 and ForceHoldSpeed to "1,5", so the default 1 and
        // the empty text show that the record was reset although nothing was read.
        EXPECT_EQ(r.SpringHeightMeas, 1);
        EXPECT_EQ(r.ForceHoldSpeed.Text, "");
    }
    SetCurrent("Пружина", 86, 1);
    SpringsComprGost16118TestStrParams r;
    FillValid(r);
    // A null INI still resets the record; the save with a null INI that follows only has to
    // return.
    r.LoadForUserTestType(nullptr, types);
    EXPECT_EQ(r.ForceHoldSpeed.Text, "");
    r.SaveForUserTestType(nullptr, types, true);

    SpringsTensionGost16118TestStrParams tension;
    FillValid(tension);
    tension.SpringTensionPreload = 2;
    // Tension records are saved under model index 85, in their own section name.
    SetCurrent("Пружина", 85, 1);
    tension.SaveForUserTestType(&ini, types, false);
    EXPECT_TRUE(ini.SectionExists("SpringsTensionGost16118TestParams Пружина"));
    SpringsTensionGost16118TestStrParams tloaded;
    tloaded.LoadForUserTestType(&ini, types);
    EXPECT_EQ(tloaded.SpringTensionPreload, 2);
}

} // namespace
