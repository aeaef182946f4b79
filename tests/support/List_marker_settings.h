#pragma once
#include <cstdlib>

#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"

// Peaks of 40 N at ticks 5, 15, ..., 45 and valleys of 20 N at 10, 20, ..., 40 (the fall to the
// last point at 50 is not closed by a rise, so it is no valley).
inline float Zigzag(int i) { return 20.0f + 4.0f * static_cast<float>(std::abs((i + 5) % 10 - 5)); }

// Swings of 5 % count from the first peak on; with minPeaks peaks and more, the middle fragment %
// of them is kept.
inline void SetSeparation(RubberSeparationGost6768CalcStrParams& p, const char* minPeaks, const char* fragment)
{
    p.BrDiscPntsNum.Text = "0";
    p.FirstPeakFall.Text = "5";
    p.BetweenPeakFall.Text = "5";
    p.FragmentMinPeakCount.Text = minPeaks;
    p.Fragment.Text = fragment;
    p.Parse();
}

// count evenly spaced points between the two bounds, none discarded after the break.
template <class Params, class Bound>
void SetEvenPoints(Params& p, Bound& begin, Bound& end, const char* from, const char* to, const char* count)
{
    p.BrDiscPntsNum.Text = "0";
    begin.Text = from;
    end.Text = to;
    p.Points.Text = count;
    p.AllPoints = false;
    p.Parse();
}
