#include "kinds/materials/Iso1924_3_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Iso1924_3StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_3Result& r = test.Result.Iso1924_3;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.Elongation, value);
    case 2:
        return TakeStatValue(r.Stretch, value);
    case 3:
        return TakeStatValue(r.TensileStrength, value);
    case 4:
        return TakeStatValue(r.TensileIndex, value);
    case 5:
        return TakeStatValue(r.Work, value);
    case 6:
        return TakeStatValue(r.TensileEnergyAbsorption, value);
    case 7:
        return TakeStatValue(r.TensileEnergyAbsorptionIndex, value);
    case 8:
        return TakeStatValue(r.MaxSlope, value);
    case 9:
        return TakeStatValue(r.TensileStiffness, value);
    case 10:
        return TakeStatValue(r.TensileStiffnessIndex, value);
    case 11:
        return TakeStatValue(r.Modulus, value);
    default:
        return false;
    }
}
