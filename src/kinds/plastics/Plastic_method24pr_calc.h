#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_method24pr_result.h"

// Calculation of bending of plastics by the method 24pr, the load at a distance c from a support:
// the strengths 6 F c / (b h²) at the maximum and at the break, and the modulus
// 1.5 k c L² / (b h³) from the straight part of the curve.
class PlasticMethod24prCalc : public KindCalcStandIn<PlasticMethod24prResult> {
public:
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve), the tangent's window and
    // the settings from the stored record, then Calculate. Without a curve the stored tangent is
    // kept and the modulus rests on it.
    void LoadResult(const PlasticMethod24prResult& stored);

    int GetSpecimenParamsKind() const;
};
