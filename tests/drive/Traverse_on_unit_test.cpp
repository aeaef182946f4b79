/*
 * Runs a Traverse over a real CModbus serial link to a UnitEmulator, whose holding registers,
 * coils and recorded request frames show what actually reached the unit. ModbusTraverseContext
 * forwards each register and coil write to the link and reports the link's last result as the
 * error. The fixture installs a ManualTickSource first, so the stop delay runs on ticks the test
 * advances. Speed codes are 2048 plus or minus round(2047 * percent / 100): up for direction 1,
 * down for direction 2.
 */
#include "drive/Traverse.h"

#include "link/Corvel_params.h"
#include "link/Modbus.h"
#include "drive/Speed_char.h"
#include "drive/Speed_list.h"
#include "drive/Speed_range.h"
#include "platform/Tick.h"
#include "support/Unit_emulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes of the drive go over the serial line to the emulated unit, as the work thread's context does.
class ModbusTraverseContext : public ITraverseContext {
public:
    explicit ModbusTraverseContext(CModbus& link) : modbus(link)
    {
        // A default characteristic and factors of 1 give the codes the tests expect.
        speedChar.SetDefaultPoints();
        range.RangeK = 1;
        range.SpeedK = 1;
    }

    void NotifyWriteSpeed(const SpeedWriteResult& result) override { notices.push_back(result); }
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override
    {
        const bool ok = modbus.WriteSingleRegister(slave, address, value);
        // The error is read from the link right after the call, so it describes this write; a null
        // pointer skips the report.
        if (error)
            *error = modbus.GetLastResult();
        return ok;
    }
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override
    {
        const bool ok = modbus.WriteSingleCoil(slave, address, value != 0);
        if (error)
            *error = modbus.GetLastResult();
        return ok;
    }
    const SpeedList* GetSpeedList() override { return &speeds; }
    const SpeedChar* GetSpeedChar() override { return &speedChar; }
    const SpeedRange* GetSpeedRange() override { return &range; }
    const CorvelParams* GetDeviceInfo() override { return &device; }

    CModbus& modbus;
    SpeedList speeds;
    SpeedChar speedChar;
    SpeedRange range;
    CorvelParams device;
    std::vector<SpeedWriteResult> notices;
};

UnitEmulator::Identity UnitOfType(uint16_t type)
{
    UnitEmulator::Identity id;
    id.identCode = type;
    id.model = type == 4 ? 17 : 19;
    return id;
}

class TraverseOnUnitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTickSource(&ticks);
        // Opening the link must succeed before any write can reach the emulated unit.
        ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
        context.device.Set(1, 19, 0x26);
        traverse.SetContext(&context);
        traverse.SetDriveType(0);
        traverse.SetStopDelay(1);
        // The first Poll flushes the writes made while the drive was set up. Clearing the requests
        // afterwards leaves only the test's own frames recorded.
        ASSERT_TRUE(traverse.Poll());
        unit.ClearRequests();
    }
    // The tick source is a fixture member, so it is detached before that member is destroyed.
    void TearDown() override { SetTickSource(nullptr); }

    ManualTickSource ticks{1000};
    UnitEmulator unit{UnitOfType(1)};
    CModbus modbus;
    ModbusTraverseContext context{modbus};
    Traverse traverse;
};

TEST_F(TraverseOnUnitTest, MoveAndStopReachTheUnitInOrder)
{
    ASSERT_TRUE(traverse.GetDrive().SetSpeed(50, 1));
    EXPECT_TRUE(traverse.Poll());
    // 50 % up gives 2048 + 1024 = 3072. The frames show the register written before the coil.
    EXPECT_EQ(unit.HoldingRegister(0x1000), 3072);
    EXPECT_TRUE(unit.Coil(0x1000));
    EXPECT_EQ(unit.Requests(), (std::vector<Bytes>{UnitEmulator::WithCrc({0x01, 0x06, 0x10, 0x00, 0x0C, 0x00}),
                                                   UnitEmulator::WithCrc({0x01, 0x05, 0x10, 0x00, 0xFF, 0x00})}));

    unit.ClearRequests();
    traverse.Stop();
    EXPECT_TRUE(traverse.Poll());
    EXPECT_EQ(unit.HoldingRegister(0x1000), 2048);
    EXPECT_TRUE(unit.Coil(0x1000));  // the drive brakes on the zero code before it is switched off
    // With a stop delay of 1, the coil is still on 500 ticks after the stop and is off once 1100
    // ticks have passed.
    ticks.Advance(500);
    EXPECT_TRUE(traverse.Poll());
    EXPECT_TRUE(unit.Coil(0x1000));
    ticks.Advance(600);
    EXPECT_TRUE(traverse.Poll());
    EXPECT_FALSE(unit.Coil(0x1000));
    EXPECT_EQ(unit.Requests(), (std::vector<Bytes>{UnitEmulator::WithCrc({0x01, 0x06, 0x10, 0x00, 0x08, 0x00}),
                                                   UnitEmulator::WithCrc({0x01, 0x05, 0x10, 0x00, 0x00, 0x00})}));
}

TEST_F(TraverseOnUnitTest, SilentUnitLeavesTheWritePendingUntilItAnswers)
{
    // The unit stays silent, so the first Poll's write times out.
    unit.InjectFault(UnitEmulator::Fault::Silence, 3);
    ASSERT_TRUE(traverse.GetDrive().SetSpeed(50, 2));
    context.notices.clear();
    // The failed write is reported once through NotifyWriteSpeed with ModbusTimeout, and the coil
    // stays off.
    EXPECT_FALSE(traverse.Poll());
    ASSERT_EQ(context.notices.size(), 1u);
    EXPECT_FALSE(context.notices[0].Ok);
    EXPECT_EQ(context.notices[0].Error, ModbusTimeout);
    EXPECT_FALSE(unit.Coil(0x1000));

    // The write stays pending, so the next Poll sends it again once the unit answers: 50 % down
    // gives 2048 - 1024 = 1024.
    EXPECT_TRUE(traverse.Poll());
    EXPECT_EQ(unit.HoldingRegister(0x1000), 1024);
    EXPECT_TRUE(unit.Coil(0x1000));
    EXPECT_TRUE(context.notices.back().Ok);
}

TEST(TraverseOnStepperUnitTest, SpeedCodeGoesToTheStepperUnitsRegister)
{
    UnitEmulator unit{UnitOfType(4)};
    CModbus modbus;
    ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
    ModbusTraverseContext context{modbus};
    context.device.Set(4, 17, 0x26);
    Traverse traverse;
    traverse.SetContext(&context);
    traverse.SetDriveType(0);
    // ClearPending drops the writes of setup without sending them, so the first Poll sends only
    // the move.
    traverse.ClearPending();
    ASSERT_TRUE(traverse.GetDrive().SetSpeed(50, 1));
    EXPECT_TRUE(traverse.Poll());
    // On the unit of type 4, the speed code goes to 0x1001 while the run coil stays at 0x1000.
    EXPECT_EQ(unit.HoldingRegister(0x1001), 3072);
    EXPECT_TRUE(unit.Coil(0x1000));
}

} // namespace
