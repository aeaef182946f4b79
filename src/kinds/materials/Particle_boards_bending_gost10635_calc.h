#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Particle_boards_bending_gost10635_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of bending of particle boards (kind 39): the maximum while the test runs, the
// bending strength 3 Pmax l / (2 b h²), the line fitted over the interval between two percentages
// of the maximum and the modulus l³ k / (4 b h³) from its slope k. Everything given is borrowed.
class ParticleBoardsBendingGost10635Calc : public KindCalcStandIn<ParticleBoardsBendingGost10635Result> {
public:
    // The settings of the snapshot, or none; the fit emptied.
    void PrepareParams();
    // Each value needs its own inputs valid and a finite result. The interval and the line are
    // found again only on a curve with measured deflection; without a curve those already in the
    // record stay and the modulus is taken from their line.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point); without one the
    // stored maximum, interval and line. The stored settings, then Calculate.
    void LoadResult(const ParticleBoardsBendingGost10635Result& stored);
};
