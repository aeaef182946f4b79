#pragma once
#include <string>

#include "foundation/Test_point_2.h"

class IniFile;
class UserTestTypeList;

// The main test options (section "Options" of the main INI file), the test and return settings
// kept per user test type, and the run-time members the main window fills before it hands the
// record to the work thread. A plain value: copying copies everything.
class TestConfig {
public:
    // A number as the operator typed it, and the value parsed from it; Valid only when the
    // value came from the text.
    struct FloatText {
        std::string Text;
        long double Value = 0;
        bool Valid = false;
    };
    struct IntText {
        std::string Text;
        int Value = 0;
    };

    std::string RezSubDir;
    std::string TemplateSubDir;
    std::string TemplateWithPictureSubDir;
    std::string MainFormName;
    std::string HelpDoc;
    std::string HelpPdf;
    bool ShowAboutFormOnStart = false;
    bool ReportWithPicture = false;
    bool SeriesReportWithPicture = false;
    int TestType = -1;
    int DriveType = -1;
    std::string Speed;              // manual (jog) speed, mm/min
    FloatText WorkSpeed;            // mm/min
    FloatText GrDist;               // clamp length, mm
    int SavePeriod = 100;           // record period, ms
    int DeviceCountPeriod = 100;    // update period of the control unit, ms
    bool Reversor = false;
    int Zone = -1;                  // 0 upper, 1 lower, -1 none
    FloatText BeforeSpeed;          // preload speed, mm/min
    FloatText BeforePower;          // preload force, N
    int BeforeStop = 0;             // 1: pause when the preload force is reached
    int ChartView = -1;
    FloatText BackPowerSpeed;       // unloading speed of the return, mm/min
    FloatText BackPowerLim;         // unloading limit, %
    int AutoReturn = 0;
    long double ReturnTarget = 0;   // run-time: target of the return or positioning, mm
    bool IsReturn = false;          // run-time: a return after a test, not a positioning
    FloatText NullSpeedTimeForStop{std::string(), 1, true};  // s
    IntText StopTimeCycle{std::string(), 1000};        // ms
    bool CloseQuery = false;
    bool IsContinuation = false;    // run-time: the test continues a recorded one
    TestPoint_2 ContinuationPoint;  // run-time: last point of the continued test
    bool WriteIdenticalTp = false;
    bool GroupByProdDate = false;
    bool GroupByTestTypeAndSeries = false;
    bool ShowGrDist = false;

    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;
    void LoadTestParams(const IniFile* ini, const std::string& section);
    void SaveTestParams(IniFile* ini, const std::string& section) const;
    void LoadReturnParams(const IniFile* ini, const std::string& section);
    void SaveReturnParams(IniFile* ini, const std::string& section) const;

    // Takes the current user test type's stored test and return settings, by its actions.
    void ApplyTypeParams(const IniFile* ini, const UserTestTypeList& types);
    // Stores them for the current user test type; constants (action 2) only with saveConstants.
    void SaveTypeParams(IniFile* ini, const UserTestTypeList& types, bool saveConstants) const;
    // The value of NullSpeedTimeForStop: its text when a number in 0..600 s, else 1.
    void ParseNullSpeedTimeForStop();

    bool IsCompressionTest() const;
    bool IsCompressionWithoutReversor() const;
    // Counter difference code while loading: 1 count minus zero, 2 zero minus count, 0 none.
    int LoadingDirection() const;
    int Direction() const { return LoadingDirection(); }
    int ZoneDirection() const;
    static int StrainCountDirection(int strainMeasMode);
    static int AdcBits(int channel);
    static int AdcMaxCode(int channel);
    bool IsSavePeriodValid(int period) const;

    // The title used when the configuration names none.
    static const char* DefaultMainFormName();
};
