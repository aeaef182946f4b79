#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Laminated_wood_bending_gost9625_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of bending of laminated wood and wood-based panels (kind 36): the maximum while the
// test runs, the bending strength 3 Pmax l K / (2 b h²), the first points of the curve at
// P1 = k1 Pmax and P2 = k2 Pmax and the modulus l³ (P2 − P1) K / (4 b h³ (a2 − a1)) between them.
// Everything given is borrowed.
class LaminatedWoodBendingGost9625Calc : public KindCalcStandIn<LaminatedWoodBendingGost9625Result> {
public:
    // The settings of the snapshot, or none.
    void PrepareParams();
    // Each value needs its own inputs valid and a finite result. Without a curve the two points
    // already in the record stay, and the modulus is taken from them.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point); without one the
    // stored maximum and the stored points. The stored settings, then Calculate.
    void LoadResult(const LaminatedWoodBendingGost9625Result& stored);
};
