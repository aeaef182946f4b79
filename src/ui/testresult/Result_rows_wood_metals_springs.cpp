/*
 * Fills the result rows for wood and plywood shear, veneer tension, fibreboard bending, wire and
 * weld-metal tension, metals compression, springs and roll and roofing materials. Each public
 * method builds a ResultRowWriter over the form and the two columns. Some fill the rows directly.
 * Others hand per-type data to a local helper. WoodShearRows takes its four captions from a
 * WoodCaptions table. RoofingRows takes an optional length whose absence drops two rows.
 * SpringRows and PreloadRow are driven by a PreloadWords table that maps the preload mode numbers
 * of each spring test to its caption. Rows appear in call order, and Blank splits the specimen
 * rows from the result rows.
 */
#include <algorithm>
#include <string>

#include "foundation/Units_of_measurement.h"
#include "ui/testresult/Result_row_writer.h"

// The rows of ids 87 to 100 but 90 and 93: wood, veneer, fibreboard, wire, weld metal, metals
// compression, springs and roofing.

namespace {

// Laminated wood shear (87), plywood shear (91) and veneer tension (88).
struct WoodCaptions {
    // The captions of the width and length rows, then of the force and strength rows, in the order
    // they are shown.
    const char* Width;
    const char* Length;
    const char* Force;
    const char* Strength;
};

// Both the laminated wood and the plywood method come here. Each reads LaminatedWoodShearParams
// and PlasticTension, so only the captions tell the two apart.
void WoodShearRows(ResultRowWriter& w, const WoodCaptions& c)
{
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = w.Form.testResult.PlasticTension;
    const LaminatedWoodShearSpecimenStrParams& s = w.Form.specimenParams.LaminatedWoodShearParams;
    w.Row("Направление шпона", w.Direction());
    w.Row(c.Width, w.Typed(s.Width));
    w.Row(c.Length, w.Typed(s.Length));
    // The layer count is given an empty unit text, so it shows as a bare number.
    w.Row("Число слоев шпона N", w.Typed(s.NumOfLayers, ""));
    w.Blank();
    w.Row(c.Force, w.Force(r.MaxForcePoint, u.Force));
    w.Row(c.Strength, w.Strength(r.StrengthAtMax, u.Strength));
}

// Roll and roofing materials (98, 100) and the nail-shank tear (99, without a length and elongation).
void RoofingRows(ResultRowWriter& w, const ExtendedParam& width, const ExtendedParam* length,
                 const char* forceCaption)
{
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = w.Form.testResult.PlasticTension;
    w.Row("Направление вырубки образца", w.Direction());
    w.Row("Ширина образца", w.Typed(width));
    // A null length, as passed for 99, drops both the base length row and the elongation row
    // further down.
    if (length)
        w.Row("Базовая длина образца", w.Typed(*length));
    w.Blank();
    w.Row(forceCaption, w.Force(r.MaxForcePoint, u.Force));
    if (length)
        w.Row("Относительное удлинение при максимальной силе растяжения ε", w.Percent(r.ElongAtMax, u.Percent));
}

// Springs: tension (96) and compression (97) differ in the preload rows only.
struct PreloadWords {
    const char* Caption;      // "Предварительное растяжение" / "... обжатие"
    // Each mode field is compared with the operator's preload mode: tension uses force 1, strain
    // 2, height 3; compression uses contact 1, force 2, strain 3, height 4.
    int ForceMode;            // the preload mode of each target
    int StrainMode;
    int HeightMode;
    int ContactMode;          // compression only; -2 for none
    // The per-test validity check and mode-name lookup, so PreloadRow needs no knowledge of either
    // mode enumeration.
    bool (*IsValid)(int);
    const char* (*Name)(int);
};

// Validity is checked before anything else, so an invalid mode never reaches the comparisons. Mode
// 0 shows the mode's own name. A valid mode that matches none of the fields writes no row at all.
// Example: compression mode 1 matches ContactMode and writes the caption "… до соприкосновения
// витков" with an empty value.
void PreloadRow(ResultRowWriter& w, const SpringsGost16118TestStrParamsBase& p, int mode, const PreloadWords& words)
{
    const std::string caption = words.Caption;
    // An unset force unit leaves the blank alone.
    const std::string forceUnit = std::string(" ") + ForceUnitName(p.PreloadForceUnit);
    if (!words.IsValid(mode))
        w.Row(caption, w.kNotAvailable);
    else if (mode == 0)
        w.Row(caption, words.Name(0));
    else if (mode == words.ContactMode)
        w.Row(caption + " до соприкосновения витков", "");
    else if (mode == words.ForceMode)
        w.Row(caption + " до усилия", w.Typed(p.PreloadForce, forceUnit.c_str()));
    else if (mode == words.StrainMode)
        w.Row(caption + " до деформации", w.Typed(p.PreloadStrain));
    else if (mode == words.HeightMode)
        w.Row(caption + " до высоты", w.Typed(p.PreloadHeight));
}

void SpringRows(ResultRowWriter& w, const SpringsGost16118ResultBase& r, const SpringsGost16118TestStrParamsBase& p,
                int preloadMode, const PreloadWords& words)
{
    const TestTypeUnits& u = w.Units();
    const SpringsGost16118SpecimenStrParams& s = w.Form.specimenParams.SpringsGost16118Params;
    // The measured height is shown only when SpringHeightMeas is 0 and the writer reports the
    // measured value as available. Otherwise the height typed in the specimen parameters is shown,
    // with a caption that says so.
    if (p.SpringHeightMeas == 0 && w.Available(r.MeasuredHeight))
        w.Row("Высота пружины в свободном состоянии H0 (измерена по расстоянию между зажимами)",
              w.Length(r.MeasuredHeight, u.Length));
    else
        w.Row("Высота пружины в свободном состоянии H0 (задана в параметрах образца)", w.Typed(s.Height));
    w.Row("Диаметр проволоки d", w.Typed(s.WireDiameter));
    w.Blank();
    PreloadRow(w, p, preloadMode, words);
    w.Row("Нагружение пружины", IsSpringLoadValid(p.SpringLoad) ? SpringLoadName(p.SpringLoad) : w.kNotAvailable);
    // The stage count is clamped to 1 through MaxStages. A count of 0 still yields one stage
    // block, and the index i below never exceeds MaxStages − 1.
    const int stages = std::clamp(p.NumOfStages.Value, 1, SpringsGost16118ResultBase::MaxStages);
    for (int k = 1; k <= stages; ++k) {
        const std::string n = std::to_string(k);
        // k is 1-based for the captions (P1, ΔH1, H1), and i = k − 1 indexes the stage arrays.
        const std::size_t i = static_cast<std::size_t>(k - 1);
        w.Blank();
        w.Row("Усилие на " + n + "-й ступени нагружения P" + n, w.Force(r.StageForces[i], u.Force));
        w.Row("Деформация пружины на " + n + "-й ступени нагружения ΔH" + n, w.Length(r.StageDeflections[i], u.Length));
        w.Row("Высота пружины на " + n + "-й ступени нагружения H" + n, w.Length(r.StageHeights[i], u.Length));
    }
}

}  // namespace

