/*
 * Tests how the main window drives the simulator panel interface. F12 opens the panel over the
 * window's own simulator, test configuration and unit parameters, but only in debug mode. While
 * the panel is shown, calibration messages and the unit's register and coil writes ask it to
 * refresh. RecordingPanel stands in for the panel and logs each request in order, and the fixture
 * plugs it into SimulatorPanel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "link/Main_thread_msg.h"
#include "main/Hot_key.h"
#include "main/Simulator_panel.h"
#include "work/Debug_msg_write_single_coil.h"
#include "work/Debug_msg_write_single_register.h"

namespace {

// The panel as the main window sees it: what it was asked, in order.
class RecordingPanel : public ISimulatorPanel {
public:
    void Open(CorvelDebug& sim, TestConfig& config, const CorvelParams& unit) override
    {
        Calls.push_back("open");
        Sim = &sim;
        Config = &config;
        // The unit parameters are copied, so the test can check the ident code and model after
        // Open returns.
        Unit = unit;
        Shown = true;
    }
    bool IsShown() const override { return Shown; }
    void Refresh() override { Calls.push_back("refresh"); }
    void RefreshPeriodic() override { Calls.push_back("periodic"); }

    std::vector<std::string> Calls;
    CorvelDebug* Sim = nullptr;
    TestConfig* Config = nullptr;
    CorvelParams Unit;
    // The tests set this directly to switch the shown state without opening the panel.
    bool Shown = false;
};

}  // namespace

class SimulatorPanelTest : public MainFormTest {
protected:
    SimulatorPanelTest() { Form().SimulatorPanel = &panel; }

    RecordingPanel panel;
};

TEST_F(SimulatorPanelTest, F12OpensThePanelOverTheWindowsSimulatorOnlyInDebugMode)
{
    Form().Corvel.Set(UnitTypeCorvelShd, 16, 5);
    // Without debug mode and with none of the four flags set, F12 is not handled.
    EXPECT_FALSE(Form().HandleHotKey(HotKeyF12, false, false, false, false));
    EXPECT_TRUE(panel.Calls.empty());
    Form().ServiceSwitches.DebugWithPortOn = true;
    EXPECT_FALSE(Form().HandleHotKey(HotKeyF12, true, false, false, false));  // held down
    EXPECT_FALSE(Form().HandleHotKey(HotKeyF12, false, false, true, false));  // released
    EXPECT_TRUE(panel.Calls.empty());
    // Only with the last flag set does F12 open the panel; the calls with either of the other two
    // flags set did nothing.
    EXPECT_TRUE(Form().HandleHotKey(HotKeyF12, false, false, false, true));
    EXPECT_EQ(panel.Calls, std::vector<std::string>{"open"});
    EXPECT_EQ(panel.Sim, &Form().Simulator);
    EXPECT_EQ(panel.Config, &Form().TestConfig);
    // The ident code and model are the values given to Corvel.Set above.
    EXPECT_EQ(panel.Unit.GetIdentCode(), UnitTypeCorvelShd);
    EXPECT_EQ(panel.Unit.GetModel(), 16);
}

TEST_F(SimulatorPanelTest, TheShownPanelFollowsCalibrationAndTheUnitsWrites)
{
    struct Case {
        const char* name;
        std::function<void(TFMainKestrovaleMorvane&)> message;
        std::vector<std::string> calls;
    };
    // Each case sends one message and lists the panel calls it must cause. Register 0x1000 and
    // coils 0x1000 and 2 of slave 1 ask for a periodic refresh, while register 0x1003 and coil 5
    // of slave 1 ask for none. Writes to other slaves ask for one whatever the address, and
    // calibration start and end ask for a full refresh.
    const Case cases[] = {
        {"calibration", [](auto& f) { f.OnMainThreadMsg(MainThreadMsg(MainThreadMsgCalibrationStarted)); },
         {"refresh"}},
        {"calibrated", [](auto& f) { f.OnMainThreadMsg(MainThreadMsg(MainThreadMsgCalibrationFinished)); },
         {"refresh"}},
        {"speed code", [](auto& f) { f.OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(1, 0x1000, 2100)); },
         {"periodic"}},
        {"other register", [](auto& f) { f.OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(1, 0x1003, 1)); },
         {}},
        {"other slave", [](auto& f) { f.OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(2, 0x1003, 1)); },
         {"periodic"}},
        {"run coil", [](auto& f) { f.OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 0x1000, 1)); },
         {"periodic"}},
        {"output coil", [](auto& f) { f.OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 2, 1)); }, {"periodic"}},
        {"other coil", [](auto& f) { f.OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 5, 1)); }, {}},
        {"coil of another slave", [](auto& f) { f.OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(3, 5, 1)); },
         {"periodic"}},
        {"sample", [](auto& f) { f.UpdateSimulatorSample(TestPoint()); }, {"periodic"}},
    };
    // Every case runs under all four debug and shown combinations; only DebugNoPortOn with the
    // panel shown lets any call through.
    for (const bool debug : {false, true}) {
        for (const bool shown : {false, true}) {
            for (const Case& c : cases) {
                Form().ServiceSwitches.DebugNoPortOn = debug;
                panel.Shown = shown;
                panel.Calls.clear();
                c.message(Form());
                EXPECT_EQ(panel.Calls, debug && shown ? c.calls : std::vector<std::string>())
                    << c.name << " debug " << debug << " shown " << shown;
            }
        }
    }
    // The written speed code and coil reach the simulator before the refresh.
    EXPECT_EQ(Form().Simulator.DacCode, 2100);
    EXPECT_TRUE(Form().Simulator.DriveRun);
    EXPECT_TRUE(Form().Simulator.OutputFast);
}
