#pragma once
#include "foundation/Test_result_calc_base.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// What the adhesive shear and tension calculations share: the failure load (the maximum while the
// test runs) and the strength, failure load / bonded area, the area taken from the kind's own
// specimen block by Area. Everything given is borrowed.
template <class Result, bool (*Area)(const AllSpecimenParams&, long double&)>
class AdhesiveStrengthCalc : public TestResultCalcBase {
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
    void PrepareParams() {}
    // Needs the failure load and an area above 0.
    void Calculate()
    {
        long double area = 0;
        if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid ||
            !Area(*specimenParams, area) || !(area > 0))
            return;
        SetQuotient(result.Strength, result.MaxForcePoint.Point.Force, area);
    }
    // The failure load searched again on an attached curve (up to the break point), else the
    // stored one; then Calculate with the current sizes.
    void LoadResult(const Result& stored)
    {
        if (curve != nullptr)
            RescanMaxForcePoint(result, *curve, *this);
        else
            result.MaxForcePoint = stored.MaxForcePoint;
        Calculate();
    }
    void GetResult(Result& out) const { out = result; }

    const Result& GetWorkingResult() const { return result; }

private:
    Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
