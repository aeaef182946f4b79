#pragma once
#include <cmath>

#include "kinds/Calc_values.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"

// What the compression kinds evaluated while the test runs share (plain and by GOST 23206): the
// chord modulus between the first points at 0.1 % and 0.3 % deformation, and the strength and the
// relative deformation at the maximum.

// The block's area when it can be had and is finite and above 0.
inline bool PositiveCompressionArea(const PlasticCompressionSpecimenStrParams& s, long double& area)
{
    return s.GetArea(area) && std::isfinite(area) && area > 0;
}

// One point at deformation x (% of h0) for the modulus points; the modulus is fixed when the
// second point is taken, only when force and deformation grew between the two. Once taken, the
// points never change, so a failed modulus is not tried again.
template <class R>
void TakeCompressionModulusPoint(R& r, const TestPoint_2& p, float x, long double h0,
                                 const PlasticCompressionSpecimenStrParams& s)
{
    if (!r.ModulusPoint1.Valid) {
        if (x >= 0.1f)
            r.ModulusPoint1.Set(p);
        return;
    }
    if (r.ModulusPoint2.Valid || !(x >= 0.3f))
        return;
    r.ModulusPoint2.Set(p);
    const TestPoint_2& p1 = r.ModulusPoint1.Point;
    long double area = 0;
    if (p.Force > p1.Force && p.Strain > p1.Strain && PositiveCompressionArea(s, area))
        SetQuotient(r.Modulus, (static_cast<long double>(p.Force) - p1.Force) * static_cast<float>(h0),
                    area * (static_cast<long double>(p.Strain) - p1.Strain));
}

// The strength at the maximum over an area above 0; with a measured deformation and a height
// above 0 also the relative deformation at the maximum.
template <class R>
void CalculateCompressionMaxValues(R& r, const PlasticCompressionSpecimenStrParams& s, bool strainMeasured)
{
    long double area = 0;
    if (!r.MaxForcePoint.Valid || !PositiveCompressionArea(s, area))
        return;
    SetQuotient(r.StrengthAtMax, r.MaxForcePoint.Point.Force, area);
    long double h0 = 0;
    if (strainMeasured && s.GetInitialLength(h0))
        SetQuotient(r.RelDeformAtMax, r.MaxForcePoint.Point.Strain, h0, 100);
}
