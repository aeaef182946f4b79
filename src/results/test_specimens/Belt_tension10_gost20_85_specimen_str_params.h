#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_record.h"

// Conveyor belt specimen for the elongation at 10 % of the nominal strength: width, working
// length, and the force of the reading given directly (StrengthType 0), as 10 % of the belt's
// nominal strength (1) or of a carcass ply's (2). Not remembered in the INI file.
class BeltTension10Gost20_85SpecimenStrParams : public StrParamRecord<BeltTension10Gost20_85SpecimenStrParams> {
public:
    static const StrParamTable<BeltTension10Gost20_85SpecimenStrParams>& Table();

    // 0, 1 Width (at least 0.1), 3 WLen (at least 1), then by StrengthType: 0 needs Force above 0
    // (else 8); 1 BeltStrength above 0 (else 5); 2 CarcassStrength above 0 (else 6) and
    // NumOfCarcasses at least 1 (else 7); any other type gives 4. Code 2 is not used.
    int Validate() const;
    // WLen when parsed and above 0.
    bool GetInitialLength(long double& out) const;
    // 0 "Не задана", 1 "Ленты", 2 "Тяговой прокладки", otherwise "".
    static std::string GetStrengthTypeName(int strengthType);

    ExtendedParam Width;
    ExtendedParam WLen;
    int32_t StrengthType = 0;
    ExtendedParam BeltStrength;
    ExtendedParam CarcassStrength;
    IntParam NumOfCarcasses;
    ExtendedParam Force;
};