void TFTestResult::FillResultRowsLaminatedWoodShearGost9624(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    WoodShearRows(w, {"Ширина плоскости скалывания b", "Длина плоскости скалывания l",
                      "Максимальная разрушающая нагрузка Pmax", "Предел прочности при скалывании tск"});
}

void TFTestResult::FillResultRowsPlywoodShearEn314_1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    WoodShearRows(w, {"Ширина плоскости сдвига (скалывания) b", "Длина плоскости сдвига (скалывания) l",
                      "Максимальная разрушающая нагрузка Pmax", "Предел прочности на сдвиг fv"});
}

void TFTestResult::FillResultRowsVeneerTensionGost20800(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const WtSpecimenStrParams& s = specimenParams.WtParams;
    w.Row("Направление шпона", w.Direction());
    w.Row("Ширина b", w.Typed(s.Width));
    w.Row("Толщина s", w.Typed(s.Thickness));
    w.Blank();
    w.Row("Максимальная нагрузка Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Предел прочности при растяжении σр", w.Strength(r.StrengthAtMax, u.Strength));
}

void TFTestResult::FillResultRowsFibreboardBending(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const BendingResult& r = testResult.Bending;
    const BendingSpecimenStrParams& s = specimenParams.BendingParams;
    w.Row("Направление плиты", w.Direction());
    w.Row("Положение образца", w.Position());
    w.Row("Ширина b", w.Typed(s.Width));
    w.Row("Толщина h", w.Typed(s.Thickness));
    w.Row("Расстояние между опорами l", w.Typed(s.Distance));
    w.Blank();
    w.Row("Максимальная разрушающая нагрузка Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Предел прочности при изгибе σизг", w.Strength(r.BendingStrength, u.Strength));
    w.Row("Прогиб при разрушении (при макс. нагрузке) amax", w.Strain(r.MaxPointValid, r.MaxPoint, u.Length));
}

