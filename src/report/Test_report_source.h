#pragma once
#include <string>

class ControlStateStore;
struct StartTestConfig;
class AllSpecimenParams;
struct ReportParams;
class TestResult;
class TestResultUnits;
class TestPointRound;

// What the report data of one test reads from the result window: its controls as shown (what
// the operator typed and did not save included) and its copies of the test. Read only.
struct TestReportSource {
    const ControlStateStore& Controls;
    const StartTestConfig& StartConfig;
    const AllSpecimenParams& SpecimenParams;
    const ReportParams& Params;
    const std::string& DataFileName;
    bool UnitsInReport;
    bool ReportWithPicture;
    const TestResult& Result;
    const TestResultUnits& Units;
    // The force range of the shown test, for the decimals of forces.
    const TestPointRound& PointRound;
};
