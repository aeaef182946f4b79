#pragma once
#include "kinds/metals/Tension_curve_inputs.h"

class TestData;
struct TensionResult;
struct TestEndPoints;
struct TestPoint_4;

// The steps of a tension calculation that hold the curve against a line: the modulus line (the
// tangent or the GOST 9550 secant), the proof strength at the plastic offset, the modulus, the
// work of deformation and the GOST 11701 indices R, n and A. Each value is set only when its own
// inputs are valid and its result is finite, so a missing input or a failed step leaves only the
// values that depend on it invalid.
class TensionCurveEvaluation {
public:
    // curve may be null; the record and the end points must outlive the evaluation.
    TensionCurveEvaluation(const TensionCurveInputs& inputs, const TestData* curve, const TestEndPoints& ends,
                           TensionResult& result);

    void FindModulusLine();
    void FindProofStrength();
    void FindModulus();
    void FindWork();
    void FindGost11701Indices();

    // Per cent of L0 as a deformation in mm and as a gauge length in mm, each rounded to a 32-bit float.
    static float DeformationOf(long double l0, float percent);
    static float GaugeLengthOf(long double l0, float percent);

private:
    // The first crossing of the curve with the deformation, up to the end of its valid strain.
    bool PointAtDeformation(float deformation, TestPoint_4& out) const;
    const uint32_t* EndTick() const;
    int BreakWorkDet() const;
    void FindAnisotropy();
    void FindHardening();
    void FindNonUniformity();

    TensionCurveInputs in_;
    const TestData* curve_;
    const TestEndPoints& ends_;
    TensionResult& r_;
    uint32_t endTick_ = 0;
    bool hasEnd_ = false;
};
