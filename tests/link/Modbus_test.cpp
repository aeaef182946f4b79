/*
 * Exercises CModbus against a UnitEmulator on a pseudo-terminal. The emulator records every
 * request frame and can answer with given bytes or a fault for a set number of requests. The
 * fixture opens the emulator's port at 57600 before each test. The tests check the exact frames of
 * each function, how replies become registers, and the retries and result code left in
 * GetLastResult. They also cover read timeouts derived from baud and frame sizes, the two debug
 * modes set through ProjectConfig, and the static text and port-path helpers.
 */
#include "link/Modbus.h"

#include <gtest/gtest.h>

#include "support/Unit_emulator.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Fault = UnitEmulator::Fault;

UnitEmulator::Identity Type1Unit()
{
    // The later reads of the emulator's identification block expect version 0x1226 and serial
    // 0x8312 back after the type code.
    UnitEmulator::Identity id;
    id.identCode = 1;
    id.version = 0x1226;
    id.serialNum = 0x8312;
    id.model = 19;
    return id;
}

// A well-formed reply carrying 250 data bytes, far more than two registers.
Bytes LongReply()
{
    // The byte count 0xFA matches the 250 data bytes, so the frame is well formed and only its
    // length disagrees with a two-register request.
    Bytes frame = {0x01, 0x03, 0xFA};
    frame.resize(3 + 250, 0x11);
    return UnitEmulator::WithCrc(frame);
}

class ModbusTest : public ::testing::Test {
protected:
    // Every TEST_F starts with an open port; a failed Open stops the test before its body.
    void SetUp() override { ASSERT_TRUE(modbus.Open(unit.PortName(), 57600)); }

    UnitEmulator unit{Type1Unit()};
    CModbus modbus;
};

TEST(ModbusCrcTest, StandardCheckValueAndByteOrder)
{
    const uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x4B37 is the well-known CRC-16/MODBUS check value of the ASCII digits 1 to 9; on the wire
    // the CRC goes low byte first.
    EXPECT_EQ(CModbus::Crc16(text, sizeof text), 0x4B37);
    const uint8_t request[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x0A};
    EXPECT_EQ(CModbus::Crc16(request, sizeof request), 0xCDC5);  // sent as C5 CD
}

TEST_F(ModbusTest, RequestsOfTheFiveFunctionsOnTheLine)
{
    uint16_t values[13] = {};
    const uint16_t multi[] = {0x0123};
    EXPECT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 3, values));
    EXPECT_TRUE(modbus.ReadInputRegisters(1, 0, 13, values));
    EXPECT_TRUE(modbus.WriteSingleRegister(1, 0x1000, 0x0800));
    EXPECT_TRUE(modbus.WriteSingleCoil(1, 0xF000, true));
    EXPECT_TRUE(modbus.WriteSingleCoil(1, 0x1000, false));
    EXPECT_TRUE(modbus.WriteMultipleRegisters(1, 0x1000, 1, multi));
    // Each frame is slave, function, then address high and low, then count or value, then the CRC
    // low byte first. Coil on is FF 00 and off is 00 00. Function 16 adds a byte count of 2 and
    // then the register data.
    const std::vector<Bytes> expected = {
        {0x01, 0x03, 0xF1, 0x00, 0x00, 0x03, 0x37, 0x37},
        {0x01, 0x04, 0x00, 0x00, 0x00, 0x0D, 0x31, 0xCF},
        {0x01, 0x06, 0x10, 0x00, 0x08, 0x00, 0x8A, 0xCA},
        {0x01, 0x05, 0xF0, 0x00, 0xFF, 0x00, 0xBF, 0x3A},
        {0x01, 0x05, 0x10, 0x00, 0x00, 0x00, 0xC9, 0x0A},
        {0x01, 0x10, 0x10, 0x00, 0x00, 0x01, 0x02, 0x01, 0x23, 0xF7, 0xD8},
    };
    EXPECT_EQ(unit.Requests(), expected);
    EXPECT_EQ(modbus.GetLastResult(), ModbusOk);
    // The emulator applies writes, so the function-16 write of 0x0123 replaced the earlier 0x0800
    // at 0x1000.
    EXPECT_EQ(unit.HoldingRegister(0x1000), 0x0123);
    EXPECT_TRUE(unit.Coil(0xF000));
}

TEST_F(ModbusTest, ReadCopiesRegistersHighByteFirst)
{
    // Data bytes 00 01 12 26 83 12 must become 0x0001, 0x1226 and 0x8312, each register built high
    // byte first.
    unit.ReplyWith({0x01, 0x03, 0x06, 0x00, 0x01, 0x12, 0x26, 0x83, 0x12, 0x19, 0x3B});
    uint16_t values[3] = {};
    ASSERT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 3, values));
    EXPECT_EQ(values[0], 0x0001);
    EXPECT_EQ(values[1], 0x1226);
    EXPECT_EQ(values[2], 0x8312);
}