void TFTestResult::FillResultRowsWireTensionGost3241(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const DiameterSpecimenStrParams& s = specimenParams.DiameterParams;
    w.Row("Диаметр d", w.Typed(s.Diameter));
    w.AreaRow("Площадь поперечного сечения", s);
    w.Blank();
    w.Row("Разрывное (максимальное) усилие Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Временное сопротивление разрыву σв", w.Strength(r.StrengthAtMax, u.Strength));
}

void TFTestResult::FillResultRowsWeldMetalTensionIso5178(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    const PlasticTensionSpecimenStrParams& s = specimenParams.PlasticTensionParams;
    // Only specimen shape 1 adds the diameter row, read from RoundShape. The gauge length and area
    // rows follow for every shape.
    if (s.SpecimenShape == 1)
        w.Row("Начальный диаметр образца d", w.Typed(s.RoundShape.Diameter));
    w.Row("Начальная расчетная длина l0", w.Typed(s.L0));
    w.AreaRow("Начальная площадь поперечного сечения образца S0", s);
    w.Blank();
    w.Row("Максимальное усилие Fm", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Предел прочности Rm", w.Strength(r.StressAtMax, u.Strength));
    w.Blank();
    w.Row("Усилие при условном пределе текучести Fp", w.Force(r.ProofPoint, u.Force));
    w.Row("Условный предел текучести Rp", w.Strength(r.ProofStress, u.Strength));
    w.Blank();
    w.Row("Относительное удлинение после разрыва A", w.Percent(r.ElongAfterFracture, u.Percent));
    // The area reduction goes through Value with FinePercent, matching the tension table, rather
    // than through Row and Percent like the elongation above it.
    w.Value("Относительное сужение после разрыва Z", ResultRowWriter::As::FinePercent, r.AreaReduction);
}

void TFTestResult::FillResultRowsMetalsComprGost25_503(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    float offset = 0;
    // The offset is asked for test type 95 explicitly, not for startConfig.TestTypeId as the
    // tension table does.
    const bool offsetOk = r.GetYieldPlasticOffset(95, offset);
    const std::string offsetText = w.OffsetText(offsetOk, offset);
    w.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticCompressionParams);
    w.Blank();
    w.Row("Максимальная нагрузка Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Предел прочности σв", w.Strength(r.StressAtMax, u.Strength));
    w.Row("Нагрузка при физическом пределе текучести Pт",
          w.Force(r.LowerYieldPoint, u.Force));
    w.Row("Физический предел текучести σт", w.Strength(r.LowerYieldStress, u.Strength));
    w.Row("Нагрузка при условном пределе текучести P" + offsetText,
          w.Force(r.ProofPoint, u.Force));
    w.Row("Условный предел текучести σ" + offsetText, w.Strength(r.ProofStress, u.Strength));
    // The modulus is formatted by the strength formatter but in the Strength2 unit, so it can
    // differ from the unit of σв.
    w.Row("Модуль упругости E", w.Strength(r.Modulus, u.Strength2));
}

void TFTestResult::FillResultRowsSpringsTensionGost16118(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const SpringsTensionGost16118Result& r = testResult.SpringsTensionGost16118;
    // Tension has no coil-contact preload, so ContactMode is -2, which no mode value equals after
    // the validity check.
    const PreloadWords words{"Предварительное растяжение", 1, 2, 3, -2, IsSpringTensionPreloadValid,
                             SpringTensionPreloadName};
    SpringRows(w, r, r.TestParams, r.TestParams.SpringTensionPreload, words);
}

void TFTestResult::FillResultRowsSpringsComprGost16118(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const SpringsGost16118Result& r = testResult.SpringsGost16118;
    const PreloadWords words{"Предварительное обжатие", 2, 3, 4, 1, IsSpringComprPreloadValid, SpringComprPreloadName};
    SpringRows(w, r, r.TestParams, r.TestParams.SpringComprPreload, words);
}

void TFTestResult::FillResultRowsRollMaterialsTensionGost55408(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // Roll materials (98) and roofing (100) make identical calls. Both use WlParams and show the
    // length and elongation rows.
    RoofingRows(w, specimenParams.WlParams.Width, &specimenParams.WlParams.Length, "Максимальная сила растяжения Pmax");
}

void TFTestResult::FillResultRowsNailShankTearGost31898_1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // The nail-shank tear takes its width from WidthParams and passes no length, so its table ends
    // at the tear resistance.
    RoofingRows(w, specimenParams.WidthParams.Width, nullptr, "Сопротивление раздиру стержнем гвоздя");
}

void TFTestResult::FillResultRowsRoofingTensionGost31899_1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    RoofingRows(w, specimenParams.WlParams.Width, &specimenParams.WlParams.Length, "Максимальная сила растяжения Pmax");
}
