#pragma once

#include "foundation/Str_param_record.h"

// Paper and board tension specimen: width (mm, at least 0.1, required), thickness (mm, at least
// 0.001), distance between the clamps WLen (mm, at least 1) and grammage (g/m², at least 1); the
// last three may stay blank.
class Iso1924SpecimenStrParams : public StoredStrParamRecord<Iso1924SpecimenStrParams> {
public:
    // 1 "Width", 2 "Thickness", 3 "WLen", 4 "MassPerArea"; a text of blanks counts as blank.
    static const StrParamTable<Iso1924SpecimenStrParams>& Table();

    // WLen when parsed and above 0.
    bool GetInitialLength(long double& out) const;
    // Width × Thickness when both are parsed and above 0.
    bool GetArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam WLen;
    ExtendedParam MassPerArea;
};
