#pragma once
#include "foundation/Test_result_calc_base.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/metals/Springs_stage_evaluation.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

class CalcParams;

// The calculation the compression and the tension springs share: the maximum while the test runs
// and, once the procedure's start of the loading, measured height and settings are merged, the
// control point of every loading stage. Everything given is borrowed.
template <class Result, class Params, SpringLength Length>
class SpringsCalcOf : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
    {
        result.Reset();
        specimenParams = specimen;
        startConfig = config;
    }
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point) { TrackMaxForcePoint(result, point); }
    void SetData(const CalcParams* params, const TestData* data)
    {
        calcParams = params;
        curve = data;
    }
    void PrepareParams() { result.ResetParams(); }
    // The stages; values it does not reach keep their state.
    void Calculate()
    {
        if (specimenParams == nullptr || startConfig == nullptr || curve == nullptr)
            return;
        Params plain;
        result.TestParams.GetParams(plain);
        plain.ConvertUnits();
        float height = 0;
        const bool heightValid = FreeHeight(height);
        EvaluateSpringStages(result, result.TestParams, plain, *curve, startConfig->DeviceCountPeriod, heightValid,
                             height, Length);
    }
    // The procedure's points, measured height and settings from the stored record, the maximum
    // searched again on an attached curve (else the stored one), then Calculate.
    void LoadResult(const Result& stored)
    {
        result.LoadStartPointValid = stored.LoadStartPointValid;
        result.LoadStartPoint = stored.LoadStartPoint;
        result.AuxPointValid = stored.AuxPointValid;
        result.AuxPoint = stored.AuxPoint;
        result.TestParams = stored.TestParams;
        result.MeasuredHeight = stored.MeasuredHeight;
        if (curve != nullptr) {
            RescanMaxPoint();
        } else {
            result.MaxPointValid = stored.MaxPointValid;
            result.MaxPoint = stored.MaxPoint;
        }
        Calculate();
    }
    void RescanMaxPoint()
    {
        if (curve != nullptr)
            RescanMaxForcePoint(result, *curve, *this);
    }
    void GetResult(Result& out) const { out = result; }

    const Result& GetWorkingResult() const { return result; }

private:
    // The measured grip distance when the settings say the height is measured and it is valid,
    // else the specimen's free height.
    bool FreeHeight(float& height) const
    {
        if (result.TestParams.SpringHeightMeas == 0 && result.MeasuredHeight.Valid) {
            height = result.MeasuredHeight.Value;
            return true;
        }
        const ExtendedParam& h = specimenParams->SpringsGost16118Params.Height;
        height = static_cast<float>(h.Value);
        return h.Valid;
    }

    Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
