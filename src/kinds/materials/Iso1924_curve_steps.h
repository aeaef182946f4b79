#pragma once
#include "foundation/Chart_area.h"
#include "foundation/Optional_point.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_end_points.h"
#include "kinds/Calc_values.h"
#include "measure/Test_data.h"

class CalcParams;

// The curve steps that ISO 1924-2 and ISO 1924-3 share: the steepest window up to the maximum and
// the zero point of its line, the elongation at the maximum and the work up to it.
class Iso1924CurveSteps {
public:
    // The steepest least-squares window of force over deformation from the first point up to the
    // maximum. It runs only with measured strain, a curve and a window size of the settings of at
    // least 2 points; false when no line results.
    static bool FindSlopeLine(const TestData* curve, const CalcParams* params, bool strainMeasured,
                              const TestPoint_2& max, TangentLine& line);
    // The first crossing of deformation x0 by the curve, interpolated; its tick is truncated.
    static bool FindZeroPoint(const TestData* curve, float x0, TestPoint_2& point);

    // The steps after the strength, into the record at its maximum: the slope line with its
    // maximum slope and the zero point where the line meets zero force at a positive deformation
    // x0; the elongation and the stretch over length l (lengthValid) at the maximum less x0, only
    // up to the strain stop (the deformation is frozen after it); the work from the zero point up
    // to the maximum, counted into `work`. True when a slope line was found (it is in `line`).
    template <class Result>
    static bool TakeCurveValues(Result& result, const TestData* curve, const CalcParams* params, bool strainMeasured,
                                const TestEndPoints& ends, bool lengthValid, long double l, ChartArea& work,
                                TangentLine& line)
    {
        const TestPoint_2 max = result.MaxForcePoint.Point;
        float x0 = 0;
        bool zeroOffset = false;
        const bool sloped = FindSlopeLine(curve, params, strainMeasured, max, line);
        if (sloped) {
            result.MaxSlope.SetIfFinite(line.K);
            result.SlopeLine = line;
            zeroOffset = line.GetX(x0, 0) && x0 > 0;
            TestPoint_2 zero;
            if (zeroOffset && FindZeroPoint(curve, x0, zero))
                result.ZeroPoint.Set(zero);
        }
        if (strainMeasured && lengthValid && ends.IsBeforeStrainStop(max)) {
            const long double elongation = static_cast<long double>(max.Strain) - (zeroOffset ? x0 : 0);
            if (elongation >= 0) {
                SetNonNegative(result.Elongation, elongation);
                SetQuotient(result.Stretch, elongation, l, 100);
            }
        }
        if (strainMeasured && curve != nullptr) {
            curve->AddAreaPoints(result.ZeroPoint.Valid ? result.ZeroPoint.Point.Tick : 0, max.Tick, true, work);
            if (!work.IsEmpty())
                result.Work.SetIfFinite(work.GetArea());
        }
        return sloped;
    }
};
