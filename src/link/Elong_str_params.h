#pragma once
#include <cstdint>

#include "foundation/Str_param_slot.h"

class CorvelParams;
class IniFile;

// How the crosshead displacement is measured (section "ElongParams"): the encoder and its
// factor in um per count.
class ElongStrParams {
public:
    ElongStrParams() = default;
    void Reset() { *this = ElongStrParams(); }
    bool ParseK() { return ElongK.Parse(); }
    // 0; 1 the encoder is not on the unit; 2 the factor is unreadable or 0.
    int Validate(const CorvelParams& unit) const;
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    int32_t EncoderNum = -1;
    ExtendedParam ElongK;
};
