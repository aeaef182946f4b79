/*
 * Searches a force curve, up to its maximum force, for the steepest straight window that fits
 * well. The window size is bisected over ten trials: it grows after a trial that takes a line and
 * shrinks after one that does not. Every window position is fitted with MaxAngleTangentCalc, and
 * its scatter is scored as RMS in percent of the maximum force. Among windows within TangentDec
 * percent of the steepest slope, the one with the least scatter wins.
 */
#include "support/Reference_modulus_search.h"

#include <cmath>

#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Walked_points.h"

ReferenceSearchOutcome ReferenceModulusSearch(const TestData& curve, const ModulusCalcParams& params, bool useStrain,
                                              const uint32_t* endTick)
{
    ReferenceSearchOutcome out;
    const WalkedPoints points(curve, endTick);
    int maxIndex = -1;
    // With the strict > comparison, the first index of the maximum wins a tie.
    for (int i = 0; i < points.Count(); ++i)
        if (maxIndex < 0 || points[i].Force > points[maxIndex].Force)
            maxIndex = i;
    // With no points, a non-positive maximum, or fewer than five points up to the maximum, the
    // outcome is returned unset.
    if (maxIndex < 0 || !(points[maxIndex].Force > 0) || maxIndex + 1 < 5)
        return out;
    const float maxForce = points[maxIndex].Force;
    const int n = maxIndex + 1;
    bool lastSet = false;
    int lastSize = 0;
    float pct = 50, step = 25;
    for (int trial = 0; trial < 10; ++trial, step = step * 0.5f) {
        // For example, n=101 and pct=50 give raw=51, so size is 51. A NaN raw becomes 5, and size
        // is capped at 10000.
        const double raw = (n - 1) * static_cast<double>(pct) * 0.01 + 1;
        const int size = !(raw >= 5) ? 5 : raw > 10000 ? 10000 : static_cast<int>(raw);
        bool ok = false;
        // A size equal to the one just evaluated is not fitted again. That trial counts as not
        // found, and Candidates keeps the earlier values.
        if (!(lastSet && lastSize == size)) {
            lastSet = true;
            lastSize = size;
            out.Candidates.clear();
            const int half = size / 2;
            // For example, n=101 and IntervalNum=10 give a stride of 10. When IntervalNum is below
            // 1, the loop condition below yields no windows.
            const int stride = params.IntervalNum >= 1 && n / params.IntervalNum > 0 ? n / params.IntervalNum : 1;
            const MaxAngleTangentCalc fit(MaxAngleTangentCalcParams{size});
            float kMax = 0, fitMax = 0;
            // The limit keeps the window's last index, first+size-1, at or below n-1.
            for (int centre = half; params.IntervalNum >= 1 && centre <= n + half - size; centre += stride) {
                const int first = centre - half;
                const float rise = WalkedPoints::X(points[first + size - 1], useStrain) -
                                   WalkedPoints::X(points[first], useStrain);
                // A window whose x rises by less than 0.02, or by NaN, is skipped.
                if (!(rise >= 0.02))
                    continue;
                MaxAngleMinSkoTangentCalcPoint c;
                if (!fit.FitWindow(points, useStrain, first, c.Line))
                    continue;
                float sum = 0;
                for (int i = first; i < first + size; ++i) {
                    float y = 0;
                    c.Line.GetY(WalkedPoints::X(points[i], useStrain), y);
                    const float d = y - points[i].Force;
                    sum = sum + d * d;
                }
                const float rms = sum >= 0 ? std::sqrt(sum / size) : 0;
                // For example, an rms of 5 with a maximum force of 1000 gives an sko of 0.5.
                const float sko = static_cast<float>(static_cast<double>(rms) / maxForce * 100);
                float fitRatio = 0;
                // A window whose scatter is over the limit stays a candidate with fitRatio 0 but
                // cannot be taken. An exact fit (sko 0) is dropped.
                if (!(sko > params.SkoToMax)) {
                    if (!(sko > 0))
                        continue;
                    fitRatio = static_cast<float>(static_cast<double>(params.SkoToMax) / sko);
                }
                c.Point = points[centre];
                c.K = c.DisplayK = c.Line.K;
                c.Sko = sko;
                c.DisplayFit = fitRatio;
                if (out.Candidates.empty() || c.K > kMax)
                    kMax = c.K;
                if (fitRatio > fitMax)
                    fitMax = fitRatio;
                out.Candidates.push_back(c);
            }
            if (!out.Candidates.empty() && kMax > 0) {
                // For example, kMax=200 and TangentDec=10 give a threshold of 180.
                const float threshold = static_cast<float>(kMax * (100 - static_cast<double>(params.TangentDec)) * 0.01);
                const MaxAngleMinSkoTangentCalcPoint* taken = nullptr;
                for (MaxAngleMinSkoTangentCalcPoint& c : out.Candidates) {
                    // The strict < keeps the earlier candidate when two have equal Sko.
                    if (c.Sko <= params.SkoToMax && c.K >= threshold && (taken == nullptr || c.Sko < taken->Sko))
                        taken = &c;
                    // The scaling puts the steepest slope and the best fit ratio at maxForce.
                    c.DisplayK = static_cast<float>(static_cast<double>(c.K) * maxForce / kMax);
                    if (fitMax > 0)
                        c.DisplayFit = static_cast<float>(static_cast<double>(c.DisplayFit) * maxForce / fitMax);
                }
                if (taken != nullptr) {
                    out.Result = taken->Line;
                    ok = true;
                }
            }
        }
        if (ok) {
            // Found stays true after the first success. Result is the last line taken, while
            // Candidates may come from a later trial that failed.
            out.Found = true;
            pct = pct + step;
        } else {
            pct = pct - step;
        }
    }
    return out;
}
