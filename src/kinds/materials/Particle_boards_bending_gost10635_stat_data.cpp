#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool ParticleBoardsBendingGost10635StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const ParticleBoardsBendingGost10635Result& r = test.Result.ParticleBoardsBendingGost10635;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.BendingStrength, value);
    case 2:
        return TakeStatValue(r.MaxForcePoint.Valid && measured && test.Result.IsBeforeStrainStop(r.MaxForcePoint.Point),
                             r.MaxForcePoint.Point.Strain, value);
    case 3:
        return TakeStatValue(r.ModulusPoint1.Valid, r.ModulusPoint1.Point.Force, value);
    case 4:
        return TakeStatValue(r.ModulusPoint2.Valid, r.ModulusPoint2.Point.Force, value);
    case 5:
        return TakeStatValue(r.ModulusPoint1.Valid && measured &&
                                 test.Result.IsBeforeStrainStopIndex(r.ModulusPoint1.Point.Tick),
                             r.ModulusPoint1.Point.Strain, value);
    case 6:
        return TakeStatValue(r.ModulusPoint2.Valid && measured &&
                                 test.Result.IsBeforeStrainStopIndex(r.ModulusPoint2.Point.Tick),
                             r.ModulusPoint2.Point.Strain, value);
    case 7:
        return TakeStatValue(r.ModulusLine.Valid, r.ModulusLine.K, value);
    case 8:
        return TakeStatValue(r.Modulus, value);
    default:
        return false;
    }
}
