#pragma once
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Base_stat_data.h"

// The values of the tests of an adhesive joint series by value index: 0 the failure load, 1 the
// strength; the record is the kind's member of the test result.
template <class Result, Result TestResult::*Record>
class AdhesiveStrengthStatData : public BaseStatData {
public:
    AdhesiveStrengthStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override
    {
        const Result& r = test.Result.*Record;
        switch (valueIndex) {
        case 0:
            return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
        case 1:
            return TakeStatValue(r.Strength, value);
        default:
            return false;
        }
    }
};
