/*
 * Checks the rows of plastic compression kinds 46 and 50. CompressionWindow builds a rectangular
 * specimen and a full result record. MaxAndBreakRows and SetDeformationRows are the row blocks
 * both kinds share. Kind 46 puts yield and proof-stress blocks between them, while kind 50 goes
 * straight from one to the other. Both end in a modulus row, and its caption for kind 50 depends
 * on the modulus method setting and on whether the modulus is valid.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

ResultGridWindow CompressionWindow(int testType)
{
    // Shape 0 with thickness 2 and width 10 gives the area "20 мм²". No break point is set, so the
    // break load and deformations show "-" while the strength at break, 60, still shows.
    ResultGridWindow w(testType);
    PlasticCompressionSpecimenStrParams& s = w.form.specimenParams.PlasticCompressionParams;
    s.SpecimenShape = 0;
    TypeSlot(s.RectShape.Thickness, "2");
    TypeSlot(s.RectShape.Width, "10");
    PlasticComprGost4651Result& r = w.form.testResult.PlasticComprGost4651;
    r.MaxForcePoint.Set(TestPoint_2{50, 1234.4f, 3, 0.8f});
    r.StrengthAtMax.Set(61.72f);
    r.DeformAtMax.Set(0.8f);
    r.RelDeformAtMax.Set(8);
    r.StrengthAtBreak.Set(60);
    r.YieldPoint.Set(TestPoint_2{30, 1100.4f, 2, 0.5f});
    r.YieldStrength.Set(55);
    r.DeformAtYield.Set(0.5f);
    r.RelDeformAtYield.Set(5);
    // The set deformation of the settings, never reached.
    r.CalcStrParams.Ed.Valid = true;
    // Expected as "25 %". The load and stress at that deformation stay "-" because no result was
    // stored for them.
    r.CalcStrParams.Ed.Value = 25;
    r.Modulus.Set(2345.6f);
    r.CalcStrParams.ModuleGost9550 = true;
    return w;
}

ResultGridRows MaxAndBreakRows()
{
    return {
        {"Начальная площадь поперечного сечения образца F0", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при сжатии Pmax", "1234 Н"},
        {"Максимальное напряжение при сжатии σmax", "61,72 МПа"},
        {"Уменьшение высоты (деформация) при максимальной нагрузке Δhм", "0,800 мм"},
        {"Относительная деформация сжатия при максимальной нагрузке εм", "8 %"},
        kSeparatorRow,
        {"Нагрузка при разрушении Pр", "-"},
        {"Разрушающее напряжение при сжатии σр", "60 МПа"},
        {"Уменьшение высоты (деформация) при разрушении Δhр", "-"},
        {"Относительная деформация сжатия при разрушении εр", "-"},
        kSeparatorRow,
    };
}

ResultGridRows SetDeformationRows()
{
    return {
        {"Заданная относительная деформация εд", "25 %"},
        {"Нагрузка при заданной относительной деформации Pд", "-"},
        {"Напряжение сжатия при заданной относительной деформации σд", "-"},
        kSeparatorRow,
    };
}

}  // namespace

// Units 3 and 4 are applied, but the expected values stay in Н and МПа. The modulus caption for
// kind 46 stays plain even though ModuleGost9550 is set.
TEST(ResultRowsPlasticsCompression, CompressionRowsAndAPlainModulusCaption)
{
    ResultGridWindow w = CompressionWindow(46);
    UnitsConfig units;
    units.ForceUnit = 3;
    units.StrengthUnit = 4;
    w.form.resultUnits.ApplyUnits(units);
    ResultGridRows expected = MaxAndBreakRows();
    expected.insert(expected.end(), {
        {"Нагрузка при пределе текучести Pт", "1100 Н"},
        {"Предел текучести при сжатии σт", "55 МПа"},
        {"Уменьшение высоты (деформация) при пределе текучести Δhт", "0,500 мм"},
        {"Относительная деформация сжатия при пределе текучести εт", "5 %"},
        kSeparatorRow,
        {"Нагрузка при условном пределе текучести Pу", "-"},
        {"Условный предел текучести σу", "-"},
        kSeparatorRow,
    });
    // 12 rows from MaxAndBreakRows, 8 yield rows, 4 set-deformation rows and the modulus make 25
    // rows, the count the next test asserts.
    const ResultGridRows setDeformation = SetDeformationRows();
    expected.insert(expected.end(), setDeformation.begin(), setDeformation.end());
    expected.emplace_back("Модуль упругости E", "2346 МПа");
    ExpectResultRows(w.Fill(), expected);
}

// With a valid offset of 0.2, the proof-stress captions gain "0,2", with a comma decimal. Rows 17
// and 18 follow the 12 shared rows, the 4 yield rows and a separator.
TEST(ResultRowsPlasticsCompression, ProofStressCaptionsCarryTheOffsetOfTheSettings)
{
    ResultGridWindow w = CompressionWindow(46);
    w.form.testResult.PlasticComprGost4651.CalcStrParams.YieldPlasticOffset.Valid = true;
    w.form.testResult.PlasticComprGost4651.CalcStrParams.YieldPlasticOffset.Value = 0.2f;
    const ResultGridRows rows = w.Fill();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[17].first, "Нагрузка при условном пределе текучести P0,2");
    EXPECT_EQ(rows[18].first, "Условный предел текучести σ0,2");
}

// For kind 50, a valid modulus names its method, by GOST 9550 or by the straight part of the
// diagram. An invalid modulus gets the plain caption and "-" even when ModuleGost9550 is set.
TEST(ResultRowsPlasticsCompression, ShorterRowsNameTheModulusMethod)
{
    struct Case {
        bool valid;
        bool gost9550;
        ResultGridRow modulus;
    };
    const Case cases[] = {
        {true, true, {"Модуль упругости E (определен по ГОСТ 9550)", "2346 МПа"}},
        {true, false, {"Модуль упругости E (определен на прямолинейном участке диаграммы)", "2346 МПа"}},
        {false, true, {"Модуль упругости E", "-"}},
    };
    for (const Case& c : cases) {
        ResultGridWindow w = CompressionWindow(50);
        w.form.testResult.PlasticComprGost4651.Modulus.Valid = c.valid;
        w.form.testResult.PlasticComprGost4651.CalcStrParams.ModuleGost9550 = c.gost9550;
        ResultGridRows expected = MaxAndBreakRows();
        const ResultGridRows setDeformation = SetDeformationRows();
        expected.insert(expected.end(), setDeformation.begin(), setDeformation.end());
        expected.push_back(c.modulus);
        ExpectResultRows(w.Fill(), expected);
    }
}
