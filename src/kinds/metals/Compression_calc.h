#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Compression_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of compression (kind 9): the maximum force while the test runs and, at its end or on
// a recalculation, the strength and the relative deformation there. The specimen, start settings,
// parameters and curve are borrowed, never owned.
class CompressionCalc : public KindCalcStandIn<CompressionResult> {
public:
    // Each value only from its own valid inputs; a value whose result is not finite stays invalid.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const CompressionResult& stored);
};
