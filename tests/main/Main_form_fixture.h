#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "support/Temp_dir.h"
#include "Recording_main_view.h"

// The main window's logic in a program folder of its own, with a recording view.
class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() { SetProgramFolder(dir.Path().string()); }
    ~MainFormTest() override
    {
        form.reset();
        SetProgramFolder("");
    }

    // The configuration file is named after the program.
    std::string ConfigPath() const { return dir.File(ProgramName() + ".ini"); }
    void WriteConfig(const std::string& text) const { std::ofstream(ConfigPath(), std::ios::binary) << text; }
    void WriteDebugIni(const std::string& text) const
    {
        std::ofstream(dir.File("debug.ini"), std::ios::binary) << text;
    }
    std::string ReadConfigFile() const
    {
        std::ifstream in(ConfigPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The logic, built on first use (after the test wrote its files).
    TFMainKestrovaleMorvane& Form()
    {
        if (!form)
            form = std::make_unique<TFMainKestrovaleMorvane>(view);
        return *form;
    }

    // A type-1 unit with firmware 38 that answers, not calibrating, without faults.
    void LinkUp()
    {
        Form().LinkOk = true;
        Form().Corvel.Set(1, 19, 38);
        Form().TestData.LastSample.Clear();
    }

    TempDir dir;
    RecordingMainView view;
    std::unique_ptr<TFMainKestrovaleMorvane> form;
};

// Adds the sensor under that name to the list and makes it the current one.
template <class List, class Sensor>
void InsertCurrent(List& list, Sensor sensor, const std::string& name)
{
    sensor.Name = name;
    list.Insert(sensor);
    list.SelectByName(name);
}

// An analog drive the shadow crosshead can run: speeds 1..100 mm/min in one range, a linear
// characteristic, the manual speed 10 mm/min.
inline const char* AnalogDriveConfig()
{
    return "[Options]\r\nSpeed=10\r\nDriveType=0\r\n"
           "[Speed]\r\nCount=4\r\nS0=1\r\nS1=10\r\nS2=50\r\nS3=100\r\n"
           "[SpeedRange]\r\nCurrRange=R\r\nCount=1\r\nName0=R\r\nRangeK0=1\r\nSpeedK0=1\r\nUseOwnSpeedList0=0\r\n"
           "[SpeedChar]\r\nDriveType=0\r\nNullSpeedCode=2048\r\nCount=3\r\nCode0=-2047\r\nSpeed0=-100\r\n"
           "Code1=0\r\nSpeed1=0\r\nCode2=2047\r\nSpeed2=100\r\n";
}
