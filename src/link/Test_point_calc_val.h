#pragma once
#include "link/Test_point_calc_val_params.h"
#include "foundation/Test_point_2.h"

// Values derived from one recorded point: stress, relative elongation and the elongation
// corrected by the elastic tangent. A value that cannot be computed stays invalid and 0.
class TestPointCalcVal {
public:
    void Calc(const TestPoint_2& point, const TestPointCalcValParams& params);
    void CalcFrom4(const TestPoint_4& point, const TestPointCalcValParams& params);

    bool StressValid = false;
    float Stress = 0;  // N/mm²
    bool RelElongValid = false;
    float RelElong = 0;  // %
    bool CorrElongValid = false;
    float CorrElong = 0;  // mm
    bool CorrRelElongValid = false;
    float CorrRelElong = 0;  // %
    bool SqrtCorrRelElongValid = false;
    float SqrtCorrRelElong = 0;  // signed square root of the corrected relative elongation
};
