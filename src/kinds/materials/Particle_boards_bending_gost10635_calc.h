#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Particle_boards_bending_gost10635_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of bending of particle boards (kind 39): the maximum while the test runs, the
// bending strength 3 Pmax l / (2 b h²), the line fitted over the interval between two percentages
// of the maximum and the modulus l³ k / (4 b h³) from its slope k. Everything given is borrowed.
class ParticleBoardsBendingGost10635Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // The settings of the snapshot, or none; the fit emptied.
    void PrepareParams();
    // Each value needs its own inputs valid and a finite result. The interval and the line are
    // found again only on a curve with measured deflection; without a curve those already in the
    // record stay and the modulus is taken from their line.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point); without one the
    // stored maximum, interval and line. The stored settings, then Calculate.
    void LoadResult(const ParticleBoardsBendingGost10635Result& stored);
    void GetResult(ParticleBoardsBendingGost10635Result& out) const { out = result; }

    const ParticleBoardsBendingGost10635Result& GetWorkingResult() const { return result; }

private:
    ParticleBoardsBendingGost10635Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
