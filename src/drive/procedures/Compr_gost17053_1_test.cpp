/*
 * Runs the compression procedure as a state machine fed by recorded samples. Start picks the
 * preload or final-loading state and sets the speed. DoStep passes through loading, unloading,
 * timed pauses and the final loading, and GetResult copies the recorded start and end points.
 * Steps run inside RunGuarded.
 */
#include "drive/procedures/Compr_gost17053_1_test.h"

#include "link/Test_point.h"
#include "drive/procedures/Compr_gost17053_1_test_client.h"
#include "link/Value_texts.h"
#include "drive/procedures/Compr_gost17053_1_result.h"

void ComprGost17053_1Test::Start(const ComprGost17053_1TestParams& startParams,
                                 IComprGost17053_1TestClient* startClient, const TestPoint& sample,
                                 const TestPointRound& startRounding, int updatePeriodMs)
{
    if (!Begin(startClient, startParams.Direction))
        return;
    params = startParams;
    rounding = startRounding;

    currentSpeed = params.WorkSpeed;
    firstPointSeen = false;
    returnFloor = 0;
    startTick = sample.GetTick();
    preloadNumber = 1;
    updatePeriod = updatePeriodMs;
    loadStartValid = false;
    loadStart.Clear();
    loadEndValid = false;
    loadEnd.Clear();
    active = true;

    // With PreloadNum below 1, the preloads and pauses are skipped and the run goes straight to
    // the final loading.
    if (params.PreloadNum < 1) {
        state = 5;
        client->AddDiagLine("Нагружение до " + ForceText());
    } else {
        state = 1;
        client->AddDiagLine(PreloadLine());
    }
    SetSpeed(currentSpeed, direction, true);
}

void ComprGost17053_1Test::Step(const TestPoint& sample, const TestPoint_2& point)
{
    // The sample recorded at Start is skipped, so the run reacts only to later data.
    if (sample.GetTick() != startTick)
        RunGuarded([&] { DoStep(sample, point); });
}

void ComprGost17053_1Test::DoStep(const TestPoint& sample, const TestPoint_2& point)
{
    const float force = point.Force;
    const float position = point.Position;
    if (!firstPointSeen) {
        firstPointSeen = true;
        // Unloading also ends 2 mm under the first recorded position; for example, a first
        // position of 12 gives a floor of 10.
        returnFloor = position - 2;
        // Without preloads the final loading begins with the recording: its first point opens the
        // measurement, or the deformation could never be computed.
        if (state == 5) {
            loadStartValid = true;
            loadStart = point;
        }
    }
    const uint16_t tick = sample.GetTick();
    timer.Update(tick);

    // States fall through within one call, so a transition tests the next state with the same
    // sample. A failed SetSpeed stops the call there.
    if (state == 1) {
        if (force < params.MaxForce)
            return;
        state = 2;
        client->AddDiagLine("Cнятие нагрузки");
        if (!SetSpeed(currentSpeed, oppositeDirection, true))
            return;
    }
    if (state == 2) {
        // Unloading lasts while the force stays above 1 % of MaxForce (10 for 1000) and the
        // position stays above the floor.
        if (force > unloadFactor * params.MaxForce && position > returnFloor)
            return;
        if (preloadNumber < params.PreloadNum) {
            state = 3;
            ++preloadNumber;
            client->AddDiagLine("Интервал между предв. нагружениями " + std::to_string(params.PreloadInterval) + " с");
            timer.Start(params.PreloadInterval, tick, updatePeriod, 5 * updatePeriod);
        } else {
            state = 4;
            client->AddDiagLine("Выдержка без нагрузки " + std::to_string(params.AfterPreloadTime) + " с");
            timer.Start(params.AfterPreloadTime, tick, updatePeriod, 5 * updatePeriod);
        }
        // The crosshead stops for whichever pause follows.
        StopTraverse();
    }
    if (state == 3) {
        if (!timer.IsReached())
            return;
        state = 1;
        client->AddDiagLine(PreloadLine());
        if (!SetSpeed(currentSpeed, direction, true))
            return;
    }
    if (state == 4) {
        if (!timer.IsReached())
            return;
        state = 5;
        loadStartValid = true;
        loadStart = point;
        client->AddDiagLine("Нагружение до макс. рабочей нагрузки " + ForceText());
        client->AddDiagLine("Измерение деформации амортизаторов");
        if (!SetSpeed(currentSpeed, direction, true))
            return;
    }
    // Reaching MaxForce in the final loading records the end point and finishes the run.
    if (state == 5) {
        if (force < params.MaxForce)
            return;
        loadEndValid = true;
        loadEnd = point;
        Finish();
    }
}

std::string ComprGost17053_1Test::ForceText() const
{
    return ForceToText(static_cast<float>(params.MaxForce), CNumConverter(), rounding, forceFormat, forceUnit, true);
}

std::string ComprGost17053_1Test::PreloadLine() const
{
    return "Предварительное нагружение " + std::to_string(preloadNumber) + " до " + ForceText();
}

// The record is reset first and only the load start and end are filled, so every other field keeps
// its default.
void ComprGost17053_1Test::GetResult(ComprGost17053_1Result& out) const
{
    out.Reset();
    out.LoadStartValid = loadStartValid;
    out.LoadStart = loadStart;
    out.LoadEndValid = loadEndValid;
    out.LoadEnd = loadEnd;
}
