#pragma once
#include "drive/procedures/Creep_compr_gost17053_1_result.h"
#include "kinds/Kind_calc_stand_in.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of shock-absorber load holding (kind 27): the maximum force of the curve up to the
// break point, and the procedure parameters in force, which the main window always writes into
// the stored record. Everything given is borrowed.
class CreepComprGost17053_1Calc : public KindCalcStandIn<CreepComprGost17053_1Result> {
public:
    // The maximum comes from the curve at the end; the points add nothing while the test runs.
    void AddPoint(const TestPoint_2&) {}
    void PrepareParams() { result.ResetParams(); }
    // Needs the curve.
    void Calculate();
    // The parameters from the stored record; the maximum found again on an attached curve, else
    // the stored one; then Calculate.
    void LoadResult(const CreepComprGost17053_1Result& stored);
};
