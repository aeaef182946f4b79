#pragma once
#include <cstdint>
#include <string>

#include "drive/procedures/Count_reg_timer_sec.h"
#include "drive/procedures/Procedure_run.h"
#include "drive/procedures/Springs_gost16118_test_params_base.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_point_2.h"

class ISpringsGost16118TestClient;
class SpringsGost16118ResultBase;
class TestPoint;
struct Readings;

// The spring test run by the work thread, sample by sample: an optional preload with its hold and
// unloading, the contact point, then up to five loading stages with holds. The compression and
// the tension test differ only in the sign of heights and in their wording.
class SpringsGost16118Test : public ProcedureRun {
public:
    // One recorded sample; an exception inside the step finishes the run.
    void Step(const TestPoint& sample, const TestPoint_2& point, const Readings& readings);
    bool IsActive() const { return active; }
    // The contact point has been found.
    bool HasResult() const { return contactReached; }

protected:
    enum class Preload { None, CoilContact, Force, Strain, Height, Invalid };

    struct Variant {
        float heightSign;  // height = initial height + sign × deformation
        const char* preloadForceLine;
        const char* preloadStrainLine;
        const char* preloadHeightLine;
        const char* preloadInvalidLine;
        const char* preloadHoldLine;
        const char* unloadLine;
    };

    explicit SpringsGost16118Test(const Variant& wording) : variant(&wording) {}

    void StartRun(const SpringsGost16118TestParamsBase& block, Preload mode, ISpringsGost16118TestClient* runClient,
                  const TestPoint& sample, int updatePeriodMs);
    // The contact point and the grip distance into a result just reset.
    void WriteResult(SpringsGost16118ResultBase& result) const;

private:
    bool Initialise(const TestPoint_2& point, const Readings& readings);
    void RunStep(const TestPoint& sample, const TestPoint_2& point, const Readings& readings);
    // Each returns whether the later states are examined on the same sample.
    bool PreloadStep(const TestPoint_2& point, uint16_t tick);
    bool PreloadHoldStep(const TestPoint_2& point);
    bool UnloadStep(const TestPoint_2& point, uint16_t tick);
    bool LoadingStartStep(const TestPoint_2& point);
    bool ContactStep(const TestPoint_2& point);
    bool StageStep(const TestPoint_2& point, uint16_t tick);
    void StageHoldStep(const TestPoint_2& point);

    float Deformation(const TestPoint_2& point) const;
    float Height(const TestPoint_2& point) const;
    // Whether a height target counts as reached, in the direction the spring's height moves.
    bool HeightReached(float height, float target) const;
    bool StageReached(int n, const TestPoint_2& point) const;
    void SetContact(const TestPoint_2& point);
    void StartHold(int seconds, uint16_t tick);

    void AddStageLine();
    void AddReachedLine(bool held);
    std::string ForceText(float value, int unit) const;
    std::string LengthText(float mm) const;

    const Variant* variant;
    SpringsGost16118TestParamsBase params;       // forces in newtons
    SpringsGost16118TestParamsBase shownParams;  // as entered, for the texts
    Preload preload = Preload::None;
    long double speed = 0;
    bool stepped = false;
    bool initialised = false;
    float unloadLimit = 0;
    uint16_t startTick = 0;
    CountRegTimerSec holdTimer;
    int updatePeriod = 100;
    float initialHeight = 0;
    bool gripDistanceKnown = false;
    float gripDistance = 0;
    bool contactReached = false;
    TestPoint_2 contactSample;
    float holdThreshold = 0;
    int stage = 0;
    CNumConverter converter;
};
