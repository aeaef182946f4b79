#include "kinds/materials/Iso1924_3_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Iso1924_3StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_3Result& r = test.Result.Iso1924_3;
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
        return TakeValue(r.TensileStiffness, value);
    case 10:
        return TakeValue(r.TensileStiffnessIndex, value);
    case 11:
        return TakeValue(r.Modulus, value);
    default:
        return false;
    }
}
