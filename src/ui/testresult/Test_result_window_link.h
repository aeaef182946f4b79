#pragma once
#include "main/Test_result_window.h"

class TFMainKestrovaleMorvane;
class TFTestResult;

// The result window as the main window reaches it: the hand-over of the current test, the modal
// show and the take-back of the lists and options after every close.
class TestResultWindowLink : public ITestResultWindow {
public:
    TestResultWindowLink(TFMainKestrovaleMorvane& main, TFTestResult& window) : main_(main), window_(window) {}

    int ShowCurrentTest() override;
    bool InMemoryTest() const override;
    const AllSpecimenParams& SavedSpecimenParams() const override;
    const StartTestConfig& SavedStartConfig() const override;
    const TestResult& SavedTestResult() const override;
    bool ContinueRequested() const override;
    const std::string& DataFileName() const override;
    TestData* ShownData() override;
    const CalcParams& SavedCalcParams() const override;

    // The hand-over alone (everything before the modal show), and the take-back alone.
    void HandOver();
    void TakeBack();

private:
    TFMainKestrovaleMorvane& main_;
    TFTestResult& window_;
};
