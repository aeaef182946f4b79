/*
 * Runs a spring test as a state machine fed one sample at a time through Step, which guards each
 * step so that an exception ends the run. An optional preload to a force, deformation or height is
 * held, then unloaded, followed by a one-second pause. Loading then goes through the stages from
 * the contact sample, the first sample with at least the start force, and each stage may be held.
 * A hold under force loading keeps the force in a band below the target by slow reloading.
 * Deformations count from the contact strain, heights are the initial height shifted by the
 * variant's height sign, and WriteResult passes on the contact sample and the grip distance.
 */
#include "drive/procedures/Springs_gost16118_test.h"

#include "link/Readings.h"
#include "link/Test_point.h"
#include "drive/procedures/Springs_gost16118_test_client.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"
#include "drive/procedures/Springs_gost16118_result_base.h"

namespace {

// Forces: six significant digits, at most six decimals; lengths: seven and three.
const NumFormat kForceFormat{3, 6, 6};
const NumFormat kLengthFormat{3, 7, 3};

// The lower edge of a force band: a force of 100 with a deviation of 5 gives 95.
float Threshold(float force, float deviationPercent) { return (1 - deviationPercent / 100) * force; }

} // namespace

void SpringsGost16118Test::StartRun(const SpringsGost16118TestParamsBase& block, Preload mode,
                                    ISpringsGost16118TestClient* runClient, const TestPoint& sample,
                                    int updatePeriodMs)
{
    if (!Begin(runClient, block.Direction))
        return;
    // params carries the converted units used for control, while shownParams keeps the operator's
    // units for the diagnostic texts.
    params = block;
    params.ConvertUnits();
    shownParams = block;
    speed = params.WorkSpeed;

    stepped = false;
    initialised = false;
    unloadLimit = 0;
    initialHeight = 0;
    gripDistanceKnown = false;
    gripDistance = 0;
    contactReached = false;
    contactSample.Clear();
    startTick = sample.GetTick();
    updatePeriod = updatePeriodMs;
    holdTimer.Stop();
    holdThreshold = Threshold(params.PreloadForce, params.ForceDev);
    stage = 1;
    preload = mode;
    // States: 1 preload, 2/3 preload hold, 4 unload, 5 pause after unloading, 6 start without
    // preload, 7 wait for contact, 8 load to a stage, 9/10 stage hold. Without a preload the run
    // begins at 6.
    state = mode == Preload::None ? 6 : 1;

    switch (mode) {
    // The refused modes leave active false, so Step never acts and the run is not marked done.
    case Preload::CoilContact:
        client->AddDiagLine("Предв. обжатие до соприкосновения витков");
        client->AddDiagLine("Заданное предв. обжатие не поддерживается");
        StopTraverse();
        return;
    case Preload::Invalid:
        client->AddDiagLine(variant->preloadInvalidLine);
        StopTraverse();
        return;
    default:
        break;
    }
    // The stages have no target without a known criterion: refuse the run rather than load endlessly.
    if (params.SpringLoad < 0 || params.SpringLoad > 2) {
        client->AddDiagLine("Способ нагружения пружины задан неверно");
        StopTraverse();
        return;
    }
    if (mode == Preload::Force)
        client->AddDiagLine(variant->preloadForceLine +
                            ForceText(shownParams.PreloadForce, shownParams.PreloadForceUnit));
    else if (mode == Preload::Strain)
        client->AddDiagLine(variant->preloadStrainLine + LengthText(params.PreloadStrain));
    else if (mode == Preload::Height)
        client->AddDiagLine(variant->preloadHeightLine + LengthText(params.PreloadHeight));
    active = true;
    SetSpeed(speed, direction, true);
}

void SpringsGost16118Test::WriteResult(SpringsGost16118ResultBase& result) const
{
    // The contact sample becomes the loading start point, and its flag stays false when contact
    // was never reached.
    result.LoadStartPointValid = contactReached;
    result.LoadStartPoint = contactSample;
    result.MeasuredHeight = {gripDistanceKnown, gripDistance};
}

void SpringsGost16118Test::Step(const TestPoint& sample, const TestPoint_2& point, const Readings& readings)
{
    RunGuarded([&] { RunStep(sample, point, readings); });
}

