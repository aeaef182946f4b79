#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Max_force_point.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// The steps every calculation kind offers the dispatcher, in their simplest form: Init resets the
// record and keeps the specimen and start settings, AddPoint keeps the maximum-force point,
// SetData keeps the parameters and the curve, LoadResult takes the stored record over as it is
// (a recalculation keeps the stored values), GetResult copies the record; the rest does nothing.
// A kind derives its calculation from it and replaces the steps its own evaluation needs.
template <class Result>
class KindCalcStandIn : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
    {
        result.Reset();
        specimenParams = specimen;
        startConfig = config;
    }
    void AddPoint(const TestPoint_2& point) { TrackMaxForcePoint(result, point); }
    void SetData(const CalcParams* params, const TestData* data)
    {
        calcParams = params;
        curve = data;
    }
    void PrepareParams() {}
    void Calculate() {}
    void LoadResult(const Result& stored) { result = stored; }
    void GetResult(Result& out) const { out = result; }

    const Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

protected:
    Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
