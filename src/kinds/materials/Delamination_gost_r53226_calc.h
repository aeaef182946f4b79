#pragma once
#include "foundation/Value_accumulator.h"
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Delamination_gost_r53226_result.h"

// Delamination strength (calculation kind 16): the mean force over every point of the test and
// the mean force per width.
class DelaminationGostR53226Calc : public KindCalcStandIn<DelaminationGostR53226Result> {
public:
    // Also empties the forces.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Keeps the maximum (the first of equal maxima) and adds the force to the mean.
    void AddPoint(const TestPoint_2& point);
    // The per-width values only with a usable width.
    void Calculate();
    // The points fed again from an attached curve up to the break point; without one the stored
    // maximum and both mean values are kept. Then Calculate.
    void LoadResult(const DelaminationGostR53226Result& stored);

private:
    ValueAccumulator forces;
};
