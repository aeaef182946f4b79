#pragma once
#include <string>

class AllSpecimenParams;
class CalcParams;
struct StartTestConfig;
class TestData;
class TestResult;

// The window in which the operator examines the test just recorded. The main window reaches it
// through this interface; the window's layer implements it.
class ITestResultWindow {
public:
    virtual ~ITestResultWindow() = default;
    // Hands the current test over, shows the window modally and takes the lists and options back
    // after it has closed, whatever the modal result; returns the modal result (1 for OK).
    virtual int ShowCurrentTest() = 0;
    // The window shows the main window's test held in memory (no file loaded in it since).
    virtual bool InMemoryTest() const = 0;
    // What the window saved of the test, for the take-back after a save.
    virtual const AllSpecimenParams& SavedSpecimenParams() const = 0;
    virtual const StartTestConfig& SavedStartConfig() const = 0;
    virtual const TestResult& SavedTestResult() const = 0;
    // What a continuation takes after the window closed with its continue request: the file, the
    // shown points (the main window's own list for the test held in memory; null for none) and the
    // calculation settings.
    virtual bool ContinueRequested() const = 0;
    virtual const std::string& DataFileName() const = 0;
    virtual TestData* ShownData() = 0;
    virtual const CalcParams& SavedCalcParams() const = 0;
};