TEST_F(ModbusTest, InputRegistersOfTheType1Sample)
{
    // The sample fills 13 input registers. The tick is at 0 and adc[2] at 3. The 32-bit counter[1]
    // is split, low word at 6 and high word at 7. The status is at 11.
    UnitEmulator::Type1Sample sample;
    sample.tick = 0x0102;
    sample.adc[2] = 0xBEEF;
    sample.counter[1] = 0x12345678;
    sample.status = 0x8000;
    unit.SetType1Sample(sample);
    uint16_t values[13] = {};
    ASSERT_TRUE(modbus.ReadInputRegisters(1, 0, 13, values));
    EXPECT_EQ(values[0], 0x0102);
    EXPECT_EQ(values[3], 0xBEEF);
    EXPECT_EQ(values[6], 0x5678);
    EXPECT_EQ(values[7], 0x1234);
    EXPECT_EQ(values[11], 0x8000);
}

// A failing reply is tried three times; the last result tells why.
TEST_F(ModbusTest, FailuresAfterThreeTries)
{
    struct Case {
        const char* name;
        Bytes reply;          // answered as it stands; empty: the fault below
        Fault fault;
        int function;         // 3 read two registers, 5 coil on
        int result;
    };
    // An exception for the same function passes its code through (2). Code 0, an exception for
    // another function, or a byte count or length that does not fit the request all count as a bad
    // reply. A bad CRC is reported before the exception form is looked at. A frame shifted by a
    // leading byte, or an overlong one, fails the CRC. Silence and a short frame time out.
    const Case cases[] = {
        {"exception", {0x01, 0x83, 0x02, 0xC0, 0xF1}, Fault::Silence, 3, 2},
        {"exception code 0", {0x01, 0x83, 0x00, 0x41, 0x30}, Fault::Silence, 3, ModbusBadReply},
        {"exception of another function", {0x01, 0x84, 0x02, 0xC2, 0xC1}, Fault::Silence, 3, ModbusBadReply},
        {"byte count 2 for two registers", {0x01, 0x03, 0x02, 0x00, 0x01, 0x12, 0x26, 0xAE, 0x89}, Fault::Silence, 3,
         ModbusBadReply},
        {"coil echo with off", {0x01, 0x05, 0xF0, 0x00, 0x00, 0x00, 0xFE, 0xCA}, Fault::Silence, 5, ModbusBadReply},
        {"exception with bad CRC", {0x01, 0x83, 0x02, 0xC0, 0xF0}, Fault::Silence, 3, ModbusCrcError},
        {"other length", {0x01, 0x03, 0x04, 0x00, 0x01, 0x12}, Fault::Silence, 3, ModbusBadReply},
        {"byte count beyond the buffer", {0x01, 0x03, 0xFF, 0x00, 0x01, 0x12, 0x26, 0xC3, 0x5D}, Fault::Silence, 3,
         ModbusBadReply},
        {"garbage before the frame", {0x00, 0x01, 0x03, 0x04, 0x00, 0x01, 0x12, 0x26, 0x26, 0x89}, Fault::Silence, 3,
         ModbusCrcError},
        {"250 data bytes for two registers", LongReply(), Fault::Silence, 3, ModbusCrcError},
        {"silence", {}, Fault::Silence, 3, ModbusTimeout},
        {"short frame", {}, Fault::ShortFrame, 3, ModbusTimeout},
        {"wrong slave", {}, Fault::WrongSlave, 3, ModbusBadReply},
        {"wrong CRC", {}, Fault::BadCrc, 3, ModbusCrcError},
        {"wrong CRC on a coil", {}, Fault::BadCrc, 5, ModbusCrcError},
    };
    for (const auto& c : cases) {
        unit.ClearRequests();
        // A count of -1 applies the reply or fault to every try, so all three tries fail alike.
        if (c.reply.empty())
            unit.InjectFault(c.fault, -1);
        else
            unit.ReplyWith(c.reply, -1);
        uint16_t values[2] = {0xAAAA, 0xAAAA};
        const bool ok = c.function == 3 ? modbus.ReadHoldingRegisters(1, 0xF100, 2, values)
                                        : modbus.WriteSingleCoil(1, 0xF000, true);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(modbus.GetLastResult(), c.result) << c.name;
        // Three requests confirm the retries; the untouched 0xAAAA shows a failed read never
        // writes the output buffer.
        EXPECT_EQ(unit.Requests().size(), 3u) << c.name;
        EXPECT_EQ(values[0], 0xAAAA) << c.name;
        // Without this, one case's fault would carry into the next.
        unit.ClearFaults();
    }
}

