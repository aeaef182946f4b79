/*
 * Checks the rows of test kind 2 for each bending scheme. SchemeBendingWindow fills the specimen
 * and every result field once. RowsBeforeTheScheme holds the 25 rows that do not depend on the
 * scheme. ModulusRowOfTheSchemeOnly appends the scheme name, an optional modulus row, a separator
 * and four modulus-point rows, then compares the whole list. The last test shows that the strain
 * mode and the strain stop change nothing for this kind.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Several stress rows are followed by a row with this same caption, so it is shared to keep the
// expected lists in step.
const char* const kWithHorizontal = "Изгибающее напряжение с учетом горизонтальной составляющей изгибающего момента";

// Both moduli are set, so the scheme decides which one appears. 1111 is expected as "1110 МПа" for
// scheme 0, and 2345.6 as "2350 МПа" for scheme 1, each rounded to three significant digits.
ResultGridWindow SchemeBendingWindow(int scheme)
{
    ResultGridWindow w(2);
    PlasticBendingSpecimenStrParams& s = w.form.specimenParams.PlasticBendingParams;
    s.TestScheme = scheme;
    TypeSlot(s.Width, "10");
    TypeSlot(s.Thickness, "4");
    TypeSlot(s.Distance, "64");
    PlasticBendingResult& r = w.form.testResult.PlasticBending;
    r.SetDeflection.Set(6);
    // The two numbers appear as "55,6 МПа" and "56,7 МПа", so this kind rounds these stresses to
    // one decimal.
    r.SetDeflectionStress = {true, 55.56f, 56.66f};
    r.MaxStressBeforeSet = {true, 60.12f, 61.23f};
    r.MaxBeforeSetPoint.Set(TestPoint_2{40, 250.4f, 4, 5.5f});
    r.SetDeflectionPoint.Set(TestPoint_2{45, 240.2f, 5, 6});
    r.Modulus3Point.Set(1111);
    r.Modulus4Point.Set(2345.6f);
    r.ModulusPoint1.Set(TestPoint_2{10, 20.4f, 0.2f, 0.1f});
    r.ModulusPoint2.Set(TestPoint_2{20, 40.4f, 0.4f, 0.2f});
    return w;
}

// The rows before the scheme name, the same for every scheme.
ResultGridRows RowsBeforeTheScheme()
{
    // The area row is width times thickness, 10 × 4 = 40 мм². Long captions are split over two
    // rows, and the first row of each pair carries " " as its value.
    return {
        {"Заданная величина прогиба = 1,5 толщины образца", "6,000 мм"},
        {"Начальная площадь поперечного сечения образца", "40 мм²"},
        kSeparatorRow,
        {"Изгибающее напряжение при разрушении до достижения заданной величины прогиба", "-"},
        {kWithHorizontal, "-"},
        {"Прогиб при разрушении до достижения заданной величины прогиба", "-"},
        kSeparatorRow,
        {"Изгибающее напряжение при заданном значении прогиба", "55,6 МПа"},
        {kWithHorizontal, "56,7 МПа"},
        kSeparatorRow,
        {"Изгибающее напряжение при максимальной нагрузке, если до достижения", " "},
        {"    заданной величины прогиба нагрузка проходит через максимум", "60,1 МПа"},
        {kWithHorizontal, "61,2 МПа"},
        kSeparatorRow,
        {"Изгибающее напряжение при максимальной нагрузке, когда прогиб превышает", " "},
        {"    заданное значение прогиба", "-"},
        {kWithHorizontal, "-"},
        {"Прогиб при максимальной нагрузке, когда прогиб превышает заданное значение прогиба", "-"},
        kSeparatorRow,
        {"Максимальная нагрузка до заданной величины прогиба", "250 Н"},
        {"Прогиб при максимальной нагрузке до заданной величины прогиба", "5,500 мм"},
        {"Нагрузка при заданной величине прогиба", "240 Н"},
        {"Максимальная нагрузка после заданной величины прогиба", "-"},
        {"Прогиб при максимальной нагрузке после заданной величины прогиба", "-"},
        kSeparatorRow,
    };
}

}  // namespace

// The scheme row always appears, but the modulus row appears only for schemes 0 and 1. Scheme -1
// is named " ", and schemes -1 and 5 give no modulus row.
TEST(ResultRowsPlasticsBending, ModulusRowOfTheSchemeOnly)
{
    struct Case {
        int scheme;
        const char* name;
        const char* modulus;  // nullptr: no modulus row
    };
    const Case cases[] = {
        {0, "3-точечная", "1110 МПа"},
        {1, "4-точечная", "2350 МПа"},
        {-1, " ", nullptr},
        {5, "Смятие под плоской площадкой", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        ResultGridWindow w = SchemeBendingWindow(c.scheme);
        ResultGridRows expected = RowsBeforeTheScheme();
        expected.emplace_back("Схема испытания для определения модуля упругости при изгибе", c.name);
        if (c.modulus != nullptr)
            expected.emplace_back("Модуль упругости при изгибе", c.modulus);
        expected.push_back(kSeparatorRow);
        expected.insert(expected.end(), {
            {"Нагрузка в 1-й точке для расчета модуля упругости", "20 Н"},
            {"Прогиб образца в 1-й точке для расчета модуля упругости", "0,100 мм"},
            {"Нагрузка во 2-й точке для расчета модуля упругости", "40 Н"},
            {"Прогиб образца во 2-й точке для расчета модуля упругости", "0,200 мм"},
        });
        ExpectResultRows(w.Fill(), expected);
        // 25 shared rows, plus the scheme row, the optional modulus row, the separator and the
        // four point rows, give 32 rows, or 31 without the modulus.
        EXPECT_EQ(expected.size(), c.modulus != nullptr ? 32u : 31u);
    }
}

// The unmeasured window has strain mode 0 and a strain stop at tick 5, before every point (ticks
// 10 to 45). It must still match the measured one, so no row of kind 2 is gated.
TEST(ResultRowsPlasticsBending, NoRowDependsOnTheStrainMeasurement)
{
    ResultGridWindow measured = SchemeBendingWindow(1);
    ResultGridWindow unmeasured = SchemeBendingWindow(1);
    unmeasured.form.startConfig.StrainMeasMode = 0;
    TestPoint_2 stop{5, 10, 0.1f, 0.05f};
    unmeasured.form.testResult.SetStrainStopPoint(&stop);
    EXPECT_EQ(unmeasured.Fill(), measured.Fill());
}
