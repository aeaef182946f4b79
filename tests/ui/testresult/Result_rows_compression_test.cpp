/*
 * Checks the rows the result table fills for compression types 1, 11, 12, 14 and 15. Most cases
 * use a 2 × 10 rectangular specimen, so the area row reads "20 мм²", and the same maximum point,
 * whose third field shows as the traverse displacement "3,000 мм" and fourth as the deformation
 * "1,500 мм". The tests pin which rows ignore the chosen units, when the deformation row turns to
 * a dash, and how the window's force range sets a force's decimals.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Shape 0 is the rectangle; 2 × 10 gives the 20 mm² area the tables show.
void CompressionRectangleOf20(AllSpecimenParams& s)
{
    s.PlasticCompressionParams.SpecimenShape = 0;
    TypeSlot(s.PlasticCompressionParams.RectShape.Thickness, "2");
    TypeSlot(s.PlasticCompressionParams.RectShape.Width, "10");
}

const TestPoint_2 kMax{50, 1234.4f, 3, 1.5f};

}  // namespace

TEST(ResultRowsCompression, PlasticsCompressionRowsIgnoreTheChosenUnits)
{
    ResultGridWindow w(1);
    CompressionRectangleOf20(w.form.specimenParams);
    PlasticCompressionResult& r = w.form.testResult.PlasticCompression;
    r.MaxForcePoint.Set(kMax);
    r.StrengthAtMax.Set(12.3456f);
    r.RelDeformAtMax.Set(12.3456f);
    r.Modulus.Set(2345.6f);
    r.ModulusPoint1.Set(TestPoint_2{10, 100.25f, 0.5f, 0.05f});
    // Units 4 for force and strength are applied, yet every expected row stays in Н and МПа.
    UnitsConfig units;
    units.ForceUnit = 4;
    units.StrengthUnit = 4;
    w.form.resultUnits.ApplyUnits(units);
    // Modulus 2345.6 shows with three significant digits as "2350 МПа"; the first modulus point's
    // 100.25 N and 0.05 mm read "100 Н" and "0,050 мм", and the unset second point leaves dashes.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при сжатии", "1234 Н"},
        {"Деформация при максимальной нагрузке", "1,500 мм"},
        {"Перемещение подвижной траверсы при максимальной нагрузке", "3,000 мм"},
        {"Разрушающее напряжение при сжатии (при максимальной нагрузке)", "12,3 МПа"},
        {"Относительная деформация сжатия при разрушении (при максимальной нагрузке)", "12,3 %"},
        kSeparatorRow,
        {"Модуль упругости при сжатии", "2350 МПа"},
        {"Нагрузка в 1-й точке для расчета модуля упругости", "100 Н"},
        {"Изменение высоты в 1-й точке для расчета модуля упругости", "0,050 мм"},
        {"Нагрузка во 2-й точке для расчета модуля упругости", "-"},
        {"Изменение высоты во 2-й точке для расчета модуля упругости", "-"},
    });
}

TEST(ResultRowsCompression, CompressionRowsAndTheirDeformationGate)
{
    // Only the strain measurement counts here, never the strain-stop point.
    struct Case {
        int strainMode;
        bool stopBeforeMax;
        const char* deformation;
    };
    // Mode 2 shows the deformation of the maximum point and mode 0 hides it; a stop point at tick
    // 40, before the maximum at tick 50, still leaves it shown.
    const Case cases[] = {{2, false, "1,500 мм"}, {0, false, "-"}, {2, true, "1,500 мм"}};
    for (const Case& c : cases) {
        ResultGridWindow w(11);
        CompressionRectangleOf20(w.form.specimenParams);
        CompressionResult& r = w.form.testResult.Compression;
        r.MaxPointValid = true;
        r.MaxPoint = kMax;
        r.Strength.Set(12.3456f);
        // A relative deformation of 5 shows without decimals as "5 %".
        r.RelDeformation.Set(5);
        w.form.startConfig.StrainMeasMode = c.strainMode;
        if (c.stopBeforeMax) {
            TestPoint_2 stop{40, 900, 2, 1};
            w.form.testResult.SetStrainStopPoint(&stop);
        }
        ExpectResultRows(w.Fill(), {
            {"Начальная площадь поперечного сечения образца", "20 мм²"},
            kSeparatorRow,
            {"Максимальная нагрузка при сжатии", "1234 Н"},
            {"Деформация при максимальной нагрузке", c.deformation},
            {"Перемещение подвижной траверсы при максимальной нагрузке", "3,000 мм"},
            {"Прочность при сжатии (при максимальной нагрузке)", "12,3 МПа"},
            {"Относительная деформация сжатия при максимальной нагрузке", "5 %"},
        });
    }
}

TEST(ResultRowsCompression, CompressionAtTenPercentRows)
{
    ResultGridWindow w(12);
    CompressionRectangleOf20(w.form.specimenParams);
    PlasticComprGost23206Result& r = w.form.testResult.PlasticComprGost23206;
    r.MaxForcePoint.Set(kMax);
    r.StrengthAtMax.Set(61.72f);
    r.RelDeformAtMax.Set(12.3456f);
    r.Point10.Set(TestPoint_2{30, 800.6f, 2, 1});
    r.StressAt10.Set(8);
    // Strain mode 0 turns the deformation at break into a dash while the relative deformation
    // still shows; 800.6 N at 10 % rounds to "801 Н".
    w.form.startConfig.StrainMeasMode = 0;
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка, соответствующая разрушению образца", "1234 Н"},
        {"Разрушающее напряжение при сжатии", "61,7 МПа"},
        {"Деформация сжатия при разрушении", "-"},
        {"Относительная деформация сжатия при разрушении", "12,3 %"},
        kSeparatorRow,
        {"Нагрузка при 10% деформации сжатия", "801 Н"},
        {"Напряжение сжатия при 10% деформации", "8 МПа"},
    });
}

TEST(ResultRowsCompression, TenPercentLinearDeformationRows)
{
    // Only the strength at 10 % is set: with no specimen sizes the area is a dash, and with the 10
    // % point not marked found the force row is a dash too.
    ResultGridWindow w(14);
    w.form.testResult.Compression10.Strength10.Set(7.5f);
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "-"},
        kSeparatorRow,
        {"Усилие при 10% линейной деформации", "-"},
        {"Прочность на сжатие при 10% линейной деформации", "7,5 МПа"},
    });
}

TEST(ResultRowsCompression, BreakingForceRowsTakeTheWindowsForceDecimals)
{
    ResultGridWindow w(15);
    // Force range 0 gives the breaking force one decimal, "1234,4 Н", where other tables round the
    // same force to "1234 Н".
    w.form.pointRound.SetForceRange(0);
    CompressionRectangleOf20(w.form.specimenParams);
    CompressionResult& r = w.form.testResult.Compression;
    r.MaxPointValid = true;
    r.MaxPoint = kMax;
    r.Strength.Set(12.3456f);
    r.RelDeformation.Set(5);
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "20 мм²"},
        kSeparatorRow,
        {"Разрушающее (максимальное) усилие", "1234,4 Н"},
        {"Предел прочности при сжатии", "12,3 МПа"},
        {"Относительная деформация сжатия при максимальном усилии", "5 %"},
    });
}
