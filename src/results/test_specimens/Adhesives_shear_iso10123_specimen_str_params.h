#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_record.h"

// Pin-and-collar shear specimen: the dimension set (0 ISO 10123-1990, 1 ISO 10123-2013, 2 free,
// -1 none) and the collar's inner diameter and height (mm, each at least 0.001).
class AdhesivesShearIso10123SpecimenStrParams
    : public StoredStrParamRecord<AdhesivesShearIso10123SpecimenStrParams> {
public:
    // "Dim" (integer, -1), "Diameter", "Height".
    static const StrParamTable<AdhesivesShearIso10123SpecimenStrParams>& Table();

    // A set outside 0..2 becomes -1, then the slots are formatted.
    void Format();
    // 0, 1 no dimension set, 2 diameter, 3 height.
    int Validate() const;
    // The sheared surface Diameter × π × Height when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }
    // No initial length for this kind.
    bool GetInitialLength(long double& /*out*/) const { return false; }

    static bool IsDimValid(int dim) { return dim >= 0 && dim <= 2; }
    // "ISO 10123-1990", "ISO 10123-2013", "Произвольные", or "Не заданы".
    static std::string DimName(int dim);
    // Set 0: the texts "12,7" and "11,05"; set 1: "20" and "18"; other sets leave the texts.
    // Only the texts change: Parse makes the values.
    void SetStandardDims(int dim);

    int32_t Dim = -1;
    ExtendedParam Diameter;
    ExtendedParam Height;
};
