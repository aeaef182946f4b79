/*
 * Writes the result rows for the particle-board tests 76 to 79. Each method shows the specimen or
 * tool dimensions as typed, then a blank row, then the maximum force and the value derived from
 * it. Ids 76 and 79 share the plastic-tension record, and ids 77 and 78 share the nail-withdrawal
 * record.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of the particle-board tests (ids 76 to 79).

void TFTestResult::FillResultRows76(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const WidthLengthSpecimenStrParams& s = specimenParams.WidthLengthParams;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Длина образца l", w.Typed(s.Length));
    // The writer computes the area from the same width and length parameters typed above.
    w.AreaRow("Площадь поперечного сечения образца F", s);
    w.Blank();
    w.Row("Максимальная разрушающая нагрузка Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Предел прочности при растяжении перпендикулярно пласти плиты σt", w.Strength(r.StrengthAtMax, u.Strength));
}

void TFTestResult::FillResultRows77(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const NailWithdrawalGost10637Result& r = testResult.NailWithdrawalGost10637;
    const NailWithdrawalGost10637SpecimenStrParams& s = specimenParams.NailWithdrawalGost10637Params;
    w.Row("Диаметр гвоздя d", w.Typed(s.NailDiameter));
    w.Row("Длина забитой части гвоздя l", w.Typed(s.NailLength));
    w.Blank();
    w.Row("Наибольшая нагрузка Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удельное сопротивление выдергиванию гвоздей qг", w.Strength(r.NailResistance, u.Strength));
}

void TFTestResult::FillResultRows78(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const NailWithdrawalGost10637Result& r = testResult.NailWithdrawalGost10637;
    // The screw length is kept in the nail-withdrawal specimen parameters.
    w.Row("Длина несущей резьбовой части шурупа l",
          w.Typed(specimenParams.NailWithdrawalGost10637Params.WoodScrewLength));
    w.Blank();
    w.Row("Наибольшая нагрузка Pmax", w.Force(r.MaxForcePoint, u.Force));
    // The screw resistance goes through LinearForce in the linear-force unit, whereas the nail
    // resistance of id 77 uses Strength.
    w.Row("Удельное сопротивление выдергиванию шурупов qш", w.LinearForce(r.ScrewResistance, u.LinearForce));
}

void TFTestResult::FillResultRows79(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    const DiameterSpecimenStrParams& s = specimenParams.DiameterParams;
    w.Row("Диаметр испытательной головки d", w.Typed(s.Diameter));
    // Here the area comes from the typed head diameter.
    w.AreaRow("Рабочая площадь испытательной головки F", s);
    w.Blank();
    w.Row("Наибольшая нагрузка при отрыве Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удельное сопротивление нормальному отрыву наружного слоя σуд", w.Strength(r.StrengthAtMax, u.Strength));
}
