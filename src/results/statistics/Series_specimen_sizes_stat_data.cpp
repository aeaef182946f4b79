/*
 * Supplies the per-test values from which a series computes size statistics. GetValue accepts a
 * test only when its test type maps to the stored specimen kind and the index is 0 or 1, then
 * reads the size that the stored sizes function picks from the test's specimen parameters. The two
 * constructors bind kind 31 to width and thickness, and kind 30 to width and length.
 */
#include "results/statistics/Series_specimen_sizes_stat_data.h"

#include "foundation/Const.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result_2.h"

bool SpecimenSizesStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    if (TestTypeToSpecimenParamsKind(test.GetTestType()) != specimenKind_ || valueIndex < 0 || valueIndex > 1)
        return false;
    const ExtendedParam* size = sizes_(test.SpecimenParams)[static_cast<std::size_t>(valueIndex)];
    // A size that did not parse gives no value for this test, not a zero.
    if (!size->Valid)
        return false;
    value = static_cast<float>(size->Value);
    return true;
}

WtSpecimenParamsStatData::WtSpecimenParamsStatData(TestResultList* list, int valueIndex)
    : SpecimenSizesStatData(list, valueIndex, 31, [](const AllSpecimenParams& p) {
          return std::array<const ExtendedParam*, 2>{&p.WtParams.Width, &p.WtParams.Thickness};
      })
{
}

LaminatedWoodShearSpecimenParamsStatData::LaminatedWoodShearSpecimenParamsStatData(TestResultList* list,
                                                                                   int valueIndex)
    : SpecimenSizesStatData(list, valueIndex, 30, [](const AllSpecimenParams& p) {
          return std::array<const ExtendedParam*, 2>{&p.LaminatedWoodShearParams.Width,
                                                     &p.LaminatedWoodShearParams.Length};
      })
{
}
