/*
 * Index 9 gives the modulus. Every other index goes to TakeIso1924TensionStatValue, which ISO
 * 1924-3 shares, so indexes 0 to 8 must mean the same in both kinds.
 */
#include "kinds/materials/Iso1924_2_stat_data.h"

#include "kinds/Stat_value.h"
#include "kinds/materials/Iso1924_tension_stat_values.h"
#include "results/records/Test_result_2.h"

bool Iso1924_2StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_2Result& r = test.Result.Iso1924_2;
    switch (valueIndex) {
    case 9:
        return TakeStatValue(r.Modulus, value);
    default:
        return TakeIso1924TensionStatValue(r, value, valueIndex);
    }
}
