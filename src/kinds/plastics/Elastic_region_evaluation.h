#pragma once
#include <cstdint>

#include "foundation/Optional_point.h"
#include "foundation/Tangent_line.h"

class TestData;
struct ModulusCalcParams;
struct TestEndPoints;

// The elastic region of a plastics curve of force over deformation and what rests on its line:
// the automatic line or the operator's window, the zero offset x0, the crossing with the line
// moved by a plastic offset and the chord between two deformations. Every search ends where the
// deformation stops being valid (the earlier of the break and the strain stop).
class ElasticRegionEvaluation {
public:
    // period: the walk period of the curve searches (ms). The curve and the end points must
    // outlive the evaluation.
    ElasticRegionEvaluation(const TestData& curve, uint32_t period, const TestEndPoints& ends);

    // The line into line (its validity cleared first). Automatic: searched with the settings up to
    // the maximum, or up to an earlier strain stop, only when settingsValid and all four are set.
    // Otherwise the operator's window, put in order and lowered to the strain stop, is refitted.
    void FindLine(TangentLine& line, bool settingsValid, const ModulusCalcParams& search,
                  const TestPoint_2& maxPoint) const;
    // The first crossing of the deformation x by the curve.
    bool PointAtDeformation(float x, TestPoint_4& out) const;
    // The first crossing of the curve with the line moved by dx along the deformation, searched
    // from the end of the line's window (else from the zero point when given): the curve there
    // still lies on the elastic side of the moved line. A line that does not rise has no crossing.
    bool OffsetCrossing(const TangentLine& line, float dx, const OptionalPoint4& zeroPoint, TestPoint_4& out) const;
    // The chord through the curve points at x1 and x2; each point set when found, the chord only
    // when both are (and x1 differs from x2).
    void Chord(float x1, float x2, OptionalPoint4& p1, OptionalPoint4& p2, TangentLine& chord) const;

    // Where the line reaches zero force, x0 = -b / k, when the line is valid and x0 is finite.
    static bool ZeroOffset(const TangentLine& line, float& x0);

private:
    const uint32_t* EndTick() const { return hasEnd_ ? &endTick_ : nullptr; }

    const TestData& curve_;
    uint32_t period_;
    const TestEndPoints& ends_;
    uint32_t endTick_ = 0;
    bool hasEnd_ = false;
};
