#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Finat10_result.h"

// FINAT 10 release test (calculation kind 21): the maximum force per width of the strip.
class Finat10Calc : public KindCalcStandIn<Finat10Result> {
public:
    // The release force per width when the width is usable.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current width.
    void LoadResult(const Finat10Result& stored);

private:
    // The specimen kind of the test type when its calculation kind is 21, else -1.
    int GetSpecimenParamsKind() const;
    // The width of a specimen of kind 12 when parsed, finite and above 0.
    bool GetWidth(long double& b) const;
};