// Bytes that trail a good reply are dropped before the next request goes out.
TEST_F(ModbusTest, BytesAfterAReplyDoNotSpoilTheNextOne)
{
    // The read consumes the 9-byte reply. The 20 trailing 0x55 bytes must then be discarded, so
    // the next read gets the emulator's own answer (0x8312 in register 2) from a single request.
    Bytes reply = {0x01, 0x03, 0x04, 0x00, 0x01, 0x12, 0x26, 0x26, 0x89};
    reply.insert(reply.end(), 20, 0x55);
    unit.ReplyWith(reply);
    uint16_t values[3] = {};
    ASSERT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 2, values));
    EXPECT_EQ(values[0], 0x0001);
    EXPECT_EQ(values[1], 0x1226);
    ASSERT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 3, values));
    EXPECT_EQ(values[2], 0x8312);
    EXPECT_EQ(unit.Requests().size(), 2u);
}

TEST_F(ModbusTest, UnitExceptionsPassThroughWithTheirText)
{
    uint16_t values[2] = {};
    // The emulator answers a read at 0x2000 with exception 2, which GetLastResult keeps as the
    // result.
    EXPECT_FALSE(modbus.ReadHoldingRegisters(1, 0x2000, 2, values));
    EXPECT_EQ(modbus.GetLastResult(), 2);
    EXPECT_EQ(CModbus::ErrorText(modbus.GetLastResult()), "Modbus Illegal Data Address");
    // The configuration word is written only while the write enable is on.
    EXPECT_FALSE(modbus.WriteSingleRegister(1, 0xF001, 2));
    EXPECT_EQ(modbus.GetLastResult(), 17);
    // An injected exception with the code 0x42 passes through unchanged; a code without a text
    // gets the unknown-error text.
    unit.InjectFault(Fault::Exception, -1, 0x42);
    EXPECT_FALSE(modbus.WriteSingleCoil(1, 0, true));
    EXPECT_EQ(modbus.GetLastResult(), 0x42);
    EXPECT_EQ(CModbus::ErrorText(0x42), "Неизвестная ошибка");
}

TEST_F(ModbusTest, ANextTrySucceedsAfterAFailure)
{
    // One silent try and then one bad-CRC try leave the third to succeed: the call returns true
    // with three requests on the line.
    unit.InjectFault(Fault::Silence, 1);
    unit.InjectFault(Fault::BadCrc, 1);
    uint16_t values[3] = {};
    EXPECT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 3, values));
    EXPECT_EQ(modbus.GetLastResult(), ModbusOk);
    EXPECT_EQ(values[1], 0x1226);
    EXPECT_EQ(unit.Requests().size(), 3u);
}

TEST_F(ModbusTest, CountsBeyondTheBufferAreRefusedUnsent)
{
    // 126 registers would need 5 + 252 = 257 reply bytes, and 124 written registers 9 + 248 = 257
    // request bytes, past the 256-byte Modbus RTU frame. A count of 0 is refused too, and none of
    // these is sent.
    uint16_t values[126] = {};
    EXPECT_FALSE(modbus.ReadHoldingRegisters(1, 0, 126, values));
    EXPECT_EQ(modbus.GetLastResult(), ModbusBadReply);
    EXPECT_FALSE(modbus.WriteMultipleRegisters(1, 0x1000, 124, values));
    EXPECT_FALSE(modbus.ReadInputRegisters(1, 0, 0, values));
    EXPECT_TRUE(unit.Requests().empty());
}

TEST_F(ModbusTest, ClosedPortAndPortErrors)
{
    // After Close the last result reads as port not open, and requests fail with that code.
    modbus.Close();
    EXPECT_FALSE(modbus.IsOpen());
    EXPECT_EQ(modbus.GetLastResult(), ModbusPortNotOpen);
    uint16_t value = 0;
    EXPECT_FALSE(modbus.ReadHoldingRegisters(1, 0xF100, 1, &value));
    EXPECT_EQ(modbus.GetLastResult(), ModbusPortNotOpen);
    // A missing device, a name that maps to no path and an unsupported baud all fail to open, and
    // the port stays closed.
    EXPECT_FALSE(modbus.Open("/dev/kestrovale-no-such-port", 57600));
    EXPECT_EQ(modbus.GetLastResult(), ModbusPortNotOpen);
    EXPECT_FALSE(modbus.Open("LPT1", 57600));
    EXPECT_FALSE(modbus.Open(unit.PortName(), 12345));
    EXPECT_FALSE(modbus.IsOpen());
}

