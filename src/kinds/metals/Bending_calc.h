#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Bending_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of three-point bending by the maximum force (kind 13): the maximum while the test
// runs and the bending strength 3 F L / (2 b h²) at it. Everything given is borrowed.
class BendingCalc : public KindCalcStandIn<BendingResult> {
public:
    // Needs b > 0, h > 0 and a valid L; a result that is not finite stays invalid.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const BendingResult& stored);
};
