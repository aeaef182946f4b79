#include "foundation/Const.h"
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of metal pipe tension (id 44) and of plastics tension with the GOST 11262 settings
// (ids 45 and 49), all from the tension record in the descriptor's formats.

using As = ResultRowWriter::As;

// Pipes show exactly the rows of wire; their descriptors differ only in the area format.
void TFTestResult::FillResultRows44(ResultColumn& captions, ResultColumn& values) const
{
    FillResultRows42(captions, values);
}

namespace {

// Id 49 leaves out the yield and proof-stress blocks of id 45.
void PlasticsTensionRows(const TFTestResult& form, ResultRowWriter& rows, bool withYield)
{
    const TensionResult& r = form.testResult.Tension;
    const int id = form.startConfig.TestTypeId;
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", form.specimenParams.PlasticTensionParams);
    rows.Blank();
    rows.Value("Максимальная нагрузка при растяжении Pmax", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Прочность при растяжении (при максимальной нагрузке) σmax", As::Strength, r.StressAtMax);
    rows.Value("Удлинение при максимальной нагрузке Δlм", As::Length, r.ElongAtMax);
    rows.Value("Относительное удлинение при максимальной нагрузке εм", As::Percent, r.RelElongAtMax);
    rows.Blank();
    if (withYield) {
        rows.Value("Нагрузка при пределе текучести Pт", As::Force, r.UpperYieldPoint.Valid,
                   r.UpperYieldPoint.Point.Force);
        rows.Value("Предел текучести при растяжении σт", As::Strength, r.UpperYieldStress);
        // The elongations belong to the upper yield point whose force and stress stand above them.
        rows.Value("Удлинение при пределе текучести Δlт", As::Length, r.ElongAtUpperYield);
        rows.Value("Относительное удлинение при пределе текучести εт", As::Percent, r.RelElongAtUpperYield);
        rows.Blank();
        float offset = 0;
        const bool offsetOk = r.GetYieldPlasticOffset(id, offset);
        const std::string offsetText = rows.OffsetText(offsetOk, offset);
        rows.Value("Нагрузка при условном пределе текучести P" + offsetText, As::Force, r.ProofPoint.Valid,
                   r.ProofPoint.Point.Force);
        rows.Value("Условный предел текучести σ" + offsetText, As::Strength, r.ProofStress);
        rows.Blank();
    }
    rows.Value("Нагрузка при разрыве Pр", As::Force, form.testResult.BreakPointSet, form.testResult.BreakPoint.Force);
    rows.Value("Прочность при разрыве σр", As::Strength, r.StressAtBreak);
    // With the final gauge length entered the break elongations come from it, else from the diagram.
    const std::string source = ResultRowWriter::Available(r.ElongAfterFracture)
                                   ? " (определено по конечной расчетной длине lk)"
                                   : " (определено по диаграмме)";
    rows.Value("Удлинение при разрыве Δlр" + source, As::Length, r.ElongAtBreak);
    rows.Value("Относительное удлинение при разрыве εр" + source, As::Percent, r.RelElongAtBreak);
    rows.Blank();
    rows.MethodModulus(r.Modulus, TestTypeToCalcParamsKind(id) == 17 && r.Gost11262CalcParams.ModuleGost9550);
}

}  // namespace

void TFTestResult::FillResultRows45(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    PlasticsTensionRows(*this, rows, true);
}

void TFTestResult::FillResultRows49(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    PlasticsTensionRows(*this, rows, false);
}
