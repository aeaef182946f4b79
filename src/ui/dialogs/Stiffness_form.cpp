/*
 * Drives the machine-stiffness dialog over a force sensor, a test's points and a test type id that
 * the owner supplies as pointers. FormShow fills the sensor fields, sets the left and right
 * up-downs to span the test's points and fixes the force range of the fitted curve. It then fits
 * once, and FitStiffnessCurve reruns StiffnessFit over the chosen point range and degree after
 * each up-down change. Save and delete write straight into the sensor's tension or compression
 * polynomial. Their Result tells the owner to take the sensor (Ok), keep the dialog open (Open) or
 * drop it (Cancel). The point methods turn test data and curves into (force, displacement) pairs
 * for the chart.
 */
#include "ui/dialogs/Stiffness_form.h"

#include <algorithm>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "measure/Force_sensor.h"
#include "measure/Test_data.h"

void TFStiffness::UpDown::Enter()
{
    int value = -1;
    // Text that is not a number becomes -1, so the clamp moves it to Min. For example, "abc" with
    // Min 0 gives 0, and "99" with Max 20 gives 20. The edit is rewritten with the clamped value.
    if (!TextToInt(Text, value))
        value = -1;
    Position = std::clamp(value, Min, Max);
    Text = std::to_string(Position);
}

void TFStiffness::FormShow()
{
    edSensorName = forceSensor ? forceSensor->Name : std::string();
    edSensorNomPower = forceSensor ? forceSensor->NominalValueToText() : std::string();
    edSKO.clear();
    edMaxError.clear();
    const int n = testData ? testData->GetPointCount() : 0;
    // The whole test is offered: an int range, not the 16 bits of the original up-downs.
    udRight.Max = udLeft.Max = n > 0 ? n - 1 : 0;
    udRight.Position = udRight.Max;
    udLeft.Position = 0;
    udLeft.Text = std::to_string(udLeft.Position);
    udRight.Text = std::to_string(udRight.Position);
    udDegree.Text = std::to_string(udDegree.Position);
    FitX0 = 0;
    FitX1 = 0;
    if (n > 0) {
        // The fitted curve spans from the lowest test force, or 0 if that is higher, to the
        // highest test force or the nominal value, whichever is larger. For example, forces -2..80
        // with nominal 100 give -2..100.
        FitX0 = std::min<long double>(testData->FindMinForcePoint().Force, 0);
        FitX1 = std::max<long double>(testData->FindMaxForcePoint().Force, forceSensor ? forceSensor->GetNominalValue() : 0);
    }
    FitControlsEnabled = n > 0;
    const int type = testTypeId ? *testTypeId : 0;
    // The test name stays empty without points, or for a type that is neither tension nor
    // compression.
    edTest = n == 0 ? "" : IsTensionTestType(type) ? "Растяжение" : IsCompressionTestType(type) ? "Сжатие" : "";
    btDelTensEnabled = forceSensor && !forceSensor->TensionPolynom.Coefficients.IsEmpty();
    btDelCompressEnabled = forceSensor && !forceSensor->CompressionPolynom.Coefficients.IsEmpty();
    FitStiffnessCurve();
}

void TFStiffness::FitStiffnessCurve()
{
    edSKO.clear();
    edMaxError.clear();
    if (!testData)
        return;
    const TestPointList& list = testData->GetPoints();
    const std::vector<TestPoint_2> points(list.begin(), list.end());
    // After a failed fit the deviation edits stay empty, because they were cleared above.
    if (!Fit.Fit(points, udLeft.Position, udRight.Position, udDegree.Position))
        return;
    const CNumConverter converter(5, 4);
    edSKO = converter.FloatToText(Fit.Rms);
    edMaxError = converter.FloatToText(Fit.MaxError);
}

void TFStiffness::edKeyEnter(UpDown& upDown)
{
    upDown.Enter();
    FitStiffnessCurve();
}

