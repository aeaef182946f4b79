/*
 * These are the null context's answers: speed notices are ignored and each write fails, setting
 * error to ModbusNoDevice when a pointer is given.
 */
#include "drive/Traverse_context_base.h"

#include "link/Modbus.h"

void TraverseContextBase::NotifyWriteSpeed(const SpeedWriteResult&) {}

bool TraverseContextBase::WriteSingleRegister(uint8_t, uint16_t, uint16_t, int* error)
{
    if (error)
        *error = ModbusNoDevice;
    return false;
}

bool TraverseContextBase::WriteSingleCoil(uint8_t, uint16_t, int, int* error)
{
    if (error)
        *error = ModbusNoDevice;
    return false;
}
