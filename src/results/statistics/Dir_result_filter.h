#pragma once

#include "results/statistics/Test_result_filter.h"

// The tests cut in one direction (1 along, 2 across, 3 at 45 degrees).
class SpecimenDirResultFilter final : public ITestResultFilter {
public:
    explicit SpecimenDirResultFilter(int direction) : Direction(direction) {}
    bool Accept(const TestResult_2* test) const override;

    int Direction;
};
