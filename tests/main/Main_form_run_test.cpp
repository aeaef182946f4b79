#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Main_form_fixture.h"
#include "foundation/Num_converter.h"
#include "support/Type1_feeder.h"
#include "support/Unit_emulator.h"

// The window's logic with its work thread against the simulated unit and the unit emulator: the
// test drives the timer as the window does and waits, with generous limits, for what it shows.
namespace {

const char* const ForceAndEncoder = "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
                                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\n"
                                    "OverloadPlus=10000\r\nOverloadMinus=-10000\r\nCount=2\r\n"
                                    "C0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n"
                                    "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n";

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The number a text starts with (a display shows its unit after a blank).
double Number(const std::string& text)
{
    long double value = 0;
    return CNumConverter().TextToFloat(text.substr(0, text.find(' ')), value) ? static_cast<double>(value) : -1e9;
}

}

class RunTest : public MainFormTest {
protected:
    ~RunTest() override
    {
        if (form)
            form->FormDestroy();
    }

    // Runs the 200 ms timer (faster) until the condition holds or 20 s have passed.
    bool TickUntil(const std::function<bool()>& condition)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            Form().Timer1Timer();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

TEST_F(RunTest, TheSimulatedUnitCalibratesAndItsCrossheadMovesOnTheJog)
{
    WriteDebugIni("[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
                  "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n");
    WriteConfig(std::string(AnalogDriveConfig()) + ForceAndEncoder);
    Form().FormCreate();
    ASSERT_TRUE(TickUntil([&] { return Contains(view.DiagLines, "Калибровка завершена"); }));
    EXPECT_TRUE(Contains(view.DiagLines, "Связь установлена"));
    // The service mode looks for a recorded test to replay; this folder has none.
    EXPECT_TRUE(Contains(view.DiagLines, "ОТЛАДКА: Ошибка инициализации образца"));
    EXPECT_TRUE(Contains(view.DiagLines, "Калибровка"));
    // No saturated code before the calibration: the simulated unit calibrates from its first sample.
    EXPECT_FALSE(Contains(view.DiagLines, "Перегрузка датчика силы"));
    ASSERT_TRUE(TickUntil([&] { return view.Text("pnForce") == "0 Н"; }));
    EXPECT_EQ(view.Text("pnElong"), "0,000 мм");

    Form().sbUpClick();
    ASSERT_TRUE(Form().Traverse.IsMovingUp());
    ASSERT_TRUE(TickUntil([&] { return Number(Form().DisplacementText) >= 0.05; }));
    EXPECT_TRUE(Contains(view.DiagLines, "Вверх 10,0 мм/мин"));
    ASSERT_TRUE(TickUntil([&] {
        const double speed = Number(view.Text("lbSpeedMeasure"));
        return speed > 9 && speed < 11;
    }));

    Form().sbStopClick();
    ASSERT_TRUE(TickUntil([&] { return view.Text("lbSpeedMeasure") == "0,0 мм/мин"; }));
    const std::string stopped = view.Text("pnElong");
    for (int i = 0; i < 5; ++i)
        Form().Timer1Timer();
    EXPECT_EQ(view.Text("pnElong"), stopped);
}

TEST_F(RunTest, ClosingWhileTheCrossheadJogsStopsItBeforeTheWorkThreadEnds)
{
    UnitEmulator unit{UnitEmulator::Identity()};
    Type1Feeder feeder(unit);
    WriteConfig(std::string(AnalogDriveConfig()) + ForceAndEncoder + "[COM-порт]\r\nCOM-порт=" + unit.PortName() +
                "\r\n");
    Form().FormCreate();
    ASSERT_TRUE(TickUntil([&] { return Form().AreValuesValid() && Form().IdentRead; }));

    Form().sbUpClick();
    ASSERT_TRUE(Form().Traverse.IsMovingUp());
    // Up at 10 mm/min on a characteristic of 100 mm/min per 2047 codes above the zero code 2048.
    ASSERT_TRUE(TickUntil([&] { return unit.Coil(0x1000) && unit.HoldingRegister(0x1000) == 2048 + 205; }));

    bool canClose = false;
    Form().FormCloseQuery(canClose);
    ASSERT_TRUE(canClose);
    Form().FormDestroy();
    EXPECT_EQ(unit.HoldingRegister(0x1000), 2048);
    EXPECT_FALSE(unit.Coil(0x1000));
    // The configuration was saved on the way out.
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("COM-порт", "COM-порт", ""), unit.PortName());
}
