#pragma once
#include <string>
#include <vector>

// Where the serial ports are looked for; tests point these at folders of their own.
struct SerialPortRoots {
    std::string byIdFolder = "/dev/serial/by-id";
    std::string deviceFolder = "/dev";
};

// The serial ports present: every entry of the by-id folder (stable names), then ttyUSB*, ttyACM*
// not already named there, then the ttyS* that have a UART behind them; each group in number order.
std::vector<std::string> ListSerialPorts(const SerialPortRoots& roots = SerialPortRoots());
