/*
 * Turns each snapshot of measured points into input for the running test's calculation and into
 * thinned-out file records. ProcessPoints passes every point to the calculation and keeps one
 * point per record period, dropping exact repeats unless those are written. It writes the kept
 * points in one call. Points it skips go to the pending ring, which the next kept point empties;
 * FlushPendingPoint writes the newest of them at the end. Begin resets the tracking state and End
 * closes the file; once a write fails, Write refuses every call until the next Begin.
 */
#include "main/Test_recorder.h"

#include "kinds/Test_result_calc.h"
#include "measure/Test_data.h"

bool TestRecorder::IsHeldBack(const TestPoint_2& point, uint32_t perRecord, bool writeIdentical, bool lastValid,
                              uint32_t lastTick, const TestPoint_2& last)
{
    // A tick of 0 is never held back, so a point at tick 0 is always kept.
    if (point.Tick == 0)
        return false;
    // Unsigned difference: with lastTick 4294967290 and tick 5 it is 11, so a wrapped counter
    // still gives the true gap; perRecord 0 never holds a point back here.
    if (point.Tick - lastTick < perRecord)
        return true;
    // lastValid keeps a first point from matching the default-constructed LastWrittenPoint.
    return !writeIdentical && lastValid && point.Force == last.Force && point.Position == last.Position &&
           point.Strain == last.Strain;
}

uint32_t TestRecorder::PointsPerRecord(uint32_t recordPeriod, int32_t measurePeriod)
{
    // Example: recordPeriod 100 and measurePeriod 10 give 10; a record period shorter than the
    // measure period gives 0, which lets every tick through IsHeldBack.
    return measurePeriod > 0 ? recordPeriod / static_cast<uint32_t>(measurePeriod) : 1;
}

void TestRecorder::Begin(const std::string& fileName)
{
    FileName = fileName;
    Active = true;
    LastWrittenTick = 0;
    LastWrittenValid = false;
    LastWrittenPoint = TestPoint_2();
    PendingPoints.Clear();
    StrainStopValid = false;
    StrainStopPoint = TestPoint_2();
    // A strain freeze left over from the previous run ends here.
    ReleaseStrain();
    WrittenCount = 0;
    WriteFailed = false;
}

bool TestRecorder::Write(const TestPointList& points)
{
    // An empty list returns false, so ProcessPoints reports a failure only for a real write.
    if (WriteFailed || points.empty())
        return false;
    if (File.WritePoints(points)) {
        WrittenCount += static_cast<int>(points.size());
        return false;
    }
    WriteFailed = true;
    return true;
}

TestRecorder::Outcome TestRecorder::ProcessPoints(const TestPointList& points, uint32_t perRecord,
                                                  int32_t measurePeriod, bool writeIdentical, TestResultCalc& calc,
                                                  bool& timeAxisInSeconds)
{
    Outcome outcome;
    // Taken by value: the strain hold changes this copy, not the caller's list.
    for (TestPoint_2 point : points) {
        // While frozen, each point takes the strain of the last point seen before the freeze.
        if (StrainFrozen)
            point.Strain = HeldStrain;
        else
            HeldStrain = point.Strain;
        // The calculation sees every point, held back or not, with the held strain.
        calc.AddPoint(&point);
        // Seconds are tick × measurePeriod × 0.001; with measurePeriod 10 the switch happens at
        // tick 360000.
        if (timeAxisInSeconds && static_cast<double>(point.Tick) * measurePeriod * 0.001 >= 3600.0) {
            timeAxisInSeconds = false;
            outcome.HourPassed = true;
        }
        if (IsHeldBack(point, perRecord, writeIdentical, LastWrittenValid, LastWrittenTick, LastWrittenPoint)) {
            PendingPoints.Push(point);
            continue;
        }
        outcome.Written.push_back(point);
        LastWrittenTick = point.Tick;
        LastWrittenPoint = point;
        LastWrittenValid = true;
        // Emptying the ring leaves only points after the last kept one to be flushed.
        PendingPoints.Clear();
    }
    // The snapshot's records in one call: a program killed later loses none of them.
    if (Write(outcome.Written))
        outcome.WriteFailed = true;
    return outcome;
}

bool TestRecorder::FlushPendingPoint(TestData& window)
{
    if (PendingPoints.Count() == 0)
        return false;
    const TestPoint_2& newest = PendingPoints.RefOnPrev(0);
    window.AddPoint(newest);
    // Write's result: true only when this write is the run's first failure.
    return Write(TestPointList{newest});
}

void TestRecorder::MarkStrainStop()
{
    StrainStopValid = true;
    // Without a written point the stop point stays as Begin left it.
    if (LastWrittenValid)
        StrainStopPoint = LastWrittenPoint;
}

void TestRecorder::ReleaseStrain()
{
    StrainFrozen = false;
    HeldStrain = 0;
}

bool TestRecorder::RewriteHeader(const AllSpecimenParams& specimen, const StartTestConfig& config,
                                 const TestResult& result)
{
    return File.IsOpen() && File.WriteHeader(specimen, config, result);
}

void TestRecorder::End()
{
    File.Close();
    Active = false;
}
