#pragma once
#include <string>

#include "results/test_specimens/Diameter_specimen_str_params.h"
#include "results/statistics/Test_result_filter.h"

// Two diameters are the same when neither is valid, or both are and their values agree as 32-bit
// numbers ("5", "5,0" and "5.0" are one diameter).
bool IsSameDiameter(const DiameterSpecimenStrParams& a, const DiameterSpecimenStrParams& b);
// Marks compared without their surrounding blanks, letter case counting.
bool IsSameSpecimenMark(const std::string& a, const std::string& b);

// One wire group of a series: the tests of one diameter and one specimen mark.
class DiameterAndSpecimenMarkResultFilter final : public ITestResultFilter {
public:
    DiameterAndSpecimenMarkResultFilter(const DiameterSpecimenStrParams& diameter, const std::string& specimenMark)
        : Diameter(diameter), SpecimenMark(specimenMark)
    {
    }
    bool Accept(const TestResult_2* test) const override;

    DiameterSpecimenStrParams Diameter;
    std::string SpecimenMark;
};
