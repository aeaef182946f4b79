/*
 * Checks the caption and value rows the result grid builds for wood, roofing, wire, fibreboard,
 * metal and spring test types. Each case builds a ResultGridWindow for a test type id, types
 * specimen parameters, sets result records, then calls Fill or FillResultGrid. WoodWindow and
 * SpringWindow give shared starting states, and each test changes only the fields it examines.
 * Values are checked as displayed text, with a decimal comma and the rounding each row applies,
 * and kSeparatorRow marks group breaks. Spring tests read single cells: column 0 holds captions,
 * column 1 holds values, and the first data row is row 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Result_grid_window.h"

namespace {

// A window whose calc kind 0 record has a maximum force of 5000 N and a strength there.
ResultGridWindow WoodWindow(int id)
{
    // The force range of 50000 goes with the whole-number force text, so the maximum force 5000
    // shows as "5000 Н" in the rows below.
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    w.form.testResult.PlasticTension.MaxForcePoint.Set(TestPoint_2{20, 5000, 3, 1.5f});
    // 12.345 is rounded to two decimals and shown as "12,35" in the shear, veneer and tension
    // strength rows.
    w.form.testResult.PlasticTension.StrengthAtMax.Set(12.345f);
    // Direction 2 yields the same caption in the veneer, cutting and board direction rows. Tests
    // set 0 or -1 to reach the blank and dash cases.
    w.form.specimenParams.Common.SpecimenDir = 2;
    return w;
}

}  // namespace

TEST(ResultRowsWoodMetalsSprings, WoodShearAndVeneer)
{
    // Ids 87 and 91 share one parameter record and one row layout and differ only in four
    // captions, so one table drives both.
    struct Case {
        int id;
        const char* width;
        const char* length;
        const char* force;
        const char* strength;
    };
    const Case cases[] = {
        {87, "Ширина плоскости скалывания b", "Длина плоскости скалывания l", "Максимальная разрушающая нагрузка Pmax",
         "Предел прочности при скалывании tск"},
        {91, "Ширина плоскости сдвига (скалывания) b", "Длина плоскости сдвига (скалывания) l",
         "Максимальная разрушающая нагрузка Pmax", "Предел прочности на сдвиг fv"},
    };
    for (const Case& c : cases) {
        ResultGridWindow w = WoodWindow(c.id);
        // Both ids read width, length and layers from LaminatedWoodShearParams. The width "10,50"
        // comes back with its trailing zero, so the typed text is shown as entered.
        LaminatedWoodShearSpecimenStrParams& s = w.form.specimenParams.LaminatedWoodShearParams;
        TypeSlot(s.Width, "10,50");
        TypeSlot(s.Length, "25");
        // The layer count is set by hand through Valid and Text, not TypeSlot, and its row carries
        // no unit.
        s.NumOfLayers.Valid = true;
        s.NumOfLayers.Text = "5";
        ExpectResultRows(w.Fill(), {
            {"Направление шпона", "Поперек"},
            {c.width, "10,50 мм"},
            {c.length, "25 мм"},
            {"Число слоев шпона N", "5"},
            kSeparatorRow,
            {c.force, "5000 Н"},
            {c.strength, "12,35 МПа"},
        });
    }
    // Id 88 reads WtParams instead, and direction -1 gives a dash in the first row.
    ResultGridWindow w = WoodWindow(88);
    w.form.specimenParams.Common.SpecimenDir = -1;
    TypeSlot(w.form.specimenParams.WtParams.Width, "20");
    TypeSlot(w.form.specimenParams.WtParams.Thickness, "1,5");
    ExpectResultRows(w.Fill(), {
        {"Направление шпона", "-"},
        {"Ширина b", "20 мм"},
        {"Толщина s", "1,5 мм"},
        kSeparatorRow,
        {"Максимальная нагрузка Pmax", "5000 Н"},
        {"Предел прочности при растяжении σр", "12,35 МПа"},
    });
}

TEST(ResultRowsWoodMetalsSprings, RoofingAndRollMaterials)
{
    // Ids 98 and 100 share one layout. Direction 0 is shown as a single space, unlike -1, which
    // gives a dash.
    for (int id : {98, 100}) {
        ResultGridWindow w = WoodWindow(id);
        w.form.specimenParams.Common.SpecimenDir = 0;
        TypeSlot(w.form.specimenParams.WlParams.Width, "50");
        TypeSlot(w.form.specimenParams.WlParams.Length, "200");
        // 35.46 is rounded to one decimal, giving "35,5 %".
        w.form.testResult.PlasticTension.ElongAtMax.Set(35.46f);
        ExpectResultRows(w.Fill(), {
            {"Направление вырубки образца", " "},
            {"Ширина образца", "50 мм"},
            {"Базовая длина образца", "200 мм"},
            kSeparatorRow,
            {"Максимальная сила растяжения Pmax", "5000 Н"},
            {"Относительное удлинение при максимальной силе растяжения ε", "35,5 %"},
        });
    }
    // Id 99 keeps WoodWindow's direction 2 and needs only a width. Its single result row reuses
    // the maximum force of 5000 N.
    ResultGridWindow w = WoodWindow(99);
    TypeSlot(w.form.specimenParams.WidthParams.Width, "100");
    ExpectResultRows(w.Fill(), {
        {"Направление вырубки образца", "Поперек"},
        {"Ширина образца", "100 мм"},
        kSeparatorRow,
        {"Сопротивление раздиру стержнем гвоздя", "5000 Н"},
    });
}

TEST(ResultRowsWoodMetalsSprings, WireAndFibreboard)
{
    ResultGridWindow w92 = WoodWindow(92);
    // The area row is derived from the diameter: π·1,2²/4 = 1,131 mm², shown to three decimals.
    TypeSlot(w92.form.specimenParams.DiameterParams.Diameter, "1,2");
    // 1765.4 is shown as "1770", three significant digits, unlike the two-decimal wood strength.
    w92.form.testResult.PlasticTension.StrengthAtMax.Set(1765.4f);
    ExpectResultRows(w92.Fill(), {
        {"Диаметр d", "1,2 мм"},
        {"Площадь поперечного сечения", "1,131 мм²"},
        kSeparatorRow,
        {"Разрывное (максимальное) усилие Pmax", "5000 Н"},
        {"Временное сопротивление разрыву σв", "1770 Н/мм²"},
    });

    ResultGridWindow w89 = WoodWindow(89);
    // Position 1 and WoodWindow's direction 2 fill the two leading rows.
    w89.form.specimenParams.Common.SpecimenPos = 1;
    BendingSpecimenStrParams& s = w89.form.specimenParams.BendingParams;
    TypeSlot(s.Width, "50");
    TypeSlot(s.Thickness, "16");
    TypeSlot(s.Distance, "320");
    // Id 89 takes force and deflection from the Bending record, not PlasticTension. So 1200 N
    // replaces WoodWindow's 5000 N, 45.67 shows as "45,7" and 3.2 mm shows as "3,200".
    w89.form.testResult.Bending.MaxPointValid = true;
    w89.form.testResult.Bending.MaxPoint = TestPoint_2{40, 1200, 5, 3.2f};
    w89.form.testResult.Bending.BendingStrength.Set(45.67f);
    ResultGridRows rows = {
        {"Направление плиты", "Поперек"},
        {"Положение образца", "Пласть вверх"},
        {"Ширина b", "50 мм"},
        {"Толщина h", "16 мм"},
        {"Расстояние между опорами l", "320 мм"},
        kSeparatorRow,
        {"Максимальная разрушающая нагрузка Pmax", "1200 Н"},
        {"Предел прочности при изгибе σизг", "45,7 МПа"},
        {"Прогиб при разрушении (при макс. нагрузке) amax", "3,200 мм"},
    };
    ExpectResultRows(w89.Fill(), rows);
    // With StrainMeasMode 0 only the deflection row, index 8, turns into a dash. The grid is
    // filled again from the same window.
    w89.form.startConfig.StrainMeasMode = 0;
    rows[8].second = "-";
    ExpectResultRows(w89.Fill(), rows);
}

TEST(ResultRowsWoodMetalsSprings, WeldMetalDiameterRowOnlyForTheCircle)
{
    // Shape 1 is round and adds a diameter row; shape 0 is rectangular. Both shapes' sizes are
    // typed, so only SpecimenShape decides which one is used.
    for (int shape : {1, 0}) {
        ResultGridWindow w = WoodWindow(94);
        PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
        s.SpecimenShape = shape;
        TypeSlot(s.RoundShape.Diameter, "10");
        TypeSlot(s.RectShape.Thickness, "2");
        TypeSlot(s.RectShape.Width, "10");
        TypeSlot(s.L0, "50");
        TensionResult& r = w.form.testResult.Tension;
        // Only the maximum and the after-fracture values are set, so the proof force and proof
        // stress rows stay dashes. 456.78 rounds to "456,8" and 45.678 to "45,68".
        r.MaxPointValid = true;
        r.MaxPoint.Force = 35000;
        r.StressAtMax.Set(456.78f);
        r.ElongAfterFracture.Set(22.2f);
        r.AreaReduction.Set(45.678f);
        ResultGridRows rows;
        // The diameter row comes first and only for the round shape. The following rows differ
        // only in the area: π·10²/4 = 78,54 for the circle and 2·10 = 20 for the rectangle.
        if (shape == 1)
            rows.push_back({"Начальный диаметр образца d", "10 мм"});
        const ResultGridRows rest = {
            {"Начальная расчетная длина l0", "50 мм"},
            {"Начальная площадь поперечного сечения образца S0", shape == 1 ? "78,54 мм²" : "20 мм²"},
            kSeparatorRow,
            {"Максимальное усилие Fm", "35000 Н"},
            {"Предел прочности Rm", "456,8 Н/мм²"},
            kSeparatorRow,
            {"Усилие при условном пределе текучести Fp", "-"},
            {"Условный предел текучести Rp", "-"},
            kSeparatorRow,
            {"Относительное удлинение после разрыва A", "22,2 %"},
            {"Относительное сужение после разрыва Z", "45,68 %"},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        ExpectResultRows(w.Fill(), rows);
    }
}

TEST(ResultRowsWoodMetalsSprings, MetalsCompressionOffsetCaption)
{
    // The offset's Valid flag decides the suffix of the proof-load and proof-stress captions:
    // "0,2" from the value when known, a fixed letter when not. The row values stay the same.
    for (bool offsetKnown : {true, false}) {
        ResultGridWindow w = WoodWindow(95);
        PlasticCompressionSpecimenStrParams& s = w.form.specimenParams.PlasticCompressionParams;
        s.SpecimenShape = 1;
        TypeSlot(s.RoundShape.Diameter, "10");
        TensionResult& r = w.form.testResult.Tension;
        r.ComprCalcParams.YieldPlasticOffset.Valid = offsetKnown;
        r.ComprCalcParams.YieldPlasticOffset.Value = 0.2f;
        r.MaxPointValid = true;
        r.MaxPoint.Force = 40000;
        r.StressAtMax.Set(509.3f);
        // No physical yield point is set, so its two rows stay dashes while the proof rows take
        // 30000 N and 382.
        r.ProofPoint.Set(TestPoint_4{15.5, 30000, 1, 1});
        r.ProofStress.Set(382);
        // 201234 is shown rounded to four significant digits, giving "201200".
        r.Modulus.Set(201234);
        const std::string offset = offsetKnown ? "0,2" : "у";
        ExpectResultRows(w.Fill(), {
            {"Начальная площадь поперечного сечения образца F0", "78,54 мм²"},
            kSeparatorRow,
            {"Максимальная нагрузка Pmax", "40000 Н"},
            {"Предел прочности σв", "509,3 МПа"},
            {"Нагрузка при физическом пределе текучести Pт", "-"},
            {"Физический предел текучести σт", "-"},
            {"Нагрузка при условном пределе текучести P" + offset, "30000 Н"},
            {"Условный предел текучести σ" + offset, "382 МПа"},
            {"Модуль упругости E", "201200 МПа"},
        });
    }
}

namespace {

// A spring window with stage values 1..5 and one stage by default.
template <class Record>
ResultGridWindow SpringWindow(int id, Record& (*recordOf)(TestResult&))
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(100);
    Record& r = recordOf(w.form.testResult);
    // Stage k (from 1) gets force 100·k + 0.456, shown as "100,46", "200,46" and so on. Its
    // deflection is 2·k mm and its height 50 − 2·k mm, so each stage's values are easy to spot.
    for (int k = 0; k < 5; ++k) {
        r.StageForces[k].Set(100.0f * (k + 1) + 0.456f);
        r.StageDeflections[k].Set(2.0f * (k + 1));
        r.StageHeights[k].Set(50.0f - 2.0f * (k + 1));
    }
    // One stage and loading mode 0, shown as "До усилия", are the defaults that each test changes
    // as needed.
    r.TestParams.NumOfStages.Value = 1;
    r.TestParams.SpringLoad = 0;
    // Both spring record kinds read free height and wire diameter from SpringsGost16118Params.
    TypeSlot(w.form.specimenParams.SpringsGost16118Params.Height, "50");
    TypeSlot(w.form.specimenParams.SpringsGost16118Params.WireDiameter, "2,5");
    return w;
}

// These accessors are passed to SpringWindow so that one template can set up either spring record
// type.
SpringsGost16118Result& Compr(TestResult& r) { return r.SpringsGost16118; }
SpringsTensionGost16118Result& SpringsTensionOf(TestResult& r) { return r.SpringsTensionGost16118; }

// Id 97 pairs with the SpringsGost16118 record and id 96 with SpringsTensionGost16118.
ResultGridWindow ComprWindow() { return SpringWindow(97, Compr); }
ResultGridWindow SpringsTensionWindow() { return SpringWindow(96, SpringsTensionOf); }

}  // namespace

TEST(ResultRowsWoodMetalsSprings, SpringStagesByTheirCount)
{
    ResultGridWindow w = ComprWindow();
    SpringsGost16118Result& r = w.form.testResult.SpringsGost16118;
    r.TestParams.NumOfStages.Value = 2;
    // Preload mode 0 gives "Нет" in the preload row.
    r.TestParams.SpringComprPreload = 0;
    ExpectResultRows(w.Fill(), {
        {"Высота пружины в свободном состоянии H0 (задана в параметрах образца)", "50 мм"},
        {"Диаметр проволоки d", "2,5 мм"},
        kSeparatorRow,
        {"Предварительное обжатие", "Нет"},
        {"Нагружение пружины", "До усилия"},
        kSeparatorRow,
        {"Усилие на 1-й ступени нагружения P1", "100,46 Н"},
        {"Деформация пружины на 1-й ступени нагружения ΔH1", "2,000 мм"},
        {"Высота пружины на 1-й ступени нагружения H1", "48,000 мм"},
        kSeparatorRow,
        {"Усилие на 2-й ступени нагружения P2", "200,46 Н"},
        {"Деформация пружины на 2-й ступени нагружения ΔH2", "4,000 мм"},
        {"Высота пружины на 2-й ступени нагружения H2", "46,000 мм"},
    });

    struct Case {
        int stages;
        int rows;
    };
    // For n stages the last filled row is 9 + 4·(n − 1), since each stage after the first adds a
    // separator and three rows. Counts are clamped to 1..5, so -1 and 0 end at row 9 like 1, and 9
    // ends at row 25 like 5.
    for (const Case& c : {Case{-1, 9}, Case{0, 9}, Case{1, 9}, Case{3, 17}, Case{4, 21}, Case{5, 25}, Case{9, 25}}) {
        for (ResultGridWindow (*make)() : {ComprWindow, SpringsTensionWindow}) {
            ResultGridWindow s = make();
            // Both records get the count so that one loop serves both window kinds.
            s.form.testResult.SpringsGost16118.TestParams.NumOfStages.Value = c.stages;
            s.form.testResult.SpringsTensionGost16118.TestParams.NumOfStages.Value = c.stages;
            s.form.FillResultGrid();
            // The last expected row must be filled and the next one empty, which pins the row
            // count exactly.
            EXPECT_NE(s.form.sgTestResult.Cell(0, c.rows), "") << c.stages;
            EXPECT_EQ(s.form.sgTestResult.Cell(0, c.rows + 1), "") << c.stages;
            const std::string n = std::to_string(std::clamp(c.stages, 1, 5));
            // The last row is the height of the clamped last stage; for example, 9 stages end with
            // H5.
            EXPECT_EQ(s.form.sgTestResult.Cell(0, c.rows), "Высота пружины на " + n + "-й ступени нагружения H" + n);
        }
    }
}

TEST(ResultRowsWoodMetalsSprings, SpringFreeHeightBySource)
{
    struct Case {
        int meas;
        bool measured;
        const char* caption;
        const char* value;
    };
    // Only mode 0 with a measured height uses the measurement 45.5, shown as "45,500". Mode 0
    // without a measurement, and mode 1 even with one, fall back to the typed 50 mm.
    const Case cases[] = {
        {0, true, "Высота пружины в свободном состоянии H0 (измерена по расстоянию между зажимами)", "45,500 мм"},
        {0, false, "Высота пружины в свободном состоянии H0 (задана в параметрах образца)", "50 мм"},
        {1, true, "Высота пружины в свободном состоянии H0 (задана в параметрах образца)", "50 мм"},
    };
    for (const Case& c : cases) {
        ResultGridWindow w = SpringsTensionWindow();
        SpringsTensionGost16118Result& r = w.form.testResult.SpringsTensionGost16118;
        r.TestParams.SpringHeightMeas = c.meas;
        if (c.measured)
            r.MeasuredHeight.Set(45.5f);
        w.form.FillResultGrid();
        EXPECT_EQ(w.form.sgTestResult.Cell(0, 1), c.caption);
        EXPECT_EQ(w.form.sgTestResult.Cell(1, 1), c.value);
    }
}

TEST(ResultRowsWoodMetalsSprings, SpringPreloadByMode)
{
    struct Case {
        int id;
        int mode;
        int unit;
        const char* caption;
        const char* value;
    };
    // Modes map differently for the two types. For 96, modes 1 to 3 are force, strain and height.
    // For 97, mode 1 is coil contact with a blank value, which moves force, strain and height to 2
    // to 4. Modes outside each range give the plain caption and a dash.
    const Case cases[] = {
        {96, -1, 0, "Предварительное растяжение", "-"},
        {96, 0, 0, "Предварительное растяжение", "Нет"},
        {96, 1, 0, "Предварительное растяжение до усилия", "10,5 Н"},
        {96, 1, -1, "Предварительное растяжение до усилия", "10,5 "},
        {96, 2, 0, "Предварительное растяжение до деформации", "1,5 мм"},
        {96, 3, 0, "Предварительное растяжение до высоты", "40 мм"},
        {96, 4, 0, "Предварительное растяжение", "-"},
        {97, -1, 0, "Предварительное обжатие", "-"},
        {97, 0, 0, "Предварительное обжатие", "Нет"},
        {97, 1, 0, "Предварительное обжатие до соприкосновения витков", " "},
        {97, 2, 4, "Предварительное обжатие до усилия", "10,5 кгс"},
        {97, 3, 0, "Предварительное обжатие до деформации", "1,5 мм"},
        {97, 4, 0, "Предварительное обжатие до высоты", "40 мм"},
        {97, 5, 0, "Предварительное обжатие", "-"},
    };
    for (const Case& c : cases) {
        ResultGridWindow w = c.id == 96 ? SpringsTensionWindow() : ComprWindow();
        SpringsGost16118TestStrParamsBase& tension = w.form.testResult.SpringsTensionGost16118.TestParams;
        // p refers to the record of the window's own kind. Both preload modes are written so the
        // case's mode reaches whichever record is read.
        SpringsGost16118TestStrParamsBase& p = c.id == 96 ? tension : w.form.testResult.SpringsGost16118.TestParams;
        w.form.testResult.SpringsTensionGost16118.TestParams.SpringTensionPreload = c.mode;
        w.form.testResult.SpringsGost16118.TestParams.SpringComprPreload = c.mode;
        p.PreloadForce.Valid = true;
        p.PreloadForce.Text = "10,5";
        // Unit 0 prints "Н", unit 4 prints "кгс", and -1 leaves nothing after the space, as in
        // "10,5 ".
        p.PreloadForceUnit = c.unit;
        p.PreloadStrain.Valid = true;
        p.PreloadStrain.Text = "1,5";
        p.PreloadHeight.Valid = true;
        p.PreloadHeight.Text = "40";
        p.SpringLoad = 3;
        w.form.FillResultGrid();
        // Row 4 is the preload row, after free height, wire diameter and a separator; row 5 is the
        // loading mode.
        EXPECT_EQ(w.form.sgTestResult.Cell(0, 4), c.caption) << c.id << " " << c.mode;
        EXPECT_EQ(w.form.sgTestResult.Cell(1, 4), c.value) << c.id << " " << c.mode;
        EXPECT_EQ(w.form.sgTestResult.Cell(1, 5), "-");  // loading mode out of range
    }
}
