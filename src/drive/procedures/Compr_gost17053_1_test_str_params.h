#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;
struct ComprGost17053_1TestParams;

// The shock-absorber compression settings as the operator typed them: the maximum working load,
// the preloads with the pause between them, and the pause without load before the final loading.
class ComprGost17053_1TestStrParams {
public:
    ComprGost17053_1TestStrParams() { Reset(); }
    void Reset();
    // True only when all four texts parsed.
    bool Parse();
    // Rewrites the texts from the valid values, empties the others.
    void Format();
    // 0, or the number of the first bad field.
    int Validate() const;
    // The four values, valid or not.
    void GetParams(ComprGost17053_1TestParams& out) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam MaxForce;    // N
    IntParam PreloadNum;       // 0..10
    IntParam PreloadInterval;  // s, 0..120
    IntParam AfterPreloadTime; // s, 0..120
};
