#pragma once
#include "drive/Speed_write_result.h"

#include <cstdint>

class SpeedList;
class SpeedChar;
struct SpeedRange;
class CorvelParams;

// What a drive needs from its owner: writes to the unit, a notice after each speed write,
// and the speed list, characteristic, current speed range and unit description in force.
class ITraverseContext {
public:
    virtual ~ITraverseContext() = default;
    virtual void NotifyWriteSpeed(const SpeedWriteResult& result) = 0;
    virtual bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) = 0;
    virtual bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) = 0;
    virtual const SpeedList* GetSpeedList() = 0;
    virtual const SpeedChar* GetSpeedChar() = 0;
    virtual const SpeedRange* GetSpeedRange() = 0;
    virtual const CorvelParams* GetDeviceInfo() = 0;
};
