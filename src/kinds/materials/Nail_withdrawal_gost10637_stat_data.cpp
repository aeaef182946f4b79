/*
 * Reads the nail withdrawal value of one test by index: Fmax from the maximum point, then the nail
 * or screw resistance, each with its own validity flag.
 */
#include "kinds/materials/Nail_withdrawal_gost10637_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool NailWithdrawalGost10637StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const NailWithdrawalGost10637Result& r = test.Result.NailWithdrawalGost10637;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.NailResistance, value);
    case 2:
        return TakeStatValue(r.ScrewResistance, value);
    default:
        // Any other index counts as no value.
        return false;
    }
}
