#pragma once
#include <cstdint>

#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Tension_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;
struct TensionCurveInputs;

// Calculation of tension of metals and of the materials evaluated alike: keeps the maximum force
// while a test runs and, at its end or on a recalculation, evaluates the recorded curve into a
// TensionResult. The specimen, start settings, parameters and curve are borrowed, never owned.
class TensionCalc : public KindCalcStandIn<TensionResult> {
public:
    TensionCalc() = default;

    // Keeps the point when it is the first or its force is not below the kept one: of equal
    // maxima the last one stays.
    void AddPoint(const TestPoint_2& point);
    // The four parameter copies from the attached parameters (all four, whatever the test type);
    // the sizes after the test reset.
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve), the tangent window, the
    // yield points, the parameter copies and the sizes after the test from the stored record, then
    // Calculate.
    void LoadResult(const TensionResult& stored);
    // The maximum searched again over the recorded points up to the break point's tick.
    void RescanMaxPoint();

    // What the evaluation takes from the specimen, the start settings and the record.
    int GetSpecimenParamsKind() const;
    int GetCalcParamsKind() const;
    bool GetInitialArea(long double& area) const;
    bool GetEndArea(long double& area) const;
    bool GetInitialLength(long double& length) const;
    bool GetInitialWidth(long double& width) const;
    bool GetEndLength(long double& length) const;
    int GetElongDet() const;

private:
    int TestTypeId() const;
    // What a calculation starts from besides the maximum: the tangent's window and auto flag, the
    // yield points, the parameter copies and the sizes after the test.
    void TakeCalculationInputs(const TensionResult& from);
    TensionCurveInputs TakeInputs() const;
    void FindTangent(const TensionCurveInputs& in);
    void FindZero(const TensionCurveInputs& in);
    // Deformation from Z, its plastic part and the elongation chosen by the method, for a point of
    // deformation d and force f.
    void ApplyElongationRule(const TensionCurveInputs& in, float d, float f, OptionalValue& fromZ,
                             OptionalValue& plastic, OptionalValue& chosen) const;
    void MaxForceValues(const TensionCurveInputs& in);
    void YieldValues(const TensionCurveInputs& in);
    void BreakValues(const TensionCurveInputs& in);
    void AfterFractureValues(const TensionCurveInputs& in);

    // Where the tangent reaches zero force, known from a valid tangent on.
    bool zeroKnown_ = false;
    float zero_ = 0;
};
