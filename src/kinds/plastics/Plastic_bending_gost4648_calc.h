#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_bending_gost4648_result.h"

// Calculation of bending of plastics by GOST 4648: stresses (plain and with the horizontal
// component) and outer-fibre strains at the maximum and at the break, the values at the set
// deflection and at the set strain, and the modulus from the straight part or the GOST 9550
// chord. The four-point scheme gives no stress.
class PlasticBendingGost4648Calc : public KindCalcStandIn<PlasticBendingGost4648Result> {
public:
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve), the tangent's window and
    // the settings from the stored record, then Calculate. Without a curve the stored lines and
    // curve points are kept and the values rest on them.
    void LoadResult(const PlasticBendingGost4648Result& stored);

    int GetSpecimenParamsKind() const;

private:
    struct Sizes;
    void FindCurveValues(const Sizes& z, bool strainMeasured);
};
