#include "kinds/materials/Iso1924_2_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Iso1924_2StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_2Result& r = test.Result.Iso1924_2;
    switch (valueIndex) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1:
        return TakeValue(r.Elongation, value);
    case 2:
        return TakeValue(r.Stretch, value);
    case 3:
        return TakeValue(r.TensileStrength, value);
    case 4:
        return TakeValue(r.TensileIndex, value);
    case 5:
        return TakeValue(r.Work, value);
    case 6:
        return TakeValue(r.TensileEnergyAbsorption, value);
    case 7:
        return TakeValue(r.TensileEnergyAbsorptionIndex, value);
    case 8:
        return TakeValue(r.MaxSlope, value);
    case 9:
        return TakeValue(r.Modulus, value);
    default:
        return false;
    }
}
