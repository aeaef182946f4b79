#pragma once
#include <string>

#include "link/Com_port_enum.h"

// The search for the port the unit answers on: one port per Step, each tried at the configured
// baud rate and then at 57600, by reading the identification registers.
class FindDeviceComPort {
public:
    static constexpr int SearchBaudRate = 57600;

    struct FindResult {
        int PortCount = 0;
        int PortNumber = 0;      // 1-based number of the port tried
        bool Found = false;
        std::string PortName;
        int BaudRate = 0;        // the rate the unit answered at; 0 when not found
    };

    explicit FindDeviceComPort(const SerialPortRoots& roots = SerialPortRoots()) : ports(roots) {}

    // Starts a search; configuredBaud is the rate of the port settings.
    void Start(int configuredBaud);
    void Stop() { state = Idle; }
    void Step();
    bool IsDone() const { return state == Finished; }
    bool IsNewResult() const { return newResult; }
    FindResult TakeResult();

    // The unit answers on the port at the rate: 3 identification registers of slave 1 read.
    static bool Probe(const std::string& portName, int baudRate);

private:
    enum State { Idle, StartRequested, Probing, Finished };

    int state = Idle;
    ComPortEnum ports;
    int portCount = 0;
    int nextIndex = 0;
    bool newResult = false;
    FindResult result;
    int configuredBaud = SearchBaudRate;
};
