#pragma once
#include "foundation/Tangent_line.h"

// What the per-point derived values need of a test: its calculation kind, the gauge length and
// cross-section of the specimen, and how the elongation is corrected by the elastic tangent.
struct TestPointCalcValParams {
    int CalcKind = -1;
    bool L0Valid = false;
    long double L0 = 0;  // mm
    bool AValid = false;
    long double A = 0;  // mm²
    bool ElongationWanted = false;
    // 0 as measured, 1 shifted to the tangent's zero, 2 plastic part only.
    int ElongationMode = -1;
    TangentLine Tangent;

    void Reset() { *this = TestPointCalcValParams(); }
};
