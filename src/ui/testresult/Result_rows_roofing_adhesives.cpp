/*
 * Writes the result tables of the roofing, mastic, sealant, release paper, particle board and
 * adhesive tests as caption and value rows in two columns. Each public method makes its own
 * ResultRowWriter w and writes rows in call order, with Blank separating blocks. Helpers in the
 * anonymous namespace hold blocks that several tests repeat; they read results and specimen sizes
 * through w.Form and units through w.Units(). Several tests share one result struct:
 * PlasticTension feeds most of the strength tables, PeelResistanceGost32315_1 the peel tables, and
 * Tension the mastic shear table.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of ids 101 to 114: roofing materials, mastics, sealants, release papers, particle boards
// and adhesives.

namespace {

// Writes the maximum force from PlasticTension.MaxForcePoint in the descriptor's force unit.
// Callers are the tests whose results are stored in PlasticTension, and each passes its own
// caption.
void MaxForceRow(ResultRowWriter& w, const char* caption)
{
    const PlasticTensionResult& r = w.Form.testResult.PlasticTension;
    w.Row(caption, w.Force(r.MaxForcePoint, w.Units().Force));
}

// Pairs with MaxForceRow: writes PlasticTension.StrengthAtMax in the descriptor's strength unit
// under the caller's caption.
void StrengthAtMaxRow(ResultRowWriter& w, const char* caption)
{
    w.Row(caption, w.Strength(w.Form.testResult.PlasticTension.StrengthAtMax, w.Units().Strength));
}

// The bonded area of layer adhesion (105) and concrete bond (110).
void AdhesionAreaRows(ResultRowWriter& w, const char* forceCaption, const char* strengthCaption)
{
    // Width and length are shown as typed. AreaRow then shows the bonded area from the same block,
    // and the force and strength rows follow after a blank.
    const AdhesionAreaSpecimenStrParams& s = w.Form.specimenParams.AdhesionAreaParams;
    w.Row("Ширина площади склеивания", w.Typed(s.Width));
    w.Row("Длина площади склеивания", w.Typed(s.Length));
    w.AreaRow("Площадь склеивания S", s);
    w.Blank();
    MaxForceRow(w, forceCaption);
    StrengthAtMaxRow(w, strengthCaption);
}

// The peel zone of sealant peel (107) and release force (111).
void PeelZoneRows(ResultRowWriter& w, const char* perWidthCaption)
{
    // Units are fetched once for all the rows below. The mean force and its per-width value come
    // from the calculation zone; after a blank, the zone minimum and maximum follow, in force
    // only.
    const TestTypeUnits& u = w.Units();
    const PeelResistanceGost32315_1Result& r = w.Form.testResult.PeelResistanceGost32315_1;
    w.Row("Ширина образца b", w.Typed(w.Form.specimenParams.WidthParams.Width));
    w.Blank();
    w.Row("Среднее усилие в интервале отслаивания Pср", w.Force(r.ZoneMeanForce, u.Force));
    w.Row(perWidthCaption, w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Blank();
    w.Row("Минимальное усилие в интервале отслаивания Pмин", w.Force(r.ZoneMinForce, u.Force));
    w.Row("Максимальное усилие в интервале отслаивания Pмакс", w.Force(r.ZoneMaxForce, u.Force));
}

}  // namespace

// Both result rows are forces in the force unit: the first comes from MaxForcePoint, the second
// from the zone mean.
void TFTestResult::FillResultRowsPeelResistanceGost32315_1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PeelResistanceGost32315_1Result& r = testResult.PeelResistanceGost32315_1;
    w.Row("Ширина образца", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    w.Row("Максимальное значение сопротивления раздиру клеевого соединения",
          w.Force(r.MaxForcePoint, u.Force));
    w.Row("Среднее значение сопротивления раздиру клеевого соединения", w.Force(r.ZoneMeanForce, u.Force));
}

// Only the maximum force is written as a result. The glue width is shown as a specimen size, but
// this method derives no stress from it.
void TFTestResult::FillResultRowsShearResistanceGost32316_1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const ShearResistanceGost32316_1SpecimenStrParams& s = specimenParams.ShearResistanceGost32316_1Params;
    w.Row("Ширина образца", w.Typed(s.Width));
    w.Row("Ширина клеевого соединения", w.Typed(s.GlueWidth));
    w.Blank();
    MaxForceRow(w, "Прочность на сдвиг клеевого соединения");
}

void TFTestResult::FillResultRowsMasticTensionGost26589(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const WtlSpecimenStrParams& s = specimenParams.WtlParams;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Толщина образца h", w.Typed(s.Thickness));
    w.Row("Расстояние между установочными метками до испытания l", w.Typed(s.Length));
    w.AreaRow("Площадь поперечного сечения образца S", s);
    w.Blank();
    // The break force reads the form-wide break point and its flag. The maximum-force block below
    // reads PlasticTension.MaxForcePoint, so the two blocks come from different points.
    w.Row("Разрывная сила Pр", w.Force(testResult.BreakPointSet, testResult.BreakPoint.Force, u.Force));
    w.Row("Условная прочность σр", w.Strength(r.StrengthAtBreak, u.Strength));
    w.Blank();
    MaxForceRow(w, "Максимальная сила при растяжении Pε");
    StrengthAtMaxRow(w, "Условное напряжение σε");
    w.Blank();
    w.Row("Относительное удлинение в момент разрыва ε", w.Percent(r.ElongAtBreak, u.Percent));
    w.Row("Относительное удлинение при максимальной силе ε", w.Percent(r.ElongAtMax, u.Percent));
}

void TFTestResult::FillResultRowsAdhesionToBaseGost26589(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const AdhesionToBaseGost26589SpecimenStrParams& s = specimenParams.AdhesionToBaseGost26589Params;
    // Method 0 shows the diameter and method 1 the width and length. Any other method shows
    // neither size, but the area row below is still written from the block.
    if (s.Method == 0) {
        w.Row("Диаметр площади склеивания", w.Typed(s.Diameter));
    } else if (s.Method == 1) {
        w.Row("Ширина площади склеивания", w.Typed(s.Width));
        w.Row("Длина площади склеивания", w.Typed(s.Length));
    }
    w.AreaRow("Площадь склеивания S", s);
    w.Blank();
    MaxForceRow(w, "Максимальное усилие разрыва P");
    StrengthAtMaxRow(w, "Прочность сцепления с основанием Rсц");
}

void TFTestResult::FillResultRowsLayerAdhesionGost26589(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    AdhesionAreaRows(w, "Максимальное усилие отрыва Pпр", "Прочность сцепления между слоями Rпр");
}

void TFTestResult::FillResultRowsMasticShearGost26589(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    // Mastic shear reads the Tension result rather than PlasticTension, so it writes its force row
    // directly instead of through MaxForceRow.
    const TensionResult& r = testResult.Tension;
    w.Row("Ширина образца l", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    w.Row("Максимальное усилие разрыва F", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    // The shear strength here is a force per width in the linear force unit, not a stress.
    w.Row("Прочность на сдвиг клеевого соединения r", w.LinearForce(r.ForcePerWidthAtMax, u.LinearForce));
}

void TFTestResult::FillResultRowsSealantPeelGost21981(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    PeelZoneRows(w, "Прочность связи герметика с металлом при отслаивании F");
}

void TFTestResult::FillResultRowsMetalBondGost24025(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const DiameterSpecimenStrParams& s = specimenParams.DiameterParams;
    w.Row("Диаметр образца d", w.Typed(s.Diameter));
    // The area is computed by AreaRow from the diameter block.
    w.AreaRow("Площадь образца S", s);
    w.Blank();
    MaxForceRow(w, "Нагрузка, при которой происходит отрыв, F");
    StrengthAtMaxRow(w, "Прочность связи мастики с металлом при отрыве σ");
}

void TFTestResult::FillResultRowsPolymerTensionGost25945(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const LwhSpecimenStrParams& s = specimenParams.LwhParams;
    w.Row("Длина образца l", w.Typed(s.Length));
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Расстояние между подложками до испытания h", w.Typed(s.Thickness));
    w.AreaRow("Площадь поперечного сечения образца S", s);
    w.Blank();
    MaxForceRow(w, "Максимальная нагрузка при растяжении P");
    StrengthAtMaxRow(w, "Предел прочности при растяжении Rp");
    w.Blank();
    // The elongation row shows the strain of the maximum-force point and uses the same Valid flag
    // as that point's force row.
    w.Row("Удлинение при максимальной нагрузке Δl", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Row("Относительное удлинение при максимальной нагрузке ε", w.Percent(r.ElongAtMax, u.Percent));
}

void TFTestResult::FillResultRowsConcreteBondGost24064(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    AdhesionAreaRows(w, "Максимальное усилие отрыва P", "Клеящая способность мастики σ");
}

void TFTestResult::FillResultRowsReleaseForceFinat10(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    PeelZoneRows(w, "Антиадгезионное усилие отслаивания A");
}

void TFTestResult::FillResultRowsSealantTensionGost30740(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    // The only specimen size shown is the initial thickness. Both rows below read the
    // maximum-force point and ElongAtMax.
    w.Row("Начальная толщина герметика l", w.Typed(specimenParams.LenParams.Length));
    w.Blank();
    w.Row("Удлинение герметика в момент разрыва Δl", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Row("Относительное удлинение герметика в момент разрыва ε", w.Percent(r.ElongAtMax, u.Percent));
}

void TFTestResult::FillResultRowsParticleBoardsBendingGost10635(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const ParticleBoardsBendingGost10635Result& r = testResult.ParticleBoardsBendingGost10635;
    const BendingSpecimenStrParams& s = specimenParams.BendingParams;
    w.Row("Направление образца", w.Direction());
    w.Row("Положение образца", w.Position());
    w.Row("Ширина b", w.Typed(s.Width));
    w.Row("Толщина h", w.Typed(s.Thickness));
    w.Row("Расстояние между опорами l", w.Typed(s.Distance));
    w.Blank();
    w.Row("Разрушающая нагрузка Fmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Предел прочности при изгибе σi", w.Strength(r.BendingStrength, u.Strength));
    w.Row("Прогиб при разрушении amax", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Blank();
    // The slope keeps newtons per millimetre whatever unit the descriptor holds.
    const OptionalValue slope{r.ModulusLine.Valid, r.ModulusLine.K};
    w.Row("Угловой коэффициент прямой k", w.WithUnitText(slope, TextUnitFormat{"Н/мм", {3, 4, 4}}));
    // The bending modulus uses the descriptor's Strength2 unit, which is separate from the
    // Strength unit used by the bending strength row.
    w.Row("Модуль упругости при изгибе Ei", w.Strength(r.Modulus, u.Strength2));
}

void TFTestResult::FillResultRowsAdhesivesShearIso10123(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const AdhesivesShearIso10123SpecimenStrParams& s = specimenParams.AdhesivesShearIso10123Params;
    w.Row("Внутренний диаметр втулки d", w.Typed(s.Diameter));
    w.Row("Высота втулки h", w.Typed(s.Height));
    // AreaRow computes the bonded area from the bushing block.
    w.AreaRow("Площадь склеивания S", s);
    w.Blank();
    MaxForceRow(w, "Максимальная нагрузка F");
    StrengthAtMaxRow(w, "Прочность при сдвиге τ");
}
