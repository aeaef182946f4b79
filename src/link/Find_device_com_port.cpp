/*
 * Works through the enumerated ports one per Step call, probing each. Every step leaves a result
 * that TakeResult hands out and marks as taken.
 */
#include "link/Find_device_com_port.h"

#include "link/Ident_params.h"
#include "link/Modbus.h"

// Start only requests a search; the port list is read on the next Step.
void FindDeviceComPort::Start(int baud)
{
    state = StartRequested;
    portCount = 0;
    nextIndex = 0;
    newResult = false;
    configuredBaud = baud;
}

bool FindDeviceComPort::Probe(const std::string& portName, int baudRate)
{
    CModbus modbus;
    uint16_t ident[3] = {};
    return modbus.Open(portName, baudRate) && modbus.ReadHoldingRegisters(1, RegIdentCode, 3, ident);
}

void FindDeviceComPort::Step()
{
    if (state == StartRequested) {
        ports.Read();
        portCount = ports.GetCount();
        // With no ports, a default result (not found, PortCount 0) ends the search.
        if (portCount == 0) {
            result = FindResult();
            newResult = true;
            state = Finished;
            return;
        }
        state = Probing;
    }
    if (state != Probing)
        return;
    result = FindResult();
    result.PortCount = portCount;
    result.PortNumber = nextIndex + 1;
    result.PortName = ports.GetPort(nextIndex);
    for (int baud : {configuredBaud, SearchBaudRate}) {
        if (Probe(result.PortName, baud)) {
            result.Found = true;
            result.BaudRate = baud;
            break;
        }
        // When the configured rate is already 57600, the port is probed only once.
        if (configuredBaud == SearchBaudRate)
            break;
    }
    newResult = true;
    // A found port leaves nextIndex where it is. The search ends at the first answering port or
    // after the last port.
    if (!result.Found)
        ++nextIndex;
    if (result.Found || nextIndex >= portCount)
        state = Finished;
}

FindDeviceComPort::FindResult FindDeviceComPort::TakeResult()
{
    newResult = false;
    return result;
}
