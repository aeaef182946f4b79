#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/curve/Separation_gost6768_calc.h"
#include "results/records/Rubber_separation_gost6768_result.h"

// Calculation of ply separation, tear and peel curves with many force peaks (GOST 6768 and
// alike): the peak analysis over the curve, the evaluation zone with its duration and travel, the
// median, minimum, mean and maximum force there, each also per specimen width (per thickness for
// the tear test).
class RubberSeparationGost6768Calc : public KindCalcStandIn<RubberSeparationGost6768Result> {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve) and the settings from
    // the stored record, then Calculate. Without a curve the stored zone values are kept.
    void LoadResult(const RubberSeparationGost6768Result& stored);

    // The specimen's width (kind 12) or, for the tear test, its thickness (kind 21).
    bool GetWidth(long double& width) const;

private:
    SeparationGost6768Calc separation_;
};
