/*
 * Checks the rows of the shock absorber compression and load holding windows 47 and 48, and of the
 * adhesive shear and pull-off windows 53 and 54. Each test types into slots or sets result fields,
 * calls Fill and compares the rows, then changes one input and checks the rows that move.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

TEST(ResultRowsShockAbsorbersAndAdhesives, CompressionShowsTheSetLoadWithoutADeformation)
{
    ResultGridWindow w(47);
    ComprGost17053_1Result& r = w.form.testResult.ComprGost17053_1;
    TypeSlot(r.TestParams.MaxForce, "5000");
    // The deformation caption spans two rows, the first holding a single space as its value, so
    // the grid has four rows and Δl sits at index 3.
    ExpectResultRows(w.Fill(), {
        {"Максимальная рабочая нагрузка при сжатии Pmax", "5000 Н"},
        kSeparatorRow,
        {"Деформация амортизаторов при статическом сжатии под", " "},
        {"воздействием максимальной рабочей нагрузки Δl", "-"},
    });
    r.Deformation.Set(2.5f);
    // With the MaxForce flag cleared, Pmax reads "-" although its text is still there.
    r.TestParams.MaxForce.Valid = false;
    const ResultGridRows rows = w.Fill();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].second, "-");
    EXPECT_EQ(rows[3].second, "2,500 мм");
}

TEST(ResultRowsShockAbsorbersAndAdhesives, LoadHoldingShowsTheLimitLoadAndABlankRow)
{
    ResultGridWindow w(48);
    // A seven-digit force prints in full, and this window's grid ends with a blank separator row.
    TypeSlot(w.form.testResult.CreepComprGost17053_1.TestParams.MaxForce, "1234567");
    ExpectResultRows(w.Fill(), {
        {"Предельная нагрузка амортизаторов при сжатии Pmax", "1234567 Н"},
        kSeparatorRow,
    });
}

TEST(ResultRowsShockAbsorbersAndAdhesives, AdhesiveShearShowsTheSizesAsTyped)
{
    ResultGridWindow w(53);
    AdhesiveShearSpecimenStrParams& s = w.form.specimenParams.AdhesiveShearParams;
    TypeSlot(s.OverlapWidth, "25,0");
    TypeSlot(s.OverlapLen, "12,5 мм");  // does not parse
    TypeSlot(s.Thickness, "1,5");
    AdhesiveShearResult& r = w.form.testResult.AdhesiveShear;
    // 1234.4 rounds to 1234 Н and 12.3456 to 12,35 МПа, and the width and thickness keep their
    // typed text.
    r.MaxForcePoint.Set(TestPoint_2{50, 1234.4f, 3, 1});
    r.Strength.Set(12.3456f);
    ExpectResultRows(w.Fill(), {
        {"Ширина нахлестки", "25,0 мм"},
        {"Длина нахлестки", "-"},
        {"Толщина образца", "1,5 мм"},
        {"Площадь склеивания", "-"},
        kSeparatorRow,
        {"Разрушающая нагрузка при сдвиге P", "1234 Н"},
        {"Разрушающее напряжение при сдвиге τ", "12,35 МПа"},
    });
    // While the length does not parse, the bonded area stays "-"; once it reads 12,5 the area is
    // 25 × 12.5 = 312,5 мм².
    TypeSlot(s.OverlapLen, "12,5");
    EXPECT_EQ(w.Fill()[3].second, "312,5 мм²");
}

TEST(ResultRowsShockAbsorbersAndAdhesives, AdhesivePullOffRows)
{
    ResultGridWindow w(54);
    AdhesiveTensionSpecimenStrParams& s = w.form.specimenParams.AdhesiveTensionParams;
    // Diameter 20 gives a bonded area of π·20²/4 ≈ 314,16 мм², and the unset force reads "-".
    TypeSlot(s.Diameter, "20");
    TypeSlot(s.Thickness, "0,2");
    w.form.testResult.AdhesiveTension.Strength.Set(3.9312f);
    ExpectResultRows(w.Fill(), {
        {"Диаметр образца", "20 мм"},
        {"Толщина клеевого шва", "0,2 мм"},
        {"Площадь склеивания", "314,16 мм²"},
        kSeparatorRow,
        {"Разрушающая (максимальная) нагрузка при отрыве P", "-"},
        {"Предел прочности при отрыве σотр", "3,931 МПа"},
    });
    TypeSlot(s.Diameter, "0,05");  // below the least diameter: the block does not validate
    EXPECT_EQ(w.Fill()[2].second, "-");
}
