#pragma once

#include "foundation/Str_param_record.h"

// Mastic bonded between layers: width and length of the bonded area (mm, each at least 0.001).
class AdhesionAreaSpecimenStrParams : public StoredStrParamRecord<AdhesionAreaSpecimenStrParams> {
public:
    // 1 "Width", 2 "Length".
    static const StrParamTable<AdhesionAreaSpecimenStrParams>& Table();

    // Width × Length when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    ExtendedParam Width;
    ExtendedParam Length;
};
