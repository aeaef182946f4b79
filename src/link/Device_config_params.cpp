/*
 * Keeps one configuration word per configurable unit type and reads or rewrites the period code
 * for the unit described by Corvel. A record counts only after a read or a SetUpdatePeriod.
 */
#include "link/Device_config_params.h"

namespace {
constexpr int PeriodsMs[] = {1000, 500, 200, 100, 40, 20, 10};
}

// The non-const overload reuses the const lookup and drops const from its result, so the
// type-to-record mapping exists in one place.
DeviceConfigParams::PeriodRecord* DeviceConfigParams::Record(int identCode)
{
    return const_cast<PeriodRecord*>(static_cast<const DeviceConfigParams*>(this)->Record(identCode));
}

const DeviceConfigParams::PeriodRecord* DeviceConfigParams::Record(int identCode) const
{
    switch (identCode) {
    case UnitTypeCorvelIm: return &CorvelIm;
    case UnitTypeDastinSp: return &DastinSp;
    case UnitTypeCorvelShd: return &CorvelShd;
    default: return nullptr;
    }
}

void DeviceConfigParams::SetConfigWord(int identCode, uint16_t word)
{
    if (PeriodRecord* record = Record(identCode)) {
        record->Read = true;
        record->Word = word;
    }
}

bool DeviceConfigParams::GetConfigWord(int identCode, uint16_t& word) const
{
    const PeriodRecord* record = Record(identCode);
    if (record == nullptr || !record->Read)
        return false;
    word = record->Word;
    return true;
}

int DeviceConfigParams::PeriodToCode(int ms)
{
    // Only exact matches count, so 150 ms gives -1.
    for (int code = 0; code < 7; ++code)
        if (PeriodsMs[code] == ms)
            return code;
    return -1;
}

int DeviceConfigParams::CodeToPeriod(int code)
{
    return code >= 0 && code < 7 ? PeriodsMs[code] : -1;
}

bool DeviceConfigParams::GetUpdatePeriod(int& ms) const
{
    const int type = Corvel.GetIdentCode();
    // Type 1 below firmware 38 always reports 100 ms, whether or not a word was read.
    if (type == UnitTypeCorvelIm && Corvel.GetFirmwareVersion() < 38) {
        ms = 100;  // such units have no configuration register
        return true;
    }
    uint16_t word = 0;
    if (!GetConfigWord(type, word))
        return false;
    // Type 4 codes the period in four bits and the other types in three. A type-4 code from 7 to
    // 15 has no period, so the call fails. Example: a type-3 word 0x0023 gives 0x23 & 7 = 3, which
    // is 100 ms.
    const int period = CodeToPeriod(word & (type == UnitTypeCorvelShd ? 0xF : 0x7));
    if (period < 0)
        return false;
    ms = period;
    return true;
}

bool DeviceConfigParams::SetUpdatePeriod(int ms)
{
    const int type = Corvel.GetIdentCode();
    const int code = PeriodToCode(ms);
    if ((type != UnitTypeDastinSp && type != UnitTypeCorvelShd) || code < 0)
        return false;
    // Record cannot return null here, because the check above lets through only types 3 and 4.
    PeriodRecord& record = *Record(type);
    const uint16_t codeMask = type == UnitTypeCorvelShd ? 0xF : 0x7;
    const uint16_t writable = type == UnitTypeCorvelShd ? CorvelShdWritableBits : DastinSpWritableBits;
    // Example: type 4, 20 ms (code 5), word 0xC12A. The kept bits are 0x012A, clearing the code
    // bits gives 0x0120, and the result is 0x0125. An unread record starts from 0.
    const uint16_t kept = record.Read ? static_cast<uint16_t>(record.Word & writable) : 0;
    record.Word = static_cast<uint16_t>((kept & ~codeMask) | code);
    record.Read = true;
    return true;
}