void SpringsGost16118Test::RunStep(const TestPoint& sample, const TestPoint_2& point, const Readings& readings)
{
    const uint16_t tick = sample.GetTick();
    // The 16-bit counter meets the start tick again only after a wrap: such a sample is not new.
    if (stepped && tick == startTick)
        return;
    stepped = true;
    // Initialise runs on the first sample only, and a failure there finishes the run.
    if (!initialised && !Initialise(point, readings))
        return;
    holdTimer.Update(tick);

    // A handler returns true once its state has moved on, so the next state's handler sees the
    // same sample. For example, contact found in state 7 lets stage 1 be checked at once. A false,
    // including a refused speed, ends the work for this sample.
    if (state == 1 && !PreloadStep(point, tick))
        return;
    if ((state == 2 || state == 3) && !PreloadHoldStep(point))
        return;
    if (state == 4 && !UnloadStep(point, tick))
        return;
    if ((state == 5 || state == 6) && !LoadingStartStep(point))
        return;
    if (state == 7 && !ContactStep(point))
        return;
    if (state == 8 && !StageStep(point, tick))
        return;
    if (state == 9 || state == 10)
        StageHoldStep(point);
}

bool SpringsGost16118Test::Initialise(const TestPoint_2& point, const Readings& readings)
{
    initialised = true;
    // Unloading later stops once the position falls to 2 less than this first position, whatever
    // the force.
    unloadLimit = point.Position - 2;
    gripDistanceKnown = readings.GaugeDisplacementValid;
    gripDistance = gripDistanceKnown ? readings.GaugeDisplacement : 0;
    // A nonzero SpringHeightMeas takes the typed height. Otherwise the measured grip distance is
    // used, and without one the run ends.
    if (params.SpringHeightMeas != 0) {
        initialHeight = params.SpringHeight;
        client->AddDiagLine("Заданная высота пружины = " + LengthText(initialHeight));
        return true;
    }
    if (!gripDistanceKnown) {
        client->AddDiagLine("Не задана зажимная длина");
        Finish();
        return false;
    }
    initialHeight = gripDistance;
    client->AddDiagLine("Измеренная высота пружины = " + LengthText(initialHeight));
    return true;
}

bool SpringsGost16118Test::PreloadStep(const TestPoint_2& point, uint16_t tick)
{
    bool reached = false;
    if (preload == Preload::Force)
        reached = !(point.Force < params.PreloadForce);
    else if (preload == Preload::Strain)
        reached = !(Deformation(point) < params.PreloadStrain);
    else if (preload == Preload::Height)
        reached = HeightReached(Height(point), params.PreloadHeight);
    if (!reached)
        return false;
    // Hold times under a second skip the hold and start unloading at the working speed in the
    // opposite direction.
    if (params.PreloadHoldTime < 1) {
        state = 4;
        client->AddDiagLine(variant->unloadLine);
        return SetSpeed(speed, oppositeDirection, true);
    }
    state = 2;
    if (preload == Preload::Force)
        holdThreshold = Threshold(params.PreloadForce, params.ForceDev);
    client->AddDiagLine(variant->preloadHoldLine);
    StartHold(params.PreloadHoldTime, tick);
    return SetSpeed(0, direction, false);
}

bool SpringsGost16118Test::PreloadHoldStep(const TestPoint_2& point)
{
    if (holdTimer.IsReached()) {
        state = 4;
        client->AddDiagLine(variant->unloadLine);
        return SetSpeed(speed, oppositeDirection, true);
    }
    // Deformation and height preloads just wait for the timer with the crosshead stopped.
    if (preload != Preload::Force)
        return false;
    // The force band: restore the sagging force slowly, stop again once it is back.
    if (state == 2 && !(point.Force > holdThreshold)) {
        // Example with a target of 100 and a deviation of 5: a fall to 95 starts slow loading at
        // ForceHoldSpeed, and a return to 100 stops it again.
        state = 3;
        SetSpeed(params.ForceHoldSpeed, direction, false);
    } else if (state == 3 && !(point.Force < params.PreloadForce)) {
        state = 2;
        SetSpeed(0, direction, false);
    }
    return false;
}

bool SpringsGost16118Test::UnloadStep(const TestPoint_2& point, uint16_t tick)
{
    // Unloading continues while the force stays above the start force and the position above
    // unloadLimit. Either one failing ends it with a one-second pause.
    if (point.Force > params.StartForce && point.Position > unloadLimit)
        return false;
    state = 5;
    StartHold(1, tick);
    return SetSpeed(0, direction, false);
}

bool SpringsGost16118Test::LoadingStartStep(const TestPoint_2& point)
{
    if (state == 5 && !holdTimer.IsReached())
        return false;
    // The spring may already press with the start force after the pause. The contact is then this
    // sample, and stage loading begins at once.
    if (!contactReached && !(point.Force < params.StartForce)) {
        SetContact(point);
        state = 8;
    } else {
        state = 7;
    }
    // Announces stage 1 in either case, and the working speed resumes in the loading direction.
    AddStageLine();
    return SetSpeed(speed, direction, true);
}

