#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/curve/Peel_resistance_calc.h"
#include "results/records/Peel_resistance_gost32315_1_result.h"

// Calculation of peel and tear curves of bonded joints over a central interval of the crosshead
// travel (GOST 32315.1 and alike): the interval with its duration and travel, the minimum, mean
// and maximum force there, each also per specimen width.
class PeelResistanceGost32315_1Calc : public KindCalcStandIn<PeelResistanceGost32315_1Result> {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve) and the settings from
    // the stored record, then Calculate. Without a curve the stored interval values are kept.
    void LoadResult(const PeelResistanceGost32315_1Result& stored);

    bool GetWidth(long double& width) const;

private:
    PeelResistanceCalc peel_;
};
