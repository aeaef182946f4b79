#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_tension_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// The simple tension evaluation (calculation kind 0), which also serves every test type without a
// calculation of its own: the maximum force, the strengths and relative elongations at the maximum
// and at the break, and the chord modulus between 0.1 % and 0.3 % strain. The area S0 and the
// length L0 come from the specimen block of the test type's specimen kind. The specimen, start
// settings, parameters and curve are borrowed, never owned.
class PlasticTensionCalc : public KindCalcStandIn<PlasticTensionResult> {
public:
    // Resets the record and keeps both pointers.
    // The maximum (of equal maxima the first stays) and the two modulus points.
    void AddPoint(const TestPoint_2& point);
    // The sizes after the test start blank.
    void PrepareParams() { result.ResetParams(); }
    void Calculate();
    // A recalculation: the points found again on an attached curve (or taken from the stored
    // record without one), the sizes after the test taken over, every value computed afresh.
    void LoadResult(const PlasticTensionResult& stored);

    // The specimen kind of the test type when its calculation kind is 0, else -1.
    int GetSpecimenParamsKind() const;
    // S0 and L0 from the test type's specimen block; false unless the block gives a finite value
    // above 0, so nothing is ever divided by a size that is missing, 0 or damaged.
    bool GetArea(long double& S0) const;
    bool GetInitialLength(long double& L0) const;

private:
    // The maximum and the modulus points for a point, L0 known (or not) beforehand.
    void TrackPoint(const TestPoint_2& point, bool strainUsable, long double l0);
    // One pass over the curve up to the break point through the point rule.
    void RescanCurve();
    // Whether the points carry strain that the modulus points may use, and L0.
    bool StrainUsable(long double& l0) const;
};
