/*
 * Checks the result-table rows that ResultGridWindow fills for the breaking-strength types 3 to 7
 * and for types 13, 16 and 17. Each test builds a window for one type id, sets result records and
 * specimen sizes (the sizes as text through TypeSlot), calls Fill and compares the caption and
 * value pairs with ExpectResultRows. The expected strings show the table's formatting: a comma as
 * the decimal separator, forces rounded to whole newtons, stresses to three significant digits,
 * and a dash for any value that is not set.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Shared maximum point; only its force 1234.4 reaches these tables, where it shows as "1234 Н".
const TestPoint_2 kBreakingMax{50, 1234.4f, 3, 1.5f};

// Every breaking-strength record and specimen block filled: the table shows the test type's.
ResultGridWindow BreakingWindow(int testType, int scheme)
{
    // The window is built for one type, yet every type's record and specimen block is filled, so
    // each case also checks that a table reads only its own type's data.
    ResultGridWindow w(testType);
    TestResult& r = w.form.testResult;
    r.AdhesiveShear.MaxForcePoint.Set(kBreakingMax);
    r.AdhesiveShear.Strength.Set(12.3456f);
    r.AdhesiveTension.MaxForcePoint.Set(kBreakingMax);
    r.AdhesiveTension.Strength.Set(12.3456f);
    r.PlasticShear.MaxForcePoint.Set(kBreakingMax);
    r.PlasticShear.ShearStress.Set(12.3456f);
    r.PlasticCut.MaxForcePoint.Set(kBreakingMax);
    r.PlasticCut.CutStress.Set(12.3456f);
    r.PlasticBearing.MaxForcePoint.Set(kBreakingMax);
    r.PlasticBearing.BearingStress.Set(12.3456f);
    AllSpecimenParams& s = w.form.specimenParams;
    TypeSlot(s.AdhesiveShearParams.OverlapWidth, "25");
    TypeSlot(s.AdhesiveShearParams.OverlapLen, "12,5");
    TypeSlot(s.AdhesiveTensionParams.Diameter, "20");
    // One scheme number goes to both shear and bearing; the cases choose 2 or 3 to name a shear
    // variant and 4 or 5 to name a bearing variant.
    s.PlasticShearParams.TestScheme = scheme;
    TypeSlot(s.PlasticShearParams.A.Width, "10");
    TypeSlot(s.PlasticShearParams.A.Thickness, "3");
    TypeSlot(s.PlasticShearParams.B.Width, "10");
    TypeSlot(s.PlasticShearParams.B.WidthBetweenNotches, "5");
    TypeSlot(s.PlasticCutParams.Width, "10");
    TypeSlot(s.PlasticCutParams.Thickness, "2");
    s.PlasticBearingParams.TestScheme = scheme;
    TypeSlot(s.PlasticBearingParams.A.Thickness, "3");
    TypeSlot(s.PlasticBearingParams.A.RollerDiameter, "6");
    TypeSlot(s.PlasticBearingParams.B.Width, "10");
    TypeSlot(s.PlasticBearingParams.B.KnifeWidth, "4");
    return w;
}

}  // namespace

TEST(ResultRowsBreakingStrength, AreaForceAndStressOfEachVariant)
{
    // One case per table variant: a type id, a scheme (-1 where the type takes none), the expected
    // area text and the three captions.
    struct Case {
        int id;
        int scheme;
        const char* area;
        const char* areaCaption;
        const char* forceCaption;
        const char* stressCaption;
    };
    const char* const shearArea = "Площадь поверхности, по которой происходит сдвиг";
    const char* const shearForce = "Разрушающая нагрузка при сдвиге (максимальная нагрузка)";
    const char* const shearStress = "Разрушающее напряжение при сдвиге";
    const char* const bearingArea = "Площадь поверхности, на которой происходит смятие";
    const char* const bearingForce = "Разрушающая нагрузка при смятии (максимальная нагрузка)";
    const char* const bearingStress = "Разрушающее напряжение при смятии";
    // Areas from BreakingWindow's sizes: 25 × 12,5 = 312,5 for type 3; π·20²/4 ≈ 314,16 for type
    // 4; shear scheme 2 takes A's 10 × 3 = 30 and scheme 3 takes B's 10 × 5 = 50; cut 10 × 2 = 20;
    // bearing scheme 4 takes A's 3 × 6 = 18 and scheme 5 takes B's 10 × 4 = 40.
    const Case cases[] = {
        {3, -1, "312,5 мм²", "Площадь нахлестки", shearForce, shearStress},
        {4, -1, "314,16 мм²", "Площадь склеивания", "Разрушающая нагрузка при отрыве (максимальная нагрузка)",
         "Предел прочности при отрыве (при максимальной нагрузке)"},
        {5, 2, "30 мм²", shearArea, shearForce, shearStress},
        {5, 3, "50 мм²", "Площадь поверхности, по которой происходит скалывание",
         "Разрушающая нагрузка при скалывании (максимальная нагрузка)", "Разрушающее напряжение при скалывании"},
        // A scheme of neither variant: variant A's rows, without an area.
        {5, 0, "-", shearArea, shearForce, shearStress},
        {5, -1, "-", shearArea, shearForce, shearStress},
        // The single cut area, not the doubled one of the calculation.
        {6, -1, "20 мм²", "Площадь поперечного сечения образца", "Разрушающая нагрузка при срезе (максимальная нагрузка)",
         "Разрушающее напряжение при срезе (при максимальной нагрузке)"},
        {7, 4, "18 мм²", bearingArea, bearingForce, bearingStress},
        {7, 5, "40 мм²", bearingArea, bearingForce, bearingStress},
        {7, 2, "-", bearingArea, bearingForce, bearingStress},
    };
    for (const Case& c : cases) {
        // Labels a failure with the type id and scheme, since every case runs in the same loop.
        SCOPED_TRACE(std::to_string(c.id) + " scheme " + std::to_string(c.scheme));
        ResultGridWindow w = BreakingWindow(c.id, c.scheme);
        // The force and stress rows are the same in every case: 1234.4 rounds to "1234 Н" and
        // 12.3456 to "12,3 МПа".
        ExpectResultRows(w.Fill(), {
            {c.areaCaption, c.area},
            {c.forceCaption, "1234 Н"},
            {c.stressCaption, "12,3 МПа"},
        });
    }
}

TEST(ResultRowsBreakingStrength, WithoutValuesEveryRowShowsADash)
{
    // Schemes naming a variant (2 for shear, 5 for bearing) make sure the dashes come from missing
    // values, not from an unnamed scheme.
    for (int id : {3, 4, 5, 6, 7}) {
        ResultGridWindow w(id);
        w.form.specimenParams.PlasticShearParams.TestScheme = 2;
        w.form.specimenParams.PlasticBearingParams.TestScheme = 5;
        for (const ResultGridRow& row : w.Fill())
            EXPECT_EQ(row.second, "-") << id << ": " << row.first;
    }
}

TEST(ResultRowsBreakingStrength, AxialShearBendingAndTensionRows)
{
    // Type 13 shows the force of its maximum point, but with no strength set its second row is a
    // dash.
    ResultGridWindow axial(13);
    axial.form.testResult.AxialShearGost30732.MaxForcePoint.Set(kBreakingMax);
    ExpectResultRows(axial.Fill(), {
        {"Осевая нагрузка при разрушении (максимальная нагрузка)", "1234 Н"},
        {"Прочность на сдвиг в осевом направлении (при максимальной нагрузке)", "-"},
    });

    // Type 16 has only its strength: 123.456 shows as "123 МПа" and the force row stays a dash.
    ResultGridWindow bending(16);
    bending.form.testResult.Bending.BendingStrength.Set(123.456f);
    ExpectResultRows(bending.Fill(), {
        {"Разрушающее (максимальное) усилие", "-"},
        {"Предел прочности при изгибе", "123 МПа"},
    });

    // Type 17 reads a round tension specimen: diameter 5 gives π·5²/4 ≈ 19,635 mm².
    ResultGridWindow tension(17);
    tension.form.specimenParams.PlasticTensionParams.SpecimenShape = 1;
    TypeSlot(tension.form.specimenParams.PlasticTensionParams.RoundShape.Diameter, "5");
    TensionResult& r = tension.form.testResult.Tension;
    // The tension record holds its maximum as a flag and a plain point, not through Set like the
    // other records.
    r.MaxPointValid = true;
    r.MaxPoint = kBreakingMax;
    // 62.87 shows as "62,9 МПа" and 0.12345 as "0,123 %".
    r.StressAtMax.Set(62.87f);
    r.RelElongAtMax.Set(0.12345f);
    ExpectResultRows(tension.Fill(), {
        {"Начальная площадь поперечного сечения образца", "19,635 мм²"},
        kSeparatorRow,
        {"Разрушающее (максимальное) усилие", "1234 Н"},
        {"Предел прочности при растяжении", "62,9 МПа"},
        {"Относительное удлинение при максимальном усилии", "0,123 %"},
    });
}
