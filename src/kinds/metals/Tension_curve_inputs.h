#pragma once
#include <cstdint>

// What one evaluation of a tension curve rests on, each size with its own valid flag: the test
// type and its parameter kind, whether deformation was measured, the walk period, the specimen's
// sizes before and after the test and the elongation method.
struct TensionCurveInputs {
    int TestTypeId = -1;
    int CalcParamsKind = -1;
    bool StrainMeasured = false;
    uint32_t Period = 0;  // ms, the view period of every walk over the curve
    bool S0Valid = false;
    long double S0 = 0;  // mm²
    bool SkValid = false;
    long double Sk = 0;  // mm², after the test
    bool L0Valid = false;
    long double L0 = 0;  // mm
    bool B0Valid = false;
    long double B0 = 0;  // mm
    bool LkValid = false;
    long double Lk = 0;  // mm, after the test
    int ElongDet = -1;

    bool HasL0() const { return L0Valid && L0 > 0; }
    bool HasS0() const { return S0Valid && S0 > 0; }
    bool HasB0() const { return B0Valid && B0 > 0; }
};
