/*
 * Lists the serial ports found under the given roots, reading them lazily on the first GetPorts
 * and again on each Read.
 */
#include "link/Com_port_enum.h"

void ComPortEnum::Read()
{
    ports.Clear();
    for (const auto& name : ListSerialPorts(roots))
        ports.Add(name);
    listed = true;
}

const StringList& ComPortEnum::GetPorts()
{
    if (!listed)
        Read();
    return ports;
}

// GetCount is 0 until a listing has been made, so any index gives an empty name before then.
std::string ComPortEnum::GetPort(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return ports[index];
}
