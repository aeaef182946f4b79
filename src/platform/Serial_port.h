#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A serial port for the link to the control unit: opened exclusively, raw, 8 data bits, even parity,
// one stop bit, no flow control, DTR and RTS cleared. Time-outs are enforced with poll() deadlines.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort() { Close(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // "/dev/..." is used as it stands; "COMn" (any letter case, n >= 1) is /dev/ttySn-1;
    // any other name has no device path (empty).
    static std::string DevicePath(const std::string& name);
    // Standard rates only (1200..115200); false for any other.
    static bool IsSupportedBaud(int baud);

    // Closes a held port first. False when the name has no device path, the baud rate is not
    // supported, the device cannot be opened or is not a terminal.
    bool Open(const std::string& name, int baud);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    int GetBaud() const { return baud_; }

    // Time the bytes take on the line at the port's rate (11 bits a byte), rounded up to whole ms.
    uint32_t LineTimeMs(size_t bytes) const;

    // Drops whatever waits in both directions.
    bool Purge();
    // Writes within timeoutMs; written receives the bytes accepted. False on a port error.
    bool Write(const uint8_t* data, size_t length, uint32_t timeoutMs, size_t& written);
    // Reads up to length bytes; ends when they came, when totalMs passed since the call, or when
    // intervalMs passed after a byte without another one. False on a port error.
    bool Read(uint8_t* data, size_t length, uint32_t totalMs, uint32_t intervalMs, size_t& received);

private:
    int fd_ = -1;
    int baud_ = 0;
};