TFStiffness::Result TFStiffness::btSaveClick()
{
    if (!forceSensor)
        return Result::Cancel;
    // A missing type pointer counts as type 0.
    const int type = testTypeId ? *testTypeId : 0;
    const bool tension = IsTensionTestType(type);
    if (!tension && !IsCompressionTestType(type)) {
        ShowErrorBox(BoxOwner, "Нельзя сохранить кривую жесткости для текущего вида испытания.\r\n"
                               "Необходимо произвести испытание на растяжение или сжатие \"абсолютно\"\r\n"
                               "жесткого образца до номинального усилия активного датчика.");
        // Nothing was written: the owner must not take the sensor over.
        return Result::Cancel;
    }
    // An empty curve would delete the stored one; deleting has its own button.
    if (!Fit.IsValid()) {
        ShowErrorBox(BoxOwner, "Кривая жесткости не рассчитана.");
        return Result::Open;
    }
    // Tension is checked first, so the test type alone picks which polynomial the fit replaces.
    CPolynom& slot = tension ? forceSensor->TensionPolynom : forceSensor->CompressionPolynom;
    const char* const question =
        tension ? "Кривая жесткости для растяжения была сохранена ранее.\r\n"
                  "Вы действительно хотите сохранить новую кривую жесткости для растяжения?"
                : "Кривая жесткости для сжатия была сохранена ранее.\r\n"
                  "Вы действительно хотите сохранить новую кривую жесткости для сжатия?";
    // The operator is asked only when a curve is already stored. Answering no keeps the dialog
    // open with nothing written.
    if (!slot.Coefficients.IsEmpty() && !AskWarningYesNo(BoxOwner, question))
        return Result::Open;
    slot = Fit.CurveForSaving();
    return Result::Ok;
}

TFStiffness::Result TFStiffness::DeleteCurve(bool tension)
{
    // Open rather than Cancel: a missing sensor or an empty slot leaves the dialog as it is.
    if (!forceSensor)
        return Result::Open;
    CPolynom& slot = tension ? forceSensor->TensionPolynom : forceSensor->CompressionPolynom;
    if (slot.Coefficients.IsEmpty())
        return Result::Open;
    if (!AskWarningYesNo(BoxOwner, tension ? "Вы действительно хотите удалить кривую жесткости для растяжения?"
                                           : "Вы действительно хотите удалить кривую жесткости для сжатия?"))
        return Result::Open;
    // An empty polynomial is what the IsEmpty checks treat as no stored curve, so FormShow
    // disables this delete button next time.
    slot = CPolynom();
    return Result::Ok;
}

TFStiffness::Result TFStiffness::btDelTensStiffnessClick() { return DeleteCurve(true); }

TFStiffness::Result TFStiffness::btDelCompressStiffnessClick() { return DeleteCurve(false); }

std::vector<std::pair<long double, long double>> TFStiffness::TestPoints() const
{
    std::vector<std::pair<long double, long double>> points;
    if (testData)
        for (const TestPoint_2& p : testData->GetPoints())
            points.emplace_back(p.Force, p.Position);
    return points;
}

std::vector<std::pair<long double, long double>> TFStiffness::FitCurvePoints() const
{
    // FitX0 and FitX1 come from FormShow, so the fitted curve spans the test's force range
    // together with the nominal value.
    return StiffnessCurvePoints(Fit.Polynom, FitX0, FitX1);
}

std::vector<std::pair<long double, long double>> TFStiffness::TensCurvePoints() const
{
    const long double nominal = forceSensor ? forceSensor->GetNominalValue() : 0;
    // Stored curves are drawn from 0 to the nominal value. Without a sensor, an empty polynomial
    // is passed over 0..0.
    return StiffnessCurvePoints(forceSensor ? forceSensor->TensionPolynom : CPolynom(), 0, nominal);
}

std::vector<std::pair<long double, long double>> TFStiffness::CompressCurvePoints() const
{
    const long double nominal = forceSensor ? forceSensor->GetNominalValue() : 0;
    return StiffnessCurvePoints(forceSensor ? forceSensor->CompressionPolynom : CPolynom(), 0, nominal);
}
