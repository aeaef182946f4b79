#pragma once
#include <cstdint>

#include "link/Corvel_params.h"

// The unit's configuration word per configurable unit type; its low bits code the data update period.
class DeviceConfigParams {
public:
    struct PeriodRecord {
        bool Read = false;
        uint16_t Word = 0;
    };
    // Bits that a configuration write keeps from the word read (bits 14 and 15 are cleared).
    static constexpr uint16_t CorvelShdWritableBits = 0x3FFF;
    static constexpr uint16_t DastinSpWritableBits = 0x3FFF;

    void Reset() { *this = DeviceConfigParams(); }

    const CorvelParams& GetCorvelParams() const { return Corvel; }
    void SetCorvelParams(const CorvelParams& unit) { Corvel = unit; }

    // The record of a configurable unit type (1, 3 or 4), nullptr for another type.
    PeriodRecord* Record(int identCode);
    const PeriodRecord* Record(int identCode) const;
    // Stores a word read from the unit into the record of that type.
    void SetConfigWord(int identCode, uint16_t word);
    // The word of that type's record when it was read.
    bool GetConfigWord(int identCode, uint16_t& word) const;

    // The update period of the unit described by the CorvelParams.
    bool GetUpdatePeriod(int& ms) const;
    // Types 3 and 4 only, and only periods the unit can encode (10, 20, 40, 100, 200, 500, 1000 ms):
    // replaces the period code in the record's word; false (word unchanged) otherwise.
    bool SetUpdatePeriod(int ms);

    // 0 = 1000 ms, 1 = 500, 2 = 200, 3 = 100, 4 = 40, 5 = 20, 6 = 10; -1 for no listed period.
    static int PeriodToCode(int ms);
    static int CodeToPeriod(int code);

    CorvelParams Corvel;
    PeriodRecord CorvelIm;
    PeriodRecord DastinSp;
    PeriodRecord CorvelShd;
};
