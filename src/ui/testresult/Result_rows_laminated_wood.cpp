/*
 * Writes the caption and value rows of a laminated wood bending result through a ResultRowWriter
 * bound to the form and its two columns. One shared routine reads the specimen parameters and the
 * bending result record. It emits a specimen block, a failure block and a modulus block, separated
 * by blank rows. Both public fill methods only build a writer and call that routine.
 */
#include <string>

#include "ui/testresult/Result_row_writer.h"

// The rows of laminated glued wood bending (id 86); wood-based panels by EN 310 (id 90) show the same.

namespace {

// "P1=0,1·Pmax" from the kept k1 as typed, else "P1=k1·Pmax".
std::string LoadLevel(int n, const FloatParam& k)
{
    // With n=2 and k2 invalid this gives "P2=k2·Pmax". The fallback name reuses n, so each load
    // level stays tied to its own coefficient.
    const std::string p = "P" + std::to_string(n) + "=";
    return p + (k.Valid ? k.Text : "k" + std::to_string(n)) + "·Pmax";
}

void LaminatedWoodBendingRows(ResultRowWriter& w)
{
    const TFTestResult& f = w.Form;
    const TestTypeUnits& u = w.Units();
    const LaminatedWoodBendingGost9625Result& r = f.testResult.LaminatedWoodBendingGost9625;
    const LaminatedWoodBendingSpecimenStrParams& s = f.specimenParams.LaminatedWoodBendingParams;
    w.Row("Направление шпона", w.Direction());
    w.Row("Положение образца", w.Position());
    w.Row("Ширина b", w.Typed(s.Width));
    w.Row("Толщина h", w.Typed(s.Thickness));
    w.Row("Расстояние между опорами l", w.Typed(s.Distance));
    w.Row("Число слоев шпона N", w.Typed(s.NumOfLayers, ""));
    w.Row("Коэф. пересчета на кондиционирование Кк", w.Typed(s.K, ""));
    w.Blank();
    w.Row("Максимальная разрушающая нагрузка Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Предел прочности при изгибе σизг", w.Strength(r.BendingStrength, u.Strength));
    // The deflection at failure is the strain of the maximum force point, gated by that point's
    // Valid flag.
    w.Row("Прогиб при разрушении (при макс. нагрузке) amax",
          w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Blank();
    w.Row("Модуль упругости при изгибе Em", w.Strength(r.Modulus, u.Strength2));
    // Each load caption is built once and used in both the force row and the deflection row, so
    // the two rows of one level name the same load.
    const std::string p1 = LoadLevel(1, r.CalcStrParams.k1);
    const std::string p2 = LoadLevel(2, r.CalcStrParams.k2);
    const OptionalPoint4& a = r.ModulusPoint1;
    const OptionalPoint4& b = r.ModulusPoint2;
    w.Row("Нагрузка " + p1, w.Force(a, u.Force));
    w.Row("Нагрузка " + p2, w.Force(b, u.Force));
    // The deflections come from the tick and strain of the modulus points, gated by the same Valid
    // flag as the load rows above.
    w.Row("Прогиб a1 при нагрузке " + p1, w.StrainAtIndex(a.Valid, a.Point.Tick, a.Point.Strain, u.Length));
    w.Row("Прогиб a2 при нагрузке " + p2, w.StrainAtIndex(b.Valid, b.Point.Tick, b.Point.Strain, u.Length));
}

}  // namespace

void TFTestResult::FillResultRows86(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    LaminatedWoodBendingRows(w);
}

void TFTestResult::FillResultRowsWoodPanelsBendingEn310(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    LaminatedWoodBendingRows(w);
}
