#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Nerith_bending_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of cracked-beam bending (kind 20): the fracture moment, the nominal fracture stress
// and the stress intensity factor at the break, the elastic line of force over crosshead position
// and the work of fracture. Everything given is borrowed.
class NerithBendingCalc : public KindCalcStandIn<NerithBendingResult> {
public:
    // The calculation parameters in force; the crack length after fracture is entered later.
    void PrepareParams();
    void Calculate();
    // The maximum searched again on an attached curve (else the stored one), the stored tangent
    // window, parameters and crack length, then Calculate.
    void LoadResult(const NerithBendingResult& stored);

private:
    // Every recorded point up to the break point, the break point included, through AddPoint's rule.
    void RescanMaxPoint();
    void FindTangent();
    void FractureValues();
    void FindWork();
};
