/*
 * Stands in for the drive's traverse context in tests. Each register or coil write first asks
 * Answer, which follows the script set by FailNextWrites, and is then appended to writes along
 * with its outcome. Speed notices are appended to notices. WriteLog renders the writes as text.
 * ClearLog empties both logs but leaves the failure script as it is.
 */
#include "support/Recording_traverse_context.h"

#include <cstdio>

RecordingTraverseContext::RecordingTraverseContext()
{
    // The analog drive's default characteristic and a plain range: 1 mm/min per listed step, no limit.
    speedChar.SetDefaultPoints();
    speedRange.RangeK = 1;
    speedRange.SpeedK = 1;
    device.Set(1, 0, 40);
    speedList.SetMinSpeed(0);
    for (long double v : {1.0L, 5.0L, 10.0L, 50.0L})
        speedList.AddValue(v);
}

void RecordingTraverseContext::NotifyWriteSpeed(const SpeedWriteResult& result)
{
    notices.push_back(result);
}

// The skip count is used up first and the failure count second, so FailNextWrites(2, 256, 1)
// gives: write 1 ok, writes 2 and 3 fail with 256, write 4 ok. Once both counts reach zero, every
// write succeeds.
bool RecordingTraverseContext::Answer(int* error)
{
    bool ok = true;
    if (successesBeforeFailure > 0)
        --successesBeforeFailure;
    else if (failuresLeft > 0) {
        --failuresLeft;
        ok = false;
    }
    // error may be null; on success it is set to 0.
    if (error)
        *error = ok ? 0 : failureError;
    return ok;
}

bool RecordingTraverseContext::WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error)
{
    const bool ok = Answer(error);
    // Refused writes are logged too, with ok false.
    writes.push_back(Write{false, slave, address, value, ok});
    return ok;
}

bool RecordingTraverseContext::WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error)
{
    const bool ok = Answer(error);
    writes.push_back(Write{true, slave, address, value, ok});
    return ok;
}

void RecordingTraverseContext::FailNextWrites(int count, int error, int skip)
{
    // This replaces any script still in progress.
    successesBeforeFailure = skip;
    failuresLeft = count;
    failureError = error;
}

std::vector<std::string> RecordingTraverseContext::WriteLog() const
{
    std::vector<std::string> log;
    for (const Write& w : writes) {
        char text[48];
        // The slave is not printed, and the address is printed as at least four hex digits.
        std::snprintf(text, sizeof text, "%c 0x%04X=%d%s", w.isCoil ? 'C' : 'R', w.address, w.value,
                      w.ok ? "" : " fail");
        log.push_back(text);
    }
    return log;
}

void RecordingTraverseContext::ClearLog()
{
    // The failure script is kept.
    writes.clear();
    notices.clear();
}
