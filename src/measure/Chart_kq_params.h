#pragma once
#include "foundation/Test_point_2.h"
#include "foundation/Str_param_slot.h"

// The cracked-beam bending quantities of the chart views: the bending moment of a point, the
// bending stress of the remaining ligament and the stress intensity factor of an edge crack under
// pure bending (all lengths mm, forces N).
struct ChartKqParams {
    bool NetStressValid = false;
    bool KqValid = false;
    float Lever = 0;               // mm
    bool LeverMomentValid = false;
    float LeverMoment = 0;         // N·mm, added to every point's moment
    float W = 0;                   // section modulus of the ligament, mm³
    double KqFactor = 0;           // KQ per unit bending moment

    void Clear() { *this = ChartKqParams(); }
    // From the specimen's height, width, lever and lever moment and the crack length measured after
    // the test (the one before the test is not used). A slot not given, or a crack not inside the
    // height, leaves the views empty; a factor that cannot be computed leaves KQ invalid.
    void Compute(const ExtendedParam& height, const ExtendedParam& width, const ExtendedParam& lever,
                 const ExtendedParam& leverMoment, bool endCrackLengthEntered, long double endCrackLength);
    // МПа; false when not computed or the division fails.
    bool GetNetStress(const TestPoint_4& point, float& out) const;
    // МПа·√м.
    bool GetKq(const TestPoint_4& point, float& out) const;

private:
    double Moment(const TestPoint_4& point) const;
};
