/*
 * Reads the particle board bending value of one test by index. It takes the fitted slope and the
 * modulus here and hands the other indices to the shared board bending reader.
 */
#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"

#include "kinds/Stat_value.h"
#include "kinds/materials/Board_bending_stat_values.h"
#include "results/records/Test_result_2.h"

bool ParticleBoardsBendingGost10635StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const ParticleBoardsBendingGost10635Result& r = test.Result.ParticleBoardsBendingGost10635;
    switch (valueIndex) {
    case 7:
        // The slope counts only while the fitted line is flagged valid.
        return TakeStatValue(r.ModulusLine.Valid, r.ModulusLine.K, value);
    case 8:
        return TakeStatValue(r.Modulus, value);
    default:
        return TakeBoardBendingStatValue(test, r, value, valueIndex);
    }
}