TEST(ModbusLinkLostTest, APortWhoseLineWentAwayIsAPortError)
{
    CModbus modbus;
    {
        // The emulator is destroyed at the end of this block, so CModbus keeps an open port whose
        // line is gone.
        UnitEmulator unit{Type1Unit()};
        ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
    }
    uint16_t value = 0;
    // The next request fails with a port error rather than a timeout.
    EXPECT_FALSE(modbus.ReadHoldingRegisters(1, 0xF100, 1, &value));
    EXPECT_EQ(modbus.GetLastResult(), ModbusPortError);
}

TEST(ModbusTimeoutTest, ReadTimeOutGrowsWithTheReplyAtTheBaud)
{
    UnitEmulator unit{Type1Unit()};
    CModbus modbus;
    ASSERT_TRUE(modbus.Open(unit.PortName(), 19200));
    // 173-byte ring reply: 99.1 ms on the line at 19200 Bd; the 8-byte request 4.6 ms.
    EXPECT_EQ(modbus.ReadTimeoutFor(8, 173), 100u + 5u + 100u);
    ASSERT_TRUE(modbus.Open(unit.PortName(), 115200));
    // At 115200 each byte takes 11 bits, so 8 bytes take 0.76 ms and 11 bytes 1.05 ms. Rounded up,
    // these give 1 and 2 ms on top of the 100 ms base.
    EXPECT_EQ(modbus.ReadTimeoutFor(8, 11), 100u + 1u + 2u);
}

TEST(ModbusSimulationTest, WithoutPortEveryCallSucceedsAndLeavesData)
{
    CModbus modbus;
    ProjectConfig config;
    // With DebugNoPortOn even a missing port opens, every call returns true and the caller's
    // buffer keeps its values; Close still resets the result to port not open.
    config.DebugNoPortOn = true;
    modbus.SetProjectConfig(config);
    EXPECT_TRUE(modbus.Open("/dev/kestrovale-no-such-port", 57600));
    EXPECT_TRUE(modbus.IsOpen());
    EXPECT_EQ(modbus.GetLastResult(), ModbusOk);
    uint16_t values[2] = {7, 8};
    EXPECT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 2, values));
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 8);
    EXPECT_TRUE(modbus.WriteSingleCoil(1, 0, true));
    modbus.Close();
    EXPECT_FALSE(modbus.IsOpen());
    EXPECT_EQ(modbus.GetLastResult(), ModbusPortNotOpen);
}

TEST(ModbusSimulationTest, WithPortRequestsGoOutAndRepliesAreIgnored)
{
    UnitEmulator unit{Type1Unit()};
    unit.InjectFault(Fault::Silence, -1);
    CModbus modbus;
    ProjectConfig config;
    // With DebugWithPortOn the request goes out once on the real line, and the call reports
    // success although the silent unit never replies; the value is left as it was.
    config.DebugWithPortOn = true;
    modbus.SetProjectConfig(config);
    ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
    uint16_t value = 5;
    EXPECT_TRUE(modbus.ReadHoldingRegisters(1, 0xF100, 1, &value));
    EXPECT_EQ(modbus.GetLastResult(), ModbusOk);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(unit.Requests().size(), 1u);
}

TEST(ModbusTextTest, ResultTexts)
{
    // Codes 1-6, 16 and 17 have unit-exception texts, 256-260 the link's own results, and 0 an
    // empty text. Other codes such as 7 and 511 fall back to the unknown-error text.
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, "Modbus Illegal Function"},
        {2, "Modbus Illegal Data Address"},
        {3, "Modbus Illegal Data Value"},
        {4, "Modbus Slave Device Failure"},
        {5, "Modbus Acknowledge"},
        {6, "Modbus Slave Device Busy"},
        {16, "Modbus User Data Incorrect"},
        {17, "Modbus EEPROM Access Disabled"},
        {256, "Таймаут при чтении ответа"},
        {257, "Ошибка CRC"},
        {258, "Неверное значение данных в ответе"},
        {259, "Ошибка доступа к COM-порту"},
        {260, "COM-порт не открыт"},
        {511, "Неизвестная ошибка"},
        {7, "Неизвестная ошибка"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(CModbus::ErrorText(code), text) << code;
}

TEST(ModbusPathTest, PortNamesToDevicePaths)
{
    // COMn maps to /dev/ttyS(n-1) in any letter case, and absolute paths pass unchanged. COM
    // without a number, COM0, a non-numeric suffix, other names and relative paths give an empty
    // path.
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"}, {"COM3", "/dev/ttyS2"}, {"com12", "/dev/ttyS11"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/serial/by-id/usb-x", "/dev/serial/by-id/usb-x"},
        {"COM", ""}, {"LPT1", ""}, {"COM0", ""}, {"COMx", ""}, {"ttyUSB0", ""}, {"", ""},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(CModbus::GetDevicePath(name), path) << name;
}

}
