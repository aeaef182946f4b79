#pragma once
#include "foundation/Chart_area.h"
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Tension_gost_r53226_result.h"

// Nonwovens tension (calculation kind 15): breaking load per width, elongations at the maximum and
// at break, work of rupture and specific breaking load. The work is counted point by point.
class TensionGostR53226Calc : public KindCalcStandIn<TensionGostR53226Result> {
public:
    // Also empties the work.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Keeps the maximum (the first of equal maxima) and, with measured strain, counts the work.
    void AddPoint(const TestPoint_2& point);
    // Each value only when its own inputs are valid and its result finite; an elongation only at a
    // point up to the strain stop.
    void Calculate();
    // The points fed again from an attached curve up to the break point; without one the stored
    // maximum and work of rupture are kept. Then Calculate.
    void LoadResult(const TensionGostR53226Result& stored);

private:
    ChartArea work{ChartArea::Rule::Signed};  // a step back of the deformation taken off
    bool countsWork = false;  // the start settings measure strain
};
