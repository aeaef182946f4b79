#pragma once
#include <string>

#include "foundation/String_list.h"
#include "platform/Serial_port_list.h"

// The serial ports present on the computer, listed on demand.
class ComPortEnum {
public:
    explicit ComPortEnum(const SerialPortRoots& roots = SerialPortRoots()) : roots(roots) {}

    // Lists the ports again, replacing the names held.
    void Read();
    // The names, listed on the first call only.
    const StringList& GetPorts();
    int GetCount() const { return listed ? ports.Count() : 0; }
    // The name at the index; empty outside 0..count-1.
    std::string GetPort(int index) const;

private:
    SerialPortRoots roots;
    bool listed = false;
    StringList ports;
};
