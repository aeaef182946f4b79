#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_cut_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// The cut evaluation (calculation kind 6) of plastics and of metal pins: the maximum force over the
// cut area. The specimen, start settings, parameters and curve are borrowed, never owned.
class PlasticCutCalc : public KindCalcStandIn<PlasticCutResult> {
public:
    // Of equal maxima the first stays.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate.
    void LoadResult(const PlasticCutResult& stored);

    // The specimen kind of the test type when its calculation kind is 6, else -1.
    int GetSpecimenParamsKind() const;
    // The cut area of the specimen block: kind 6 b × h (doubled but for test type 59), kind 19 the
    // pin's cross-section once or twice by the scheme; false unless finite and above 0.
    bool GetArea(long double& area) const;
};
