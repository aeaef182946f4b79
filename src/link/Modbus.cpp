/*
 * Implements a Modbus RTU master over a serial port. Each public call builds a frame in request,
 * appends the CRC and passes it to Execute, which retries Transaction up to tries times and
 * validates the reply with a per-function check. Transaction purges the port, writes the frame,
 * reads the expected length and classifies the bytes as success, exception code, CRC error, bad
 * reply or timeout. lastResult holds the outcome of the latest call.
 */
#include "link/Modbus.h"

#include <algorithm>
#include <array>

#include "platform/Tick.h"

namespace {

// Each table entry is i shifted right eight times, XORed with 0xA001 whenever the dropped bit is
// 1; this is the reflected polynomial of the Modbus CRC-16. The table is built at compile time.
constexpr std::array<uint16_t, 256> MakeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t crc = static_cast<uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> CrcTable = MakeCrcTable();

// Register fields go out high byte first, while the CRC goes low byte first (see AppendCrc).
uint8_t Hi(uint16_t v) { return static_cast<uint8_t>(v >> 8); }
uint8_t Lo(uint16_t v) { return static_cast<uint8_t>(v & 0xFF); }

}

// Each byte is folded into the running value with one table lookup; start lets a caller continue a
// CRC over several pieces.
uint16_t CModbus::Crc16(const uint8_t* data, size_t length, uint16_t start)
{
    uint16_t crc = start;
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ CrcTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}

std::string CModbus::ErrorText(int code)
{
    // Codes 1 to 6, 16 and 17 are exception codes returned by the unit; the others are this
    // class's own transport results.
    switch (code) {
    case ModbusOk: return "";
    case 1: return "Modbus Illegal Function";
    case 2: return "Modbus Illegal Data Address";
    case 3: return "Modbus Illegal Data Value";
    case 4: return "Modbus Slave Device Failure";
    case 5: return "Modbus Acknowledge";
    case 6: return "Modbus Slave Device Busy";
    case 16: return "Modbus User Data Incorrect";
    case 17: return "Modbus EEPROM Access Disabled";
    case ModbusTimeout: return "Таймаут при чтении ответа";
    case ModbusCrcError: return "Ошибка CRC";
    case ModbusBadReply: return "Неверное значение данных в ответе";
    case ModbusPortError: return "Ошибка доступа к COM-порту";
    case ModbusPortNotOpen: return "COM-порт не открыт";
    default: return "Неизвестная ошибка";
    }
}

bool CModbus::Open(const std::string& portName, int baudRate)
{
    // Closing first releases any earlier port and sets lastResult to ModbusPortNotOpen, which
    // stays if the port fails to open.
    Close();
    // In no-port debug mode no port is opened; only simulatedOpen is set.
    if (config.DebugNoPortOn) {
        simulatedOpen = true;
        lastResult = ModbusOk;
        return true;
    }
    if (!port.Open(portName, baudRate))
        return false;
    lastResult = ModbusOk;
    return true;
}

void CModbus::Close()
{
    port.Close();
    simulatedOpen = false;
    lastResult = ModbusPortNotOpen;
}

uint32_t CModbus::ReadTimeoutFor(size_t requestLength, size_t replyLength) const
{
    // The wait grows with frame size: a fixed margin plus the port's line time for the request and
    // for the expected reply.
    return ReadTimeoutMs + port.LineTimeMs(requestLength) + port.LineTimeMs(replyLength);
}

size_t CModbus::AppendCrc(size_t length)
{
    // request must have room for two more bytes; the returned length includes them.
    const uint16_t crc = Crc16(request, length);
    request[length] = Lo(crc);
    request[length + 1] = Hi(crc);
    return length + 2;
}

int CModbus::Transaction(size_t requestLength, size_t replyLength)
{
    // A failure in the purge, the write or the read gives ModbusPortError, and so does a short
    // write.
    if (!port.Purge())
        return ModbusPortError;
    size_t written = 0;
    if (!port.Write(request, requestLength, WriteTimeoutMs, written) || written != requestLength)
        return ModbusPortError;
    size_t received = 0;
    if (!port.Read(reply, replyLength, ReadTimeoutFor(requestLength, replyLength), ReadIntervalMs, received))
        return ModbusPortError;
    // The 2 ms pause follows every completed read, whatever it received.
    SleepMs(2);

    const uint8_t slave = request[0];
    const uint8_t function = request[1];
    // A full-length reply has its CRC checked before its header. A good CRC with the wrong slave
    // or function falls through and ends as ModbusBadReply, since request replies are longer than
    // 5 bytes.
    if (received == replyLength) {
        const uint16_t crc = Crc16(reply, received - 2);
        if (reply[received - 2] != Lo(crc) || reply[received - 1] != Hi(crc))
            return ModbusCrcError;
        if (reply[0] == slave && reply[1] == function)
            return ModbusOk;
    }
    // Five bytes is an exception frame: slave, function with bit 7 set, code, then CRC. A nonzero
    // code is returned as the result (2 for an illegal address); code 0 or a mismatched header
    // gives ModbusBadReply.
    if (received == 5) {
        const uint16_t crc = Crc16(reply, 3);
        if (reply[3] != Lo(crc) || reply[4] != Hi(crc))
            return ModbusCrcError;
        if (reply[0] == slave && reply[1] == (function | 0x80) && reply[2] != 0)
            return reply[2];
        return ModbusBadReply;
    }
    // Fewer than 5 bytes, including none, counts as a timeout; any other length is a malformed
    // reply.
    return received < 5 ? ModbusTimeout : ModbusBadReply;
}

