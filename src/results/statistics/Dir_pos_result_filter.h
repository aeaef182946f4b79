#pragma once

#include "results/statistics/Test_result_filter.h"

// The tests of one cutting direction and one position.
class SpecimenDirPosResultFilter final : public ITestResultFilter {
public:
    SpecimenDirPosResultFilter(int direction, int position) : Direction(direction), Position(position) {}
    bool Accept(const TestResult_2* test) const override;

    int Direction;
    int Position;
};
