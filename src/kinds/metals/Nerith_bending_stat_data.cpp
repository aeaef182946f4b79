/*
 * Reads one numbered value, or the text column, of a stored cracked-beam bending test for the
 * series statistics. Index 0 is the maximum force and 1 the break force, both from their points
 * when valid. Indexes 2 to 5 are the calculated values. Indexes 7 to 10 are sizes from the
 * specimen's parameter slots or the crack length after fracture. Any other index yields nothing.
 */
#include "kinds/metals/Nerith_bending_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

// Passes the slot's validity along with its value narrowed from its stored type to float.
bool TakeSlot(const ExtendedParam& slot, float& value)
{
    return TakeStatValue(slot.Valid, static_cast<float>(slot.Value), value);
}

}  // namespace

bool NerithBendingStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const NerithBendingResult& r = test.Result.NerithBending;
    const NerithBendingSpecimenStrParams& s = test.SpecimenParams.NerithBendingParams;
    // Index 6 is the text column, so it falls to default here and is answered by GetText instead.
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    case 1:
        return TakeStatValue(test.Result.BreakPointSet, test.Result.BreakPoint.Force, value);
    case 2:
        return TakeStatValue(r.FractureMoment, value);
    case 3:
        return TakeStatValue(r.StressIntensityFactor, value);
    case 4:
        return TakeStatValue(r.FractureStress, value);
    case 5:
        return TakeStatValue(r.Work, value);
    case 7:
        return TakeSlot(s.Height, value);
    case 8:
        return TakeSlot(s.Width, value);
    case 9:
        return TakeSlot(s.CrackLen, value);
    case 10:
        return TakeSlot(r.EndSpecimenParams.EndCrackLen, value);
    default:
        return false;
    }
}

bool NerithBendingStatData::GetText(const TestResult_2& test, std::string& out, int column) const
{
    out.clear();
    const int environment = test.SpecimenParams.Common.Environment;
    // Only environments 0 and 1 have a name; any other code leaves the column empty and returns
    // false.
    if (column != 6 || (environment != 0 && environment != 1))
        return false;
    out = EnvironmentName(environment);
    return true;
}
