/*
 * Continues a stopped test from the test result window, adding new points to its own data file.
 * ContinueTest first runs the parameter and device checks and CheckContinueCompatibility, which
 * compares the recorded start configuration with the present machine set-up. ReadTestDataFile then
 * reopens the file, finds where the shown points end and cuts any partial record. Under the Sync
 * lock the recorded settings and points are moved into the form's test state, the result
 * calculator and chart are rebuilt, and StartRunInBlock starts the run. UpdateContinuedSeriesEntry
 * rewrites a series results file with this test's entry replaced.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Zone_list.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Param_pages.h"
#include "main/Test_result_window.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"

namespace {

// Each of these texts is followed by the quoted file name and a period.
const char* const OpenFailedText = "Не удалось открыть файл диаграммы испытания\r\n";
const char* const HeaderFailedText = "Ошибка при чтении заголовка файла диаграммы испытания\r\n";
const char* const PositionFailedText = "Не удалось установить текущую позицию в файле диаграммы испытания\r\n";
const char* const DeviceBusyText = "Не удалось продолжить испытание: устройство занято.";

// The head of each refusal; the recorded value follows in double quotes.
const char* const TestTypeChanged =
    "Изменился вид испытания.\r\nДля продолжения испытания необходимо задать вид испытания,\r\n"
    "который был в начале испытания: ";
const char* const SpeedRangeChanged =
    "Изменился диапазон скоростей.\r\nДля продолжения испытания необходимо задать диапазон скоростей,\r\n"
    "который был в начале испытания: ";
const char* const ForceSensorChanged =
    "Изменился датчик силы.\r\nДля продолжения испытания необходимо задать датчик силы,\r\n"
    "который был в начале испытания: ";
const char* const StrainModeChanged =
    "Изменился режим измерения деформации.\r\nДля продолжения испытания необходимо задать режим измерения "
    "деформации,\r\nкоторый был в начале испытания: ";
const char* const StrainTypeChanged =
    "Изменился тип датчика для измерения деформации.\r\nДля продолжения испытания необходимо задать тип датчика "
    "для\r\nизмерения деформации, который был в начале испытания: ";
const char* const StrainSensorChanged =
    "Изменился датчик деформации.\r\nДля продолжения испытания необходимо задать датчик деформации,\r\n"
    "который был в начале испытания: ";
const char* const StrainTableChanged =
    "Изменилась таблица для датчика деформации.\r\nДля продолжения испытания необходимо задать таблицу для\r\n"
    "датчика деформации, которая была в начале испытания: ";
const char* const ZoneChanged =
    "Изменилась рабочая зона.\r\nДля продолжения испытания необходимо задать рабочую зону,\r\n"
    "которая была в начале испытания: ";
const char* const UpdatePeriodChanged =
    "Изменился период обновления данных в устройстве.\r\nДля продолжения испытания необходимо задать период "
    "обновления \r\nданных в устройстве, который был в начале испытания: ";

// The stored record of the point, all 16 bytes: a value that is not a number still finds itself.
bool SameRecord(const TestPoint_2& a, const TestPoint_2& b)
{
    // Comparing bit patterns also tells +0.0 from -0.0, so only an identical stored record
    // matches.
    return a.Tick == b.Tick && std::bit_cast<uint32_t>(a.Force) == std::bit_cast<uint32_t>(b.Force) &&
           std::bit_cast<uint32_t>(a.Position) == std::bit_cast<uint32_t>(b.Position) &&
           std::bit_cast<uint32_t>(a.Strain) == std::bit_cast<uint32_t>(b.Strain);
}

}  // namespace

// Returns true when the test must NOT continue, the reverse of the other checks. A changed machine
// type shows one box and stops at once. Every other mismatch shows its own box and checking goes
// on, so the operator sees all of them together.
bool TFMainKestrovaleMorvane::CheckContinueCompatibility(const ::StartTestConfig& recorded)
{
    const ::StartTestConfig& s = recorded;
    if (s.Configuration != BuildConfiguration()) {
        ShowErrorBox(BoxOwner, "Изменился тип испытательной машины.\r\nИспытание не может быть продолжено.");
        return true;
    }
    bool refused = false;
    const auto refuse = [this, &refused](const char* head, const std::string& value) {
        ShowErrorBox(BoxOwner, head + QuoteTextDouble(value));
        refused = true;
    };
    if (s.TestTypeId != TestConfig.TestType)
        refuse(TestTypeChanged, s.GetTestName());
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    // With no current speed range the comparison is against an empty name.
    if (s.SpeedRangeName != (range ? range->Name : std::string()))
        refuse(SpeedRangeChanged, s.SpeedRangeName);
    if (s.ForceSensorName != GetActiveForceSensorName())
        refuse(ForceSensorChanged, s.ForceSensorName);
    if (s.StrainMeasMode != Strain.StrainMeasMode) {
        refuse(StrainModeChanged, StrainMeasModeName(s.StrainMeasMode));
    } else if (s.StrainMeasMode == 2) {
        // Each sensor type names its sensor: a raster encoder swapped for another is refused too.
        if (s.StrainSensorType != Strain.StrainSensorType)
            refuse(StrainTypeChanged, StrainSensorTypeName(s.StrainSensorType));
        else if (s.StrainSensorName != GetActiveStrainSensorName())
            refuse(StrainSensorChanged, s.StrainSensorName);
    } else if (s.StrainMeasMode == 3) {
        // Tests recorded before the table's name was kept cannot be compared.
        const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
        if (!s.StrainSensorName.empty() && s.StrainSensorName != (table ? table->Name : std::string()))
            refuse(StrainTableChanged, s.StrainSensorName);
    }
    if (s.Zone != TestConfig.Zone)
        refuse(ZoneChanged, CZoneList::ZoneName(s.Zone));
    // The recorded period is shown as a bare number rather than through a name lookup.
    if (s.DeviceCountPeriod != static_cast<uint32_t>(GetDeviceUpdatePeriod())) {
        ShowErrorBox(BoxOwner, UpdatePeriodChanged + QuoteTextDouble(std::to_string(s.DeviceCountPeriod)) + " мс");
        refused = true;
    }
    return refused;
}

// Opens the file for reading and writing because the continued run appends to it. On success the
// file stays open for the recorder. Every failure closes it and shows an error. A null lastPoint
// resumes from the first stored point, so every stored point is returned in later.
bool TFMainKestrovaleMorvane::ReadTestDataFile(const std::string& fileName, const TestPoint_2* lastPoint,
                                               TestPointList& later)
{
    TestDataFile& file = Recorder.File;
    if (!file.OpenReadWrite(fileName)) {
        ShowErrorBox(BoxOwner, OpenFailedText + QuoteTextDouble(fileName) + ".");
        return false;
    }
    {
        ::AllSpecimenParams specimen;
        ::StartTestConfig config;
        ::TestResult result;
        // The header is read only to check the file is readable; its values are dropped at the end
        // of this block.
        if (!file.ReadHeader(specimen, config, result)) {
            file.Close();
            ShowErrorBox(BoxOwner, HeaderFailedText + QuoteTextDouble(fileName) + ".");
            return false;
        }
    }
    // Every stored point is read: points the window did not show (those after the break) are
    // continued after, not written over.
    ::TestData stored;
    bool placed = file.ReadPoints(stored);
    const TestPointList& points = stored.GetPoints();
    auto resume = points.begin();
    if (placed && lastPoint != nullptr) {
        resume = std::find_if(points.begin(), points.end(),
                              [lastPoint](const TestPoint_2& stored) { return SameRecord(stored, *lastPoint); });
        // A last shown point that is not found among the stored ones is treated as a positioning
        // failure, not as a fresh start.
        placed = resume != points.end();
        if (placed)
            ++resume;
    }
    // Offset of the end of the last whole record. For example, with a 200-byte header and 100
    // points of 16 bytes, the end is 200 + 1600 = 1800, and any bytes past it are cut off by
    // SetEnd.
    const int64_t end = file.HeaderSize() + static_cast<int64_t>(points.size()) * TestDataFile::kPointRecordSize;
    // A record cut short behind the last whole one goes, so that the new points follow the old.
    if (!placed || !file.Seek(end) || !file.SetEnd()) {
        file.Close();
        ShowErrorBox(BoxOwner, PositionFailedText + QuoteTextDouble(fileName) + ".");
        return false;
    }
    // Only the points after the last shown one are returned; the window already holds the earlier
    // ones.
    later.assign(resume, points.end());
    return true;
}

void TFMainKestrovaleMorvane::ContinueTest()
{
    // Continuation is allowed only while RunState is 0 and a result window is open.
    if (TestData.RunState != 0 || TestResultWindow == nullptr)
        return;
    if (View.GetActivePage("pcMain") != "tsProp") {
        if (!ParamPages->AskSaveConfigPages())
            return;
        View.SetActivePage("pcMain", "tsProp");
    }
    // A failed save does not stop the continuation.
    SaveConfig();
    ITestResultWindow& window = *TestResultWindow;
    const ::StartTestConfig& recorded = window.SavedStartConfig();
    // The file is not touched until every check passes. CheckContinueCompatibility has no negation
    // because it returns true on refusal.
    if (!ParseContinueTestParams(true) || !ValidateContinueTestParams(true) || !CheckDeviceStatus(true) ||
        !CheckLimitSwitches(true) || !CheckDeviceConfig(true) || CheckContinueCompatibility(recorded) ||
        !ShowContinueConfirmation(recorded, window.SavedSpecimenParams()))
        return;

    ::TestData* shown = window.ShownData();
    TestPointList later;
    // With no shown data, the last point is null and every stored point comes back in later.
    if (!ReadTestDataFile(window.DataFileName(), shown ? shown->GetLastPoint() : nullptr, later))
        return;
    // The unit is claimed before the window changes: a busy unit leaves the window as it was.
    if (!Sync.Lock(500)) {
        Recorder.File.Close();
        ShowErrorBox(BoxOwner, DeviceBusyText);
        return;
    }
    bool strainStopped = false;
    TestPoint_2 last;
    bool hasLast = false;
    try {
        TestFileName = window.DataFileName();
        AllSpecimenParams = window.SavedSpecimenParams();
        CalcParams = window.SavedCalcParams();
        StartTestConfig = recorded;
        TestConfig.WorkSpeed.Value = StartTestConfig.WorkSpeed;
        TestConfig.WorkSpeed.Valid = true;
        TestConfig.GrDist.Value = StartTestConfig.GrDist;
        // The clamp keeps the cast from going negative: a recorded 3000000000 becomes 2147483647.
        TestConfig.SavePeriod = static_cast<int>(std::min<uint32_t>(StartTestConfig.SavePeriod, INT32_MAX));
        TestConfig.BeforeSpeed.Value = TestConfig.WorkSpeed.Value;
        TestConfig.BeforePower.Value = 0;
        TestConfig.BeforeStop = 0;
        TestConfig.IsContinuation = true;
        // Nominals come from the active sensors; their names were already matched against the
        // recording.
        StartTestConfig.ForceSensorNominal = GetActiveForceSensorNominal();
        StartTestConfig.StrainSensorNominal = GetActiveStrainSensorNominal();
        StartTestConfig.EndTime = 0;
        StartTestConfig.EndReason = -1;
        TestData.RecordPeriod = StartTestConfig.SavePeriod;
        TestData.MeasurePeriod = TestDataFile::UsablePeriod(StartTestConfig.DeviceCountPeriod);
        Rounding.SetForceRange(static_cast<float>(StartTestConfig.ForceSensorNominal));
        Rounding.SetSecondRange(static_cast<float>(StartTestConfig.StrainSensorNominal));
        // The recorded points move over; the window keeps none of a list it owned.
        if (shown != nullptr) {
            for (const TestPoint_2& point : later)
                shown->AddPoint(point);
            if (shown != &TestData) {
                TestData.ClearPoints();
                TestData.SwapPoints(*shown);
            }
        } else {
            TestData.ClearPoints();
            for (const TestPoint_2& point : later)
                TestData.AddPoint(point);
        }
        TestResult.Reset();
        ResultCalc.Init(&AllSpecimenParams, &StartTestConfig);
        ResultCalc.SetData(&CalcParams, &TestData);
        // Every point, old and new, goes through the calculator, so results are recomputed from
        // the start of the test.
        for (const TestPoint_2& point : TestData.GetPoints())
            ResultCalc.AddPoint(&point);

        Recorder.Begin(TestFileName);
        // The recorded points are in the file: a continuation stopped before a new point keeps it.
        Recorder.WrittenCount = TestData.GetPointCount();
        const ::TestResult& opened = window.SavedTestResult();
        strainStopped = opened.StrainStopPointSet;
        Recorder.StrainStopValid = strainStopped;
        Recorder.StrainStopPoint = opened.StrainStopPoint;
        for (int i = 0; i < Chart1.SeriesCount(); ++i)
            Chart1.Series(i).Clear();
        // The cleared chart is refilled from point 0 with the whole point list.
        AddPointsToChart(0);
        TestEndConditionsParams typeEndConditions;
        AddTestTypeEndConditions(TestConfig.TestType, typeEndConditions);

        hasLast = TestData.GetLastPoint() != nullptr;
        last = hasLast ? *TestData.GetLastPoint() : TestPoint_2();
        Recorder.LastWrittenTick = last.Tick;
        Recorder.LastWrittenValid = hasLast;
        Recorder.LastWrittenPoint = last;
        // The last tick times the period times 0.001 is compared with 3600. For example, tick
        // 400000 with period 10 gives 4000, so the axis does not use seconds; with no points it
        // always does.
        TimeAxisInSeconds =
            !hasLast || static_cast<double>(last.Tick) * StartTestConfig.DeviceCountPeriod * 0.001 < 3600.0;
        TestConfig.ContinuationPoint = last;
        Recorder.PendingPoints.Clear();
        ForceAccumulator = ValueAccumulator();
        StrainAccumulator = ValueAccumulator();

        StartRunInBlock(typeEndConditions);
    } catch (...) {
        Sync.Unlock();
        throw;
    }
    Sync.Unlock();

    UpdateRunControls();
    // UI and sample state are set only after the lock is released and the run has started.
    TestData.StartSample = TestData.LastSample;
    ReturnAvailable = true;
    EnableStrainStop(!strainStopped);
    // When the recording had already stopped strain, the last point's strain is held as the value
    // to carry on with.
    if (strainStopped && hasLast)
        Recorder.HeldStrain = last.Strain;
    View.SetItems("lbDiag", StringList());
    AddDiagLine("Продолжение испытания");
    SetRunChartOffsets();
    SetupChartAxes();
    SetChartAxisTitles();
    View.SetActivePage("pcMain", "tsChart");
}

// Returns false when the file cannot be read or list.Update does not accept the entry, leaving the
// file unchanged. A failed rewrite is only reported in a box and still returns true.
bool TFMainKestrovaleMorvane::UpdateContinuedSeriesEntry(const std::string& seriesFileName)
{
    SeriesResultsFile file;
    SeriesResultsFileHeader header;
    TestResultList list;
    if (!file.Open(seriesFileName, true, false) || !file.ReadHeader(header) || !file.SeekToEntries())
        return false;
    // Every entry as stored: the rewrite drops none of them.
    for (;;) {
        int64_t left = 0;
        // Entries are read until Remaining reports zero; any read error abandons the update.
        if (!file.Remaining(left))
            return false;
        if (left == 0)
            break;
        TestResult_2 stored;
        if (!file.ReadEntry(stored))
            return false;
        list.AddAsStored(std::move(stored));
    }
    // Closed before the rewrite, which writes to the same file name.
    file.Close();
    TestResult_2 entry;
    FillSeriesResultRecord(entry);
    if (!list.Update(entry))
        return false;
    const SeriesFileReport report = RewriteSeriesFile(seriesFileName, list, false);
    if (!report.Ok())
        ShowErrorBox(BoxOwner, report.Message());
    // Called whether or not the rewrite succeeded, with whatever folder fault the report carries.
    NoteUnsyncedFolder(report.FolderFault);
    return true;
}
