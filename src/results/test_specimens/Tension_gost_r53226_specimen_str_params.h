#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_record.h"

// Nonwoven fabric tension specimen: clamping length, width, the coefficient of non-uniformity and
// the fabric's density, given as a surface density or as a number of threads with their linear
// density (DensityType 0 none, 1 surface, 2 linear).
class TensionGostR53226SpecimenStrParams : public StoredStrParamRecord<TensionGostR53226SpecimenStrParams> {
public:
    // The six texts under their names, then "DensityType" (integer, -1 when missing).
    static const StrParamTable<TensionGostR53226SpecimenStrParams>& Table();

    // 0, 1 WLen (at least 1), 2 Width (at least 0.1), 3 K (at least 0.001), then by DensityType:
    // 1 needs SurfDensity at least 0.1 (else 5); 2 needs NumOfFibers at least 1 (else 6) and
    // LinDensity at least 0.1 (else 7); any type but 0..2 gives 4.
    int Validate() const;
    // WLen when parsed and above 0.
    bool GetInitialLength(long double& out) const;
    // 0 "Не задана", 1 "Поверхностная", 2 "Линейная", otherwise "".
    static std::string GetDensityTypeName(int densityType);

    ExtendedParam WLen;
    ExtendedParam Width;
    ExtendedParam K;
    int32_t DensityType = 0;
    ExtendedParam SurfDensity;
    IntParam NumOfFibers;
    ExtendedParam LinDensity;
};
