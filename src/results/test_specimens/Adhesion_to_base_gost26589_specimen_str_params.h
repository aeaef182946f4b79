#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_record.h"

// Mastic bonded to a base: the method (0 A, a circular bonded area; 1 B, a rectangular one; -1
// none) and the bonded area's diameter, or width and length (mm, each at least 0.001).
class AdhesionToBaseGost26589SpecimenStrParams
    : public StoredStrParamRecord<AdhesionToBaseGost26589SpecimenStrParams> {
public:
    // "Method" (integer, -1), "Diameter", "Width", "Length".
    static const StrParamTable<AdhesionToBaseGost26589SpecimenStrParams>& Table();

    // A method other than 0 and 1 becomes -1, then the slots are formatted.
    void Format();
    // 0; method A: 2 diameter; method B: 3 width, 4 length; any other method 1.
    int Validate() const;
    // Method A: π d² / 4; method B: width × length; from the parsed sizes the method uses.
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    static bool IsValidMethod(int method) { return method >= 0 && method <= 1; }
    // 0 "Метод А", 1 "Метод Б", anything else "Не задан".
    static std::string MethodName(int method);

    int32_t Method = -1;
    ExtendedParam Diameter;
    ExtendedParam Width;
    ExtendedParam Length;
};
