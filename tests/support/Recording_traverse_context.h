#pragma once
#include "link/Corvel_params.h"
#include "drive/Speed_char.h"
#include "drive/Speed_list.h"
#include "drive/Speed_range.h"
#include "drive/Traverse_context.h"

#include <cstdint>
#include <string>
#include <vector>

// A traverse context for tests: records every write and speed notice in order, answers writes from a
// script of failures, and supplies its own speed list, characteristic, range and unit description;
// each of the four can be withdrawn to test what a drive does without it.
class RecordingTraverseContext : public ITraverseContext {
public:
    struct Write {
        bool isCoil;
        uint8_t slave;
        uint16_t address;
        int value;
        bool ok;

        bool operator==(const Write&) const = default;
    };

    RecordingTraverseContext();

    void NotifyWriteSpeed(const SpeedWriteResult& result) override;
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override;
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override;
    const SpeedList* GetSpeedList() override { return hasSpeedList ? &speedList : nullptr; }
    const SpeedChar* GetSpeedChar() override { return hasSpeedChar ? &speedChar : nullptr; }
    const SpeedRange* GetSpeedRange() override { return hasSpeedRange ? &speedRange : nullptr; }
    const CorvelParams* GetDeviceInfo() override { return hasDevice ? &device : nullptr; }

    // After `skip` more successful writes, the next `count` writes fail with the given Modbus result.
    void FailNextWrites(int count, int error = 256, int skip = 0);
    // Writes as text, one per entry: "R 0x1000=3072" or "C 0x1000=1", with " fail" when refused.
    std::vector<std::string> WriteLog() const;
    void ClearLog();

    SpeedList speedList;
    SpeedChar speedChar;
    SpeedRange speedRange;
    CorvelParams device;
    bool hasSpeedList = true;
    bool hasSpeedChar = true;
    bool hasSpeedRange = true;
    bool hasDevice = true;

    std::vector<Write> writes;
    std::vector<SpeedWriteResult> notices;

private:
    bool Answer(int* error);

    int successesBeforeFailure = 0;
    int failuresLeft = 0;
    int failureError = 0;
};
