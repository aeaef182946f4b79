/*
 * Writes the result rows for the three paper and board tension tests, each from its own ISO 1924
 * result record and unit set. Every method creates a ResultRowWriter and then writes one row per
 * result value in a fixed order, with no separators. The writer helper chosen for each row (Force,
 * Length, Percent, LinearForce, Strength, Energy or WithUnitText) decides how the value and its
 * unit are printed.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of paper and board tension (ids 35 to 37).

void TFTestResult::FillResultRows35(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // The unit set is looked up with the test id 35.
    const Iso1924_1TestUnits& u = resultUnits.Iso1924_1Units(35);
    const Iso1924_1Result& r = testResult.Iso1924_1;
    // The force and elongation at failure both read this one point and both use its Valid flag, so
    // they appear or vanish together.
    const TestPoint_2& max = r.MaxForcePoint.Point;
    w.Row("Разрушающее усилие при растяжении F", w.Force(r.MaxForcePoint.Valid, max.Force, u.Force));
    w.Row("Удлинение в момент разрушения Δδ", w.Strain(r.MaxForcePoint.Valid, max, u.Length));
    w.Row("Относительное удлинение в момент разрушения δ", w.Percent(r.Stretch, u.Percent));
    w.Row("Прочность при растяжении S", w.LinearForce(r.TensileStrength, u.LinearForce));
    w.Row("Предел прочности при растяжении σ", w.Strength(r.TensileStress, u.Strength));
    // BreakingLength is given the whole unit set rather than a single unit.
    w.Row("Разрывная длина Lb", w.BreakingLength(r.BreakingLength, u));
    w.Row("Индекс прочности при растяжении I", w.WithUnitText(r.TensileIndex, u.TensileIndex));
}

void TFTestResult::FillResultRows36(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const Iso1924_2TestUnits& u = resultUnits.Iso1924_2Units();
    const Iso1924_2Result& r = testResult.Iso1924_2;
    // Here the optional point itself is passed, so the writer takes both its validity and its
    // force.
    w.Row("Максимальная сила растяжения F", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удлинение при разрыве δ", w.Length(r.Elongation, u.Length));
    w.Row("Удлинение при разрыве ε", w.Percent(r.Stretch, u.Percent));
    w.Row("Прочность на разрыв S", w.LinearForce(r.TensileStrength, u.LinearForce));
    w.Row("Индекс прочности при растяжении I", w.WithUnitText(r.TensileIndex, u.TensileIndex));
    // The slope is printed through LinearForce in the Slope unit, as the stiffness row of id 37
    // is.
    w.Row("Максимальный наклон кривой \"Усилие\"-\"Удлинение\" Smax", w.LinearForce(r.MaxSlope, u.Slope));
    w.Row("Работа E", w.Energy(r.Work, u.Work));
    w.Row("Поглощение энергии растяжения Z", w.WithUnitText(r.TensileEnergyAbsorption, u.EnergyAbsorption));
    w.Row("Коэффициент поглощения энергии растяжения Iz",
          w.WithUnitText(r.TensileEnergyAbsorptionIndex, u.EnergyAbsorptionIndex));
    // The modulus is printed through Strength with the Modulus unit.
    w.Row("Модуль упругости E*", w.Strength(r.Modulus, u.Modulus));
}

void TFTestResult::FillResultRows37(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const Iso1924_3TestUnits& u = resultUnits.Iso1924_3Units();
    const Iso1924_3Result& r = testResult.Iso1924_3;
    w.Row("Максимальное усилие растяжения F", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удлинение при разрушении δ", w.Length(r.Elongation, u.Length));
    w.Row("Деформация при разрушении ε", w.Percent(r.Stretch, u.Percent));
    w.Row("Предел прочности на растяжение σb", w.LinearForce(r.TensileStrength, u.LinearForce));
    w.Row("Показатель растяжения σw", w.WithUnitText(r.TensileIndex, u.TensileIndex));
    w.Row("Работа U", w.Energy(r.Work, u.Work));
    w.Row("Поглощение энергии при растяжении Wb", w.WithUnitText(r.TensileEnergyAbsorption, u.EnergyAbsorption));
    w.Row("Показатель поглощения энергии при растяжении Ww",
          w.WithUnitText(r.TensileEnergyAbsorptionIndex, u.EnergyAbsorptionIndex));
    w.Row("Максимальный наклон кривой \"Усилие\"-\"Удлинение\" Smax", w.LinearForce(r.MaxSlope, u.Slope));
    w.Row("Жесткость при растяжении Eb", w.LinearForce(r.TensileStiffness, u.Stiffness));
    w.Row("Показатель жесткости при растяжении Ew", w.WithUnitText(r.TensileStiffnessIndex, u.StiffnessIndex));
    w.Row("Модуль упругости E", w.Strength(r.Modulus, u.Modulus));
}
