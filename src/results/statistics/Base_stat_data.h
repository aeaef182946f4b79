#pragma once
#include "foundation/Statistical_data.h"
#include "results/statistics/Test_result_list_cursor.h"

class TestResultList;
struct TestResult_2;

// The values of one result quantity over a series, one per accepted test in list order. A test is
// accepted when the list's filter (if any) passes it, it is not excluded and it has the value.
// Each source walks with a cursor of its own, so walks over one list never disturb each other.
class BaseStatData : public IStatisticalData {
public:
    // The list must outlive the source.
    BaseStatData(TestResultList* list, int valueIndex) : list_(list), valueIndex_(valueIndex), cursor_(list) {}

    bool GetFirst(float& value) override;
    bool GetNext(float& value) override;
    // Value valueIndex of the test and whether it has one.
    virtual bool GetValue(const TestResult_2& test, float& value, int valueIndex) const = 0;

protected:
    TestResultList* list_;
    int valueIndex_;

private:
    TestResultListCursor cursor_;

    // From test on, the first accepted test's value; false at the end of the list.
    bool FirstAccepted(const TestResult_2* test, float& value);
};
