#include "foundation/Const.h"
#include "main/Param_page_dialogs.h"
#include "results/calc_params/User_calc_params.h"
#include "ui/testresult/Test_result_form.h"

// "Параметры расчета...": the calculation-parameter block kept in the shown test's result record,
// edited in the program's dialog and recalculated; the settings of the user test types stay.

namespace {

// The block of a row in the dialog's parameters and in the result record, copied one way or the
// other; false when the parameters hold no such block for the list's type.
using BlockCopy = bool (*)(UserCalcParams& params, UserTestTypeList& list, TestResult& result, bool intoResult);

template <class Block, Block* (UserCalcParams::*Get)(UserTestTypeList*), Block& (*Kept)(TestResult&)>
bool CopyBlock(UserCalcParams& params, UserTestTypeList& list, TestResult& result, bool intoResult)
{
    Block* block = (params.*Get)(&list);
    if (block == nullptr)
        return false;
    if (intoResult)
        Kept(result) = *block;
    else
        *block = Kept(result);
    return true;
}

TensionCalcStrParams& TensionBlock(TestResult& r) { return r.Tension.TensionParams; }
PlasticTensionGost11262CalcStrParams& Gost11262Block(TestResult& r) { return r.Tension.Gost11262CalcParams; }
MetalsTensionGost11701CalcStrParams& Gost11701Block(TestResult& r) { return r.Tension.Gost11701CalcParams; }
TensionCalcStrParams& ComprGost25_503Block(TestResult& r) { return r.Tension.ComprCalcParams; }
TensionCalcStrParams& NerithBendingBlock(TestResult& r) { return r.NerithBending.TensionParams; }
PlasticComprCalcStrParams& ComprGost4651Block(TestResult& r) { return r.PlasticComprGost4651.CalcStrParams; }
PlasticBendingGost4648CalcStrParams& BendingGost4648Block(TestResult& r) { return r.PlasticBendingGost4648.Params; }
ElasticRegionCalcStrParams& Method24prBlock(TestResult& r) { return r.PlasticMethod24pr.Params; }
RubberSeparationGost6768CalcStrParams& SeparationBlock(TestResult& r) { return r.RubberSeparationGost6768.Params; }
LaminatedWoodBendingGost9625CalcStrParams& WoodBendingBlock(TestResult& r)
{
    return r.LaminatedWoodBendingGost9625.CalcStrParams;
}
PeelResistanceGost32315_1CalcStrParams& PeelBlock(TestResult& r) { return r.PeelResistanceGost32315_1.Params; }
ParticleBoardsBendingGost10635CalcStrParams& BoardsBendingBlock(TestResult& r)
{
    return r.ParticleBoardsBendingGost10635.CalcStrParams;
}

struct CalcParamsRow {
    int ParamsKind;
    int CalcKind;
    BlockCopy Copy;
};

using U = UserCalcParams;
const CalcParamsRow kRows[] = {
    {11, 8, CopyBlock<TensionCalcStrParams, &U::GetTensionCalcParams, TensionBlock>},
    {17, 8, CopyBlock<PlasticTensionGost11262CalcStrParams, &U::GetPlasticTensionGost11262CalcParams, Gost11262Block>},
    {18, 8, CopyBlock<MetalsTensionGost11701CalcStrParams, &U::GetMetalsTensionGost11701CalcParams, Gost11701Block>},
    {20, 8, CopyBlock<TensionCalcStrParams, &U::GetMetalsComprGost25_503CalcParams, ComprGost25_503Block>},
    {11, 20, CopyBlock<TensionCalcStrParams, &U::GetTensionCalcParams, NerithBendingBlock>},
    {13, 25, CopyBlock<PlasticComprCalcStrParams, &U::GetPlasticComprCalcParams, ComprGost4651Block>},
    {14, 28, CopyBlock<PlasticBendingGost4648CalcStrParams, &U::GetPlasticBendingGost4648CalcParams,
                       BendingGost4648Block>},
    {15, 29, CopyBlock<ElasticRegionCalcStrParams, &U::GetElasticRegionCalcParams, Method24prBlock>},
    {16, 30, CopyBlock<RubberSeparationGost6768CalcStrParams, &U::GetRubberSeparationGost6768CalcParams,
                       SeparationBlock>},
    {19, 36, CopyBlock<LaminatedWoodBendingGost9625CalcStrParams, &U::GetLaminatedWoodBendingGost9625CalcParams,
                       WoodBendingBlock>},
    {21, 38, CopyBlock<PeelResistanceGost32315_1CalcStrParams, &U::GetPeelResistanceGost32315_1CalcParams, PeelBlock>},
    {22, 39, CopyBlock<ParticleBoardsBendingGost10635CalcStrParams, &U::GetParticleBoardsBendingGost10635CalcParams,
                       BoardsBendingBlock>},
};

const CalcParamsRow* RowOf(int paramsKind, int calcKind)
{
    for (const CalcParamsRow& row : kRows)
        if (row.ParamsKind == paramsKind && row.CalcKind == calcKind)
            return &row;
    return nullptr;
}

}  // namespace

void TFTestResult::miCalcParamsClick()
{
    const int id = startConfig.TestTypeId;
    const CalcParamsRow* row = RowOf(TestTypeToCalcParamsKind(id), TestTypeToCalcKind(id));
    if (row == nullptr || Dialogs == nullptr)
        return;
    // A private list of one type that stands for the shown test.
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    UserTestType3 type;
    type.TestTypeId = id;
    type.ModelIndex = startConfig.ModelIndex;
    type.Name = startConfig.Name;
    type.CalcParamsAction = 1;
    list.Add(type);
    list.CurrIndex = 0;

    UserCalcParams params;
    if (!row->Copy(params, list, testResult, false))
        return;
    // The block travels in memory: neither the program's INI object nor a section named after the
    // type is involved, so a test without a type name or without an INI object keeps its block too.
    if (!Dialogs->EditCalcParamsInMemory(params, list))
        return;
    list.CurrIndex = 0;
    // Only a block that came back valid replaces the one the test was computed with.
    params.Parse();
    if (params.Validate(&list) != 0 || !row->Copy(params, list, testResult, true))
        return;
    miCalcTestResultClick();
}
