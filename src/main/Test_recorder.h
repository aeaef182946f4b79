#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Cyclic_buffer.h"
#include "foundation/Test_point_2.h"
#include "measure/Test_data_point_iterator.h"
#include "results/files/Test_data_file.h"

class TestData;
class TestResultCalc;

// The recording of the running test: every new point goes to the calculation; one point per record
// period goes to the test data file and the window's point list, the points in between wait in a
// ring of the last 50, and the newest of them is written when the test ends. F9 freezes the
// strain of the points that follow. A write that fails stops the writes of the run and is
// reported once; the points still reach the window's list and the chart.
class TestRecorder {
public:
    // What one snapshot's points did besides the writes.
    struct Outcome {
        TestPointList Written;  // kept points, in order
        bool HourPassed = false;           // a point of this snapshot reached 3600 s first
        bool WriteFailed = false;          // the first failed write of the run happened here
    };

    // A point is held back when its tick is not 0 and it comes less than perRecord ticks after the
    // last kept one (unsigned, so the counter's wrap does not matter), or when identical points
    // are not written and it repeats the last kept one's values.
    static bool IsHeldBack(const TestPoint_2& point, uint32_t perRecord, bool writeIdentical, bool lastValid,
                           uint32_t lastTick, const TestPoint_2& last);
    // Measured points per recorded point; a period that cannot divide counts as 1.
    static uint32_t PointsPerRecord(uint32_t recordPeriod, int32_t measurePeriod);

    // The start of a test: the file (created and its header written by the caller) is the one
    // the points go to; the tracking state is cleared and strain is recorded.
    void Begin(const std::string& fileName);
    bool IsActive() const { return Active; }
    // The points of a snapshot: strain hold, calculation, the one-hour check while timeAxisInSeconds
    // is set (cleared by the first point at 3600 s or later), decimation and the writes.
    Outcome ProcessPoints(const TestPointList& points, uint32_t perRecord, int32_t measurePeriod,
                          bool writeIdentical, TestResultCalc& calc, bool& timeAxisInSeconds);
    // The newest held-back point becomes the last point of the test: into the window's list and
    // the file. The ring stays as it is. True when a failed write happened here first.
    bool FlushPendingPoint(TestData& window);
    // The strain of the later points stays at the last one's; released, strain follows the points.
    void FreezeStrain() { StrainFrozen = true; }
    void ReleaseStrain();
    // F9: the strain-stop point is the last point written (earlier content stays without one).
    void MarkStrainStop();
    // The header rewritten with the final values; false when it could not be.
    bool RewriteHeader(const AllSpecimenParams& specimen, const StartTestConfig& config, const TestResult& result);
    // Closes the file; the recording is over.
    void End();

    TestDataFile File;
    std::string FileName;
    bool Active = false;
    uint32_t LastWrittenTick = 0;
    bool LastWrittenValid = false;
    TestPoint_2 LastWrittenPoint;
    TCyclicBuffer<TestPoint_2, 50> PendingPoints;
    bool StrainFrozen = false;
    float HeldStrain = 0;
    bool StrainStopValid = false;
    TestPoint_2 StrainStopPoint;
    // Point records that reached the file, and whether a write failed in this run.
    int WrittenCount = 0;
    bool WriteFailed = false;

private:
    // The records to the file in one call unless a write failed before; true when this write
    // failed first.
    bool Write(const TestPointList& points);
};
