/*
 * Condenses each Modbus result into a link state and reports whether the state moved, so callers
 * can react only to changes. The unknown and not-supported states are reached only through Set.
 */
#include "link/Device_link_status.h"

#include "link/Modbus.h"

bool DeviceLinkStatus::Set(int value)
{
    const bool changed = value != state;
    state = value;
    return changed;
}

bool DeviceLinkStatus::SetFromResult(int modbusResult)
{
    switch (modbusResult) {
    case ModbusOk:
        return Set(LinkAnswers);
    case 1: case 2: case 3: case 4: case 5: case 6: case 16: case 17:
        return Set(LinkExceptions);
    case ModbusTimeout: case ModbusCrcError: case ModbusBadReply: case ModbusNoDevice:
        return Set(LinkNoReply);
    case ModbusPortError: case ModbusPortNotOpen:
        return Set(LinkPortUnusable);
    default:
        return false;
    }
}
