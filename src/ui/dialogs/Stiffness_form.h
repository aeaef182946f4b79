#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/Msg_box.h"
#include "foundation/Stiffness_fit.h"

class ForceSensor;
class TestData;

// "Жесткость испытательной установки": fits the machine's own displacement against force to a
// test on a rigid specimen and stores it in the active force sensor as its tension or
// compression curve; deletes a stored curve. The owner sets the three pointers before each show.
class TFStiffness {
public:
    // One up-down with its edit: a position within minimum..maximum.
    struct UpDown {
        int Min = 0;
        int Max = 0;
        int Position = 0;
        std::string Text;
        // Enter in the edit: the text as an integer (-1 when it is not one), held within the range.
        void Enter();
    };
    enum class Result { Open, Ok, Cancel };

    void FormShow();
    // After an up-down click or Enter in an edit.
    void FitStiffnessCurve();
    void edKeyEnter(UpDown& upDown);
    Result btSaveClick();
    Result btDelTensStiffnessClick();
    Result btDelCompressStiffnessClick();
    // The points of the test (force, displacement) and the fitted curve over the chart's range.
    std::vector<std::pair<long double, long double>> TestPoints() const;
    std::vector<std::pair<long double, long double>> FitCurvePoints() const;
    std::vector<std::pair<long double, long double>> TensCurvePoints() const;
    std::vector<std::pair<long double, long double>> CompressCurvePoints() const;

    ForceSensor* forceSensor = nullptr;
    const TestData* testData = nullptr;
    const int* testTypeId = nullptr;
    StiffnessFit Fit;

    std::string edSensorName;
    std::string edSensorNomPower;
    UpDown udDegree{StiffnessFit::MinDegree, StiffnessFit::MaxDegree, StiffnessFit::DefaultDegree, "4"};
    UpDown udLeft;
    UpDown udRight;
    std::string edSKO;
    std::string edMaxError;
    std::string edTest;
    bool FitControlsEnabled = false;
    bool btDelTensEnabled = false;
    bool btDelCompressEnabled = false;
    MsgBoxOwner BoxOwner;

private:
    Result DeleteCurve(bool tension);
    long double FitX0 = 0;
    long double FitX1 = 0;
};
