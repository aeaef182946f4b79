#pragma once
#include "drive/procedures/Compr_gost17053_1_result.h"
#include "kinds/Kind_calc_stand_in.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of shock-absorber compression (kind 26): on the last loading that the procedure
// reports, the maximum force and the deformation between 5 % and 100 % of the maximum working
// load. Nothing is learnt while the test runs. Everything given is borrowed.
class ComprGost17053_1Calc : public KindCalcStandIn<ComprGost17053_1Result> {
public:
    // The procedure finds the points of this kind; the curve's points add nothing.
    void AddPoint(const TestPoint_2&) {}
    void PrepareParams() { result.ResetParams(); }
    // Needs the curve and both procedure points.
    void Calculate();
    // The procedure points and parameters from the stored record; the maximum found again on an
    // attached curve, else the stored one; then Calculate.
    void LoadResult(const ComprGost17053_1Result& stored);
};