bool SpringsGost16118Test::ContactStep(const TestPoint_2& point)
{
    if (point.Force < params.StartForce)
        return false;
    // From here on, deformations count from this sample's strain.
    SetContact(point);
    state = 8;
    return true;
}

bool SpringsGost16118Test::StageStep(const TestPoint_2& point, uint16_t tick)
{
    if (!StageReached(stage, point))
        return false;
    // Only force loading keeps a force band during the hold; deformation and height holds just
    // wait.
    if (params.StageHoldTime >= 1) {
        state = 9;
        if (params.SpringLoad == 0)
            holdThreshold = Threshold(params.GetForce(stage), params.ForceDev);
        AddReachedLine(true);
        StartHold(params.StageHoldTime, tick);
        return SetSpeed(0, direction, false);
    }
    // Without holds every stage already passed is announced at once; the crosshead keeps its speed.
    for (;;) {
        AddReachedLine(false);
        if (stage >= params.NumOfStages) {
            Finish();
            return false;
        }
        ++stage;
        AddStageLine();
        if (!StageReached(stage, point))
            return false;
    }
}

void SpringsGost16118Test::StageHoldStep(const TestPoint_2& point)
{
    if (holdTimer.IsReached()) {
        // A stage already passed during the hold is announced as reached and not held.
        for (;;) {
            if (stage >= params.NumOfStages) {
                Finish();
                return;
            }
            ++stage;
            AddStageLine();
            if (!StageReached(stage, point))
                break;
            AddReachedLine(false);
        }
        // Back to loading towards the first stage not yet reached.
        state = 8;
        SetSpeed(speed, direction, true);
        return;
    }
    if (params.SpringLoad != 0)
        return;
    if (state == 9 && !(point.Force > holdThreshold)) {
        state = 10;
        SetSpeed(params.ForceHoldSpeed, direction, false);
    } else if (state == 10 && !(point.Force < params.GetForce(stage))) {
        state = 9;
        holdThreshold = Threshold(params.GetForce(stage), params.ForceDev);
        SetSpeed(0, direction, false);
    }
}

float SpringsGost16118Test::Deformation(const TestPoint_2& point) const
{
    // Before contact the strain itself is taken, so a preload deformation is not measured from any
    // contact sample.
    return contactReached ? point.Strain - contactSample.Strain : point.Strain;
}

float SpringsGost16118Test::Height(const TestPoint_2& point) const
{
    // A negative height sign makes the height fall as the spring deforms, e.g. 50 + (-1)·12 = 38.
    return initialHeight + variant->heightSign * Deformation(point);
}

bool SpringsGost16118Test::HeightReached(float height, float target) const
{
    // With a falling height the target is reached at or below it; with a rising height, at or
    // above it.
    return variant->heightSign < 0 ? !(height > target) : !(height < target);
}

bool SpringsGost16118Test::StageReached(int n, const TestPoint_2& point) const
{
    switch (params.SpringLoad) {
    case 0:
        return !(point.Force < params.GetForce(n));
    case 1:
        return !(Deformation(point) < params.GetStrain(n));
    default:
        // Covers SpringLoad 2, since StartRun refuses any value outside 0..2.
        return HeightReached(Height(point), params.GetHeight(n));
    }
}

void SpringsGost16118Test::SetContact(const TestPoint_2& point)
{
    contactReached = true;
    contactSample = point;
}

void SpringsGost16118Test::StartHold(int seconds, uint16_t tick)
{
    holdTimer.Start(seconds, tick, updatePeriod, 5 * updatePeriod);
}

void SpringsGost16118Test::AddStageLine()
{
    std::string line;
    // Forces appear in the operator's unit from shownParams, while deformations and heights are
    // shown in mm from the converted values.
    if (params.SpringLoad == 0)
        line = "Нагружение до усилия " + ForceText(shownParams.GetForce(stage), shownParams.ForceUnit);
    else if (params.SpringLoad == 1)
        line = "Нагружение до деформации " + LengthText(params.GetStrain(stage));
    else
        line = "Нагружение до высоты " + LengthText(params.GetHeight(stage));
    client->AddDiagLine(line + " (" + std::to_string(stage) + " ступень из " + std::to_string(params.NumOfStages) +
                        ")");
}

void SpringsGost16118Test::AddReachedLine(bool held)
{
    client->AddDiagLine("Достигнута " + std::to_string(stage) + (held ? "-я ступень. Удержание" : "-я ступень"));
}

std::string SpringsGost16118Test::ForceText(float value, int unit) const
{
    return converter.FormatValue(value, kForceFormat) + " " + ForceUnitName(unit);
}

std::string SpringsGost16118Test::LengthText(float mm) const
{
    return LengthMmToText(mm, converter, kLengthFormat, 0, true);
}
