#pragma once

#include "results/statistics/Test_result_filter.h"

// The tests lying in one position (1 face up, 2 face down).
class SpecimenPosResultFilter final : public ITestResultFilter {
public:
    explicit SpecimenPosResultFilter(int position) : Position(position) {}
    bool Accept(const TestResult_2* test) const override;

    int Position;
};
