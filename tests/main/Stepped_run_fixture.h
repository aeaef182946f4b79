#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "platform/Tick.h"
#include "support/Dat_file_samples.h"
#include "support/Scripted_message_boxes.h"
#include "work/Work_thread.h"

// The window's logic against the simulated unit replaying a recorded tension curve, in a program
// folder with one user test type ("Растяжение", suffix "р", a round specimen 5 mm across, number 1
// of series 1, its calculation settings), a 10 kN force sensor, a displacement encoder, no strain
// measurement, an analog drive and the end condition "50 % below the maximum".
// The work thread does not run on its own: each step runs one of its cycles on a manual clock
// (50 ms each), and every fourth step the window's 200 ms timer, so a whole test runs in a moment
// and always alike.
class SteppedRunTest : public MainFormTest {
protected:
    SteppedRunTest()
    {
        SetTickSource(&clock);
        WriteRecordedTest(dir.File("recorded.dat"), TensionCurve());
        WriteDebugIni("[Отладка]\r\nОтладка. COM-порт не используется=1\r\nИспользовать rez-файл для отладки=1\r\n"
                      "rez-файл для отладки=" +
                      dir.File("recorded.dat") +
                      "\r\n[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nSerialNumReg=1\r\nModelReg=19\r\n");
    }
    ~SteppedRunTest() override
    {
        form.reset();
        SetTickSource(nullptr);
    }

    // Force 100 N per mm up to 1000 N at 10 mm, then down by 400 N per mm; deformation a twentieth
    // of the displacement.
    static std::vector<TestPoint_2> TensionCurve()
    {
        std::vector<TestPoint_2> points;
        for (uint32_t i = 0; i <= 140; ++i) {
            const float x = 0.1f * static_cast<float>(i);
            const float force = x <= 10 ? 100 * x : 1000 - 400 * (x - 10);
            points.push_back({i, force > 0 ? force : 0, x, 0.05f * x});
        }
        return points;
    }

    // The configuration with the given lines added to its Options section.
    static std::string Config(const std::string& options = "")
    {
        return "[Options]\r\nSpeed=10\r\nDriveType=0\r\nWorkSpeed=60\r\nBeforeSpeed=60\r\nBeforePower=0\r\n"
               "BackPowerSpeed=10\r\nBackPowerLim=0\r\nZone=1\r\nSavePeriod=200\r\nChartView=0\r\nForceSensor=0\r\n"
               "ForceSensorCount=1\r\n" +
               options +
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
               "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n"
               "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n[StrainParams]\r\nStrainMeasMode=0\r\n"
               "[Speed]\r\nCount=4\r\nS0=1\r\nS1=10\r\nS2=60\r\nS3=100\r\n"
               "[SpeedRange]\r\nCurrRange=R\r\nCount=1\r\nName0=R\r\nRangeK0=1\r\nSpeedK0=1\r\nUseOwnSpeedList0=0\r\n"
               "[SpeedChar]\r\nDriveType=0\r\nNullSpeedCode=2048\r\nCount=3\r\nCode0=-2047\r\nSpeed0=-100\r\n"
               "Code1=0\r\nSpeed1=0\r\nCode2=2047\r\nSpeed2=100\r\n"
               "[UserTestTypeList]\r\nCurrIndex=0\r\nCount=1\r\n0=Растяжение\r\n"
               "[UserTestType Растяжение]\r\nUserTestType=0\r\nDatFileNameSuffix=р\r\n"
               "[TestEndConditionsParams]\r\nRecessFromMaxF=50\r\nRecessFromMaxFTime=100\r\n"
               "[DescrParams]\r\nSpecimenNum=1\r\nSeriesNum=1\r\n"
               "[SpecimenParams Растяжение]\r\nSpecimenShape=1\r\nL0=50\r\nWLen=100\r\nRoundShapeDiameter=5\r\n"
               "[CalcParams Растяжение]\r\nElongDet=0\r\nBreakWorkDet=0\r\nSkoToMax=1\r\nTangentDec=10\r\n"
               "IntervalWidth=20\r\nIntervalNum=100\r\n";
    }

    // One cycle of the work thread; every fourth also the window's timer.
    void Step()
    {
        Form().Worker->RunCycle();
        if (++steps % 4 == 0)
            Form().Timer1Timer();
    }
    bool StepUntil(const std::function<bool()>& condition, int limit = 20000)
    {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (condition())
                return true;
        }
        return false;
    }
    // Creates the window with its thread prepared, and waits until the unit has calibrated.
    void Connect(const std::string& options = "")
    {
        WriteConfig(Config(options));
        Form().StartWorkerThread = false;
        Form().FormCreate();
        ASSERT_TRUE(StepUntil([&] { return Form().AreValuesValid() && view.Text("pnForce") == "0 Н"; }));
    }
    // Start, then steps until the window closed the test and the work thread took the stop.
    void RunTest()
    {
        Form().btStartClick();
        ASSERT_EQ(Form().TestData.RunState, 1u);
        ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
        ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; }));
    }

    ManualTickSource clock{1000};
    ScriptedMessageBoxes boxes;
    int steps = 0;
};
