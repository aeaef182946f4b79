/*
 * Indexes 9 to 11 give the stiffness, its index and the modulus. Every other index goes to
 * TakeIso1924TensionStatValue, which ISO 1924-2 shares, so indexes 0 to 8 must mean the same in
 * both kinds.
 */
#include "kinds/materials/Iso1924_3_stat_data.h"

#include "kinds/Stat_value.h"
#include "kinds/materials/Iso1924_tension_stat_values.h"
#include "results/records/Test_result_2.h"

bool Iso1924_3StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_3Result& r = test.Result.Iso1924_3;
    switch (valueIndex) {
    case 9:
        return TakeStatValue(r.TensileStiffness, value);
    case 10:
        return TakeStatValue(r.TensileStiffnessIndex, value);
    case 11:
        return TakeStatValue(r.Modulus, value);
    default:
        return TakeIso1924TensionStatValue(r, value, valueIndex);
    }
}
