/*
 * Selects and runs the work thread's test procedure by config.TestType. The creep types, the
 * shock-absorber compression and load-holding types and the two spring types each have their own
 * procedure object, client and parameters; every other type runs the cyclic test.
 * TakeProcedureParams copies parameters from the shared block at test start, and StartProcedure
 * starts the procedure when recording begins. StepProcedure advances it on each sample and ends
 * the test, and HandOverResults moves the results flagged fresh into the block.
 */
#include "work/Work_thread.h"

// The procedure of the test type: creep (load hold), shock-absorber compression and load holding,
// the two spring procedures, and for every other test type the cyclic procedure.

namespace {

// Three test type codes share the creep procedure.
bool IsCreepType(int testType) { return testType == 10 || testType == 11 || testType == 84; }

constexpr int ComprGost17053Type = 47;
constexpr int CreepComprGost17053Type = 48;
constexpr int SpringsComprType = 97;
constexpr int SpringsTensionType = 96;

}  // namespace

// Called from StartTest after config is taken from the block, so the type, work speed and
// direction read here belong to this test. The cyclic parameters are copied for every type. The
// selected procedure's parameters get the configured work speed and direction on top of the
// block's values, and the spring procedures also take BeforePower as their start force. Clearing
// both the thread's and the block's fresh flags keeps a result of an earlier test from being
// handed over or read as this one's.
void WorkThread::TakeProcedureParams(SyncData& block)
{
    cycleTestParams = block.CycleTestParams;
    const int type = config.TestType;
    const long double workSpeed = config.WorkSpeed.Value;
    const int direction = config.Direction();
    if (IsCreepType(type)) {
        creepTestParams = block.CreepTestParams;
        creepTestParams.WorkSpeed = workSpeed;
        creepTestParams.Direction = direction;
        // Taken marks that the interim result was already copied; resetting it lets the first
        // HasResult of this test copy again.
        creepResultTaken = false;
        creepResultFresh = false;
        block.CreepTensionResultFresh = false;
    } else if (type == ComprGost17053Type) {
        comprTestParams = block.ComprGost17053_1TestParams;
        comprTestParams.WorkSpeed = workSpeed;
        comprTestParams.Direction = direction;
        comprResultFresh = false;
        block.ComprGost17053_1ResultFresh = false;
    } else if (type == CreepComprGost17053Type) {
        creepComprParams = block.CreepComprGost17053_1TestParams;
        creepComprParams.WorkSpeed = workSpeed;
        creepComprParams.Direction = direction;
    } else if (type == SpringsComprType) {
        springsComprParams = block.SpringsComprGost16118TestParams;
        springsComprParams.WorkSpeed = workSpeed;
        springsComprParams.Direction = direction;
        springsComprParams.StartForce = static_cast<float>(config.BeforePower.Value);
        springsComprResultTaken = false;
        springsComprResultFresh = false;
        block.SpringsComprResultFresh = false;
    } else if (type == SpringsTensionType) {
        springsTensionParams = block.SpringsTensionGost16118TestParams;
        springsTensionParams.WorkSpeed = workSpeed;
        springsTensionParams.Direction = direction;
        springsTensionParams.StartForce = static_cast<float>(config.BeforePower.Value);
        springsTensionResultTaken = false;
        springsTensionResultFresh = false;
        block.SpringsTensionResultFresh = false;
    }
}

// Called from StartRecording with the sample that became the test's zero. Every non-cyclic
// procedure gets its client, which carries its diagnostic lines to the window and gives it the
// work thread's traverse. The cyclic test is instead started from the config, given the start
// point, and then sets the traverse's motion itself through ApplyMotion.
void WorkThread::StartProcedure(const TestPoint& sample)
{
    const int type = config.TestType;
    const int period = GetUpdatePeriod();
    if (IsCreepType(type)) {
        creepTest.Start(creepTestParams, &creepClient, sample, rounding, period);
    } else if (type == ComprGost17053Type) {
        comprTest.Start(comprTestParams, &comprClient, sample, rounding, period);
    } else if (type == CreepComprGost17053Type) {
        creepComprTest.Start(creepComprParams, &creepComprClient, sample, rounding, period);
    } else if (type == SpringsComprType) {
        springsComprTest.Start(springsComprParams, &springsComprClient, sample, rounding, period);
    } else if (type == SpringsTensionType) {
        springsTensionTest.Start(springsTensionParams, &springsTensionClient, sample, rounding, period);
    } else {
        cycleTest.Start(config, cycleTestParams);
        cycleTest.SetStartPoint(sample);
        cycleTest.ApplyMotion(traverse);
    }
}

