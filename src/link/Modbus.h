#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "link/Project_config.h"
#include "platform/Serial_port.h"

// Result of the last Modbus call; 1..255 are the exception codes the unit sent.
enum ModbusResult : int {
    ModbusOk = 0,
    ModbusTimeout = 256,
    ModbusCrcError = 257,
    ModbusBadReply = 258,
    ModbusPortError = 259,
    ModbusPortNotOpen = 260,
    ModbusNoDevice = 511,
};

// Modbus RTU master on one serial port: five function codes, three tries a request.
// The service switches can replace the link: without a port every call succeeds after 5 ms;
// with the port requests are sent and the replies are not looked at.
class CModbus {
public:
    static constexpr int MaxReadCount = 125;
    static constexpr int MaxWriteCount = 123;
    static constexpr uint32_t WriteTimeoutMs = 25;
    static constexpr uint32_t ReadTimeoutMs = 100;
    static constexpr uint32_t ReadIntervalMs = 25;

    CModbus() = default;
    ~CModbus() { Close(); }
    CModbus(const CModbus&) = delete;
    CModbus& operator=(const CModbus&) = delete;

    bool Open(const std::string& portName, int baudRate);
    void Close();
    bool IsOpen() const { return simulatedOpen || port.IsOpen(); }

    bool ReadHoldingRegisters(uint8_t slave, uint16_t first, uint16_t count, uint16_t* values);
    bool ReadInputRegisters(uint8_t slave, uint16_t first, uint16_t count, uint16_t* values);
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value);
    bool WriteMultipleRegisters(uint8_t slave, uint16_t first, uint16_t count, const uint16_t* values);
    bool WriteSingleCoil(uint8_t slave, uint16_t coil, bool on);

    int GetLastResult() const { return lastResult; }
    void SetLastResult(int result) { lastResult = result; }
    static std::string ErrorText(int code);

    // Standard Modbus RTU CRC-16 (reflected 0xA001, start 0xFFFF), sent low byte first.
    // start: the value so far when a long stream is checked in pieces.
    static uint16_t Crc16(const uint8_t* data, size_t length, uint16_t start = 0xFFFF);
    static std::string GetDevicePath(const std::string& portName) { return SerialPort::DevicePath(portName); }

    const ProjectConfig& GetProjectConfig() const { return config; }
    void SetProjectConfig(const ProjectConfig& value) { config = value; }

    // Total read time-out of a transaction: the constant plus the line time of request and reply
    // (the request is still on its way when the write returns).
    uint32_t ReadTimeoutFor(size_t requestLength, size_t replyLength) const;

private:
    bool Read(uint8_t function, uint8_t slave, uint16_t first, uint16_t count, uint16_t* values);
    bool WriteEchoed(size_t requestLength);
    // Up to the tries of the instance: one transaction each; true once check accepts a reply.
    template <class Check>
    bool Execute(size_t requestLength, size_t replyLength, Check check);
    int Transaction(size_t requestLength, size_t replyLength);
    size_t AppendCrc(size_t length);

    SerialPort port;
    bool simulatedOpen = false;
    int tries = 3;
    uint8_t request[256] = {};
    uint8_t reply[256] = {};
    int lastResult = ModbusPortNotOpen;
    ProjectConfig config;
};
