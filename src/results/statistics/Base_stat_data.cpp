/*
 * Walks a series with the source's own cursor and yields the value of each test that passes the
 * list's filter, is not excluded and has the value.
 */
#include "results/statistics/Base_stat_data.h"

#include "results/statistics/Test_result_filter.h"
#include "results/statistics/Test_result_list.h"

bool BaseStatData::GetFirst(float& value)
{
    return list_ != nullptr && FirstAccepted(cursor_.First(), value);
}

bool BaseStatData::GetNext(float& value)
{
    return list_ != nullptr && FirstAccepted(cursor_.Next(), value);
}

bool BaseStatData::FirstAccepted(const TestResult_2* test, float& value)
{
    // A rejected test moves the shared cursor on, so the next GetNext carries on after the last
    // test yielded.
    for (; test != nullptr; test = cursor_.Next()) {
        if (list_->Filter != nullptr && !list_->Filter->Accept(test))
            continue;
        if (test->Excluded)
            continue;
        float v = 0;
        if (GetValue(*test, v, valueIndex_)) {
            value = v;
            return true;
        }
    }
    return false;
}