// Runs once per recorded sample, only when no end condition triggered. Creep and spring procedures
// copy their result the first time HasResult is true, and the Taken flag stops repeated copies.
// They copy it again when the procedure ends, so the result handed over is the final one.
void WorkThread::StepProcedure(const TestPoint& sample)
{
    const int type = config.TestType;
    const TestPoint_2& point = test.Current;
    if (IsCreepType(type)) {
        creepTest.Step(sample, point);
        if (!creepResultTaken && creepTest.HasResult()) {
            creepResultTaken = true;
            creepResultFresh = true;
            creepTest.GetResult(creepResult);
        }
        if (creepTest.IsDone()) {
            // Reason 2 selects the second entry of PostEndReasonText's table; the other procedures
            // end with 15 and the cyclic test with 1.
            EndTest(2, true);
            creepResultFresh = true;
            creepTest.GetResult(creepResult);
        }
    } else if (type == ComprGost17053Type) {
        comprTest.Step(sample, point);
        if (comprTest.IsDone()) {
            EndTest(15, true);
            comprResultFresh = true;
            comprTest.GetResult(comprResult);
        }
    } else if (type == CreepComprGost17053Type) {
        creepComprTest.Step(sample, point);
        // No result is copied for this procedure; only the test end is signalled.
        if (creepComprTest.IsDone())
            EndTest(15, true);
    } else if (type == SpringsComprType) {
        springsComprTest.Step(sample, point, test.Readings);
        if (!springsComprResultTaken && springsComprTest.HasResult()) {
            springsComprResultTaken = true;
            springsComprResultFresh = true;
            springsComprTest.GetResult(springsComprResult);
        }
        // A spring procedure that is no longer active ends the test just as one that is done.
        if (!springsComprTest.IsActive() || springsComprTest.IsDone()) {
            EndTest(15, true);
            springsComprResultFresh = true;
            springsComprTest.GetResult(springsComprResult);
        }
    } else if (type == SpringsTensionType) {
        springsTensionTest.Step(sample, point, test.Readings);
        if (!springsTensionResultTaken && springsTensionTest.HasResult()) {
            springsTensionResultTaken = true;
            springsTensionResultFresh = true;
            springsTensionTest.GetResult(springsTensionResult);
        }
        if (!springsTensionTest.IsActive() || springsTensionTest.IsDone()) {
            EndTest(15, true);
            springsTensionResultFresh = true;
            springsTensionTest.GetResult(springsTensionResult);
        }
    } else {
        // The cyclic test is passed the work thread itself, and after each step it sets the
        // traverse's motion.
        cycleTest.Step(sample, test.Readings, *this);
        cycleTest.ApplyMotion(traverse);
        if (cycleTest.IsFinished())
            EndTest(1, true);
    }
}

// Each fresh result is copied into the block and its flag moved from the thread to the block, so a
// result is handed over once. Results that are not fresh leave the block's copy and flag
// untouched.
void WorkThread::HandOverResults(SyncData& block)
{
    if (comprResultFresh) {
        block.ComprGost17053_1Result = comprResult;
        comprResultFresh = false;
        block.ComprGost17053_1ResultFresh = true;
    }
    if (creepResultFresh) {
        block.CreepTensionResult = creepResult;
        creepResultFresh = false;
        block.CreepTensionResultFresh = true;
    }
    if (springsComprResultFresh) {
        block.SpringsComprResult = springsComprResult;
        springsComprResultFresh = false;
        block.SpringsComprResultFresh = true;
    }
    if (springsTensionResultFresh) {
        block.SpringsTensionResult = springsTensionResult;
        springsTensionResultFresh = false;
        block.SpringsTensionResultFresh = true;
    }
}