template <class Check>
bool CModbus::Execute(size_t requestLength, size_t replyLength, Check check)
{
    // A reply that fails its check is recorded as ModbusBadReply and retried, and transport errors
    // are retried too. With tries at 0 or less nothing is sent and lastResult keeps its old value.
    for (int attempt = 0; attempt < tries; ++attempt) {
        // No-port debug mode reports success after 5 ms without touching the port, so read values
        // are left unchanged.
        if (config.DebugNoPortOn) {
            SleepMs(5);
            lastResult = ModbusOk;
            return true;
        }
        lastResult = Transaction(requestLength, replyLength);
        // With a port in debug mode the frame really goes out, but any outcome becomes success and
        // the check is skipped, so read values are not filled.
        if (config.DebugWithPortOn) {
            lastResult = ModbusOk;
            return true;
        }
        if (lastResult == ModbusOk) {
            if (check())
                return true;
            lastResult = ModbusBadReply;
        }
    }
    return false;
}

bool CModbus::Read(uint8_t function, uint8_t slave, uint16_t first, uint16_t count, uint16_t* values)
{
    if (!IsOpen()) {
        lastResult = ModbusPortNotOpen;
        return false;
    }
    // Bad arguments are rejected before anything is sent and reported as ModbusBadReply.
    if (count == 0 || count > MaxReadCount || values == nullptr) {
        lastResult = ModbusBadReply;
        return false;
    }
    const uint8_t header[] = {slave, function, Hi(first), Lo(first), Hi(count), Lo(count)};
    std::copy(std::begin(header), std::end(header), request);
    const size_t requestLength = AppendCrc(sizeof header);
    // A reply is slave, function, byte count, two bytes per register and CRC. For example, 3
    // registers give 11 bytes, and the check then requires a byte count of 6.
    const size_t replyLength = 2u * count + 5;
    return Execute(requestLength, replyLength, [&] {
        if (reply[2] != 2 * count)
            return false;
        for (int i = 0; i < count; ++i)
            values[i] = static_cast<uint16_t>((reply[3 + 2 * i] << 8) | reply[4 + 2 * i]);
        return true;
    });
}

bool CModbus::ReadHoldingRegisters(uint8_t slave, uint16_t first, uint16_t count, uint16_t* values)
{
    return Read(0x03, slave, first, count, values);
}

bool CModbus::ReadInputRegisters(uint8_t slave, uint16_t first, uint16_t count, uint16_t* values)
{
    return Read(0x04, slave, first, count, values);
}

bool CModbus::WriteEchoed(size_t requestLength)
{
    // Replies to functions 5, 6 and 16 are 8 bytes. Bytes 2 to 5 repeat the request's address and
    // value, or its first register and count.
    return Execute(requestLength, 8, [&] { return std::equal(reply + 2, reply + 6, request + 2); });
}

bool CModbus::WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value)
{
    if (!IsOpen()) {
        lastResult = ModbusPortNotOpen;
        return false;
    }
    const uint8_t header[] = {slave, 0x06, Hi(address), Lo(address), Hi(value), Lo(value)};
    std::copy(std::begin(header), std::end(header), request);
    return WriteEchoed(AppendCrc(sizeof header));
}

bool CModbus::WriteSingleCoil(uint8_t slave, uint16_t coil, bool on)
{
    if (!IsOpen()) {
        lastResult = ModbusPortNotOpen;
        return false;
    }
    // A coil is switched on with 0xFF00 and off with 0x0000.
    const uint8_t header[] = {slave, 0x05, Hi(coil), Lo(coil), static_cast<uint8_t>(on ? 0xFF : 0x00), 0x00};
    std::copy(std::begin(header), std::end(header), request);
    return WriteEchoed(AppendCrc(sizeof header));
}

bool CModbus::WriteMultipleRegisters(uint8_t slave, uint16_t first, uint16_t count, const uint16_t* values)
{
    if (!IsOpen()) {
        lastResult = ModbusPortNotOpen;
        return false;
    }
    if (count == 0 || count > MaxWriteCount || values == nullptr) {
        lastResult = ModbusBadReply;
        return false;
    }
    // The header is 7 bytes ending in the data byte count 2*count, so 2 registers make a 13-byte
    // request with the CRC.
    const uint8_t header[] = {slave, 0x10, Hi(first), Lo(first), Hi(count), Lo(count),
                              static_cast<uint8_t>(2 * count)};
    std::copy(std::begin(header), std::end(header), request);
    size_t length = sizeof header;
    for (int i = 0; i < count; ++i) {
        request[length++] = Hi(values[i]);
        request[length++] = Lo(values[i]);
    }
    return WriteEchoed(AppendCrc(length));
}
