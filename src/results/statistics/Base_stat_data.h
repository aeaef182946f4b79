#pragma once
#include "foundation/Statistical_data.h"

class TestResultList;
struct TestResult_2;

// The values of one result quantity over a series, one per accepted test in list order. A test is
// accepted when the list's filter (if any) passes it, it is not excluded and it has the value.
// The walk uses the list's own enumeration: one walk over a list at a time.
class BaseStatData : public IStatisticalData {
public:
    // The list must outlive the source.
    BaseStatData(TestResultList* list, int valueIndex) : list_(list), valueIndex_(valueIndex) {}

    bool GetFirst(float& value) override;
    bool GetNext(float& value) override;
    // Value valueIndex of the test and whether it has one.
    virtual bool GetValue(const TestResult_2& test, float& value, int valueIndex) const = 0;

protected:
    TestResultList* list_;
    int valueIndex_;

private:
    // From test on, the first accepted test's value; false at the end of the list.
    bool FirstAccepted(const TestResult_2* test, float& value);
};
