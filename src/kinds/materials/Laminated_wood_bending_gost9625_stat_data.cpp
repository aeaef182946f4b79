/*
 * Reads the laminated wood bending value of one test by index. It takes k1 and k2 from the
 * settings stored with the record, the modulus from the result, and hands every other index to the
 * shared board bending reader.
 */
#include "kinds/materials/Laminated_wood_bending_gost9625_stat_data.h"

#include "kinds/Stat_value.h"
#include "kinds/materials/Board_bending_stat_values.h"
#include "results/records/Test_result_2.h"

bool LaminatedWoodBendingGost9625StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const LaminatedWoodBendingGost9625Result& r = test.Result.LaminatedWoodBendingGost9625;
    switch (valueIndex) {
    case 7:
        return TakeStatValue(r.CalcStrParams.k1.Valid, r.CalcStrParams.k1.Value, value);
    case 8:
        return TakeStatValue(r.CalcStrParams.k2.Valid, r.CalcStrParams.k2.Value, value);
    case 9:
        return TakeStatValue(r.Modulus, value);
    default:
        // Indices the shared reader does not know yield false there.
        return TakeBoardBendingStatValue(test, r, value, valueIndex);
    }
}
