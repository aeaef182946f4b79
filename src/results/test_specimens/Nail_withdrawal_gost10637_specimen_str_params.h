#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_record.h"

// Fastener withdrawn from a particle board: the fastener (0 nail, 1 screw, -1 none), the nail's
// diameter and driven-in length, and the screw's threaded length (mm, each at least 0.001).
class NailWithdrawalGost10637SpecimenStrParams
    : public StoredStrParamRecord<NailWithdrawalGost10637SpecimenStrParams> {
public:
    // "Fastener" (integer, -1), "NailDiameter", "NailLength", "WoodScrewLength".
    static const StrParamTable<NailWithdrawalGost10637SpecimenStrParams>& Table();

    // A fastener outside 0..1 becomes -1, then the slots are formatted.
    void Format();
    // 0; nail: 2 diameter, 3 length; screw: 4 length; any other fastener 1.
    int Validate() const;
    // Always false: the kind has no cross-section.
    bool GetArea(long double& /*out*/) const { return false; }
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    static bool IsValidFastener(int fastener) { return fastener == 0 || fastener == 1; }
    // 0 "Гвоздь", 1 "Шуруп", any other "Не задан".
    static std::string FastenerName(int fastener);

    int32_t Fastener = -1;
    ExtendedParam NailDiameter;
    ExtendedParam NailLength;
    ExtendedParam WoodScrewLength;
};
