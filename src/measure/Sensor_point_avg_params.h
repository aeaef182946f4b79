#pragma once
#include <cstdint>
#include <string>

class IniFile;

// Averaging settings of an ADC sensor: how many of the newest codes are averaged and how far an
// older code may lie from the newest one. Round (low code bits) is kept for the averaging
// dialog with its derived mask; readings use the codes as received.
class SensorPointAvgParams {
public:
    SensorPointAvgParams() { Reset(); }
    void Reset() { Set(0, 1, 0, false); }
    // Out-of-range values fall back to the defaults: Round 0..4, Averaging 1..10, code delta >= 0.
    void Set(int round, int averaging, int codeDelta, bool enabled);

    int GetRound() const { return round_; }
    int GetAveraging() const { return averaging_; }
    int GetAvgCodeDelta() const { return avgCodeDelta_; }
    bool IsAvgEnabled() const { return avgEnabled_; }
    // A 20-bit code with its Round lowest bits cleared.
    int32_t GetCodeMask() const { return codeMask_; }

    bool Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    int32_t round_ = 0;
    int32_t averaging_ = 1;
    int32_t avgCodeDelta_ = 0;
    int32_t codeMask_ = 0xFFFFF;
    bool avgEnabled_ = false;
};
