#pragma once

#include "foundation/Str_param_record.h"

// Three-point bending specimen of laminated glued wood and wood-based panels: width b, thickness h
// (mm, each at least 0.001), span l (mm, at least 1), and the optional number of veneer layers
// (at least 1), nominal thickness (mm, at least 0.001) and conditioning factor K (0..1).
class LaminatedWoodBendingSpecimenStrParams : public StoredStrParamRecord<LaminatedWoodBendingSpecimenStrParams> {
public:
    // 1 "Width", 2 "Thickness", 3 "Distance", 4 "NumOfLayers", 5 "NomThickness", 6 "K".
    static const StrParamTable<LaminatedWoodBendingSpecimenStrParams>& Table();

    // b × h when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    // The equivalent area 2 b h² / (3 l), for which force / area is the outer-fibre stress of
    // three-point bending; needs l above 0.
    bool GetInitialArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Distance;
    IntParam NumOfLayers;
    ExtendedParam NomThickness;
    ExtendedParam K;
};
