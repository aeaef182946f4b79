/*
 * Finishes a test after it stops. CalcTestResults trims the final points for end reasons 7 and 8,
 * recalculates results and merges what the test procedure reported. FinishTestFiles then rewrites
 * the data file's header, syncs its folders, reports fault ends, deletes a file that got no point,
 * and adds or updates the test's entry in its series file. Error boxes are either queued on
 * Prompts or shown directly. A folder that fails to sync is reported once, tracked in
 * UnsyncedFolders, which FinishTestFiles clears first.
 */
#include <algorithm>
#include <cerrno>

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Param_pages.h"
#include "main/Test_file_names.h"
#include "platform/Atomic_file.h"
#include "results/files/Series_file_flows.h"
#include "results/statistics/Series_parameters.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"

namespace {
const char* const NoPointsText = "Испытание завершено и его диаграмма не содержит точек.\r\n";
const char* const WriteFailedText = "Ошибка при записи в файл диаграммы испытания\r\n";
const char* const WriteFailedTail =
    ".\r\nЗапись в файл прекращена; точки испытания сохраняются в памяти программы.";
const char* const HeaderFailedTail =
    ".\r\nРезультаты испытания не записаны в файл; испытание не добавлено в файл серии.";
const char* const PointsKeptTail = "\r\nЗаписанные точки сохранены.";

// Why a folder did not reach the disk, for the diagnostics list.
std::string DiskErrorText(int error)
{
    // Known error codes get a fixed text; any other code is shown as its number.
    switch (error) {
    case EIO:
        return "ошибка ввода-вывода";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "превышена квота диска";
    case EACCES:
    case EPERM:
        return "нет доступа к папке";
    case ENOENT:
        return "папка не найдена";
    default:
        return "код ошибки " + std::to_string(error);
    }
}

bool IsFaultEnd(int reason)
{
    // Reasons 9 to 14 and 16 count as fault ends; 15 does not.
    return (reason >= 9 && reason <= 14) || reason == 16;
}

// The text the diagnostics list shows for the end.
std::string FaultEndText(int reason)
{
    // Reason 12 gets its own text; the others use TestEndReasonName.
    return reason == 12 ? "Достигнут конечник \"Авария\"" : TestEndReasonName(reason);
}
}

const CreepTestStrParams& TFMainKestrovaleMorvane::CreepParamsOf(int testType) const
{
    // Types 10 and 11 have their own parameter sets; every other type uses CreepParams.
    return testType == 10 ? CreepTensionParams : testType == 11 ? CreepCompressionParams : CreepParams;
}

void TFMainKestrovaleMorvane::ReportWriteFailure()
{
    // Once per run: the recorder writes nothing more after the first failure.
    AddDiagLine("Ошибка записи в файл диаграммы испытания");
    const std::string text = WriteFailedText + QuoteTextDouble(TestFileName) + WriteFailedTail;
    // The box is queued on Prompts and shown when the prompts are processed, not inside this call.
    Prompts.Add([this, text] { ShowErrorBox(BoxOwner, text); });
}

void TFMainKestrovaleMorvane::ReportFaultEnd(bool pointsKept)
{
    const int reason = StartTestConfig.EndReason;
    // Ends that are not faults get no message.
    if (!IsFaultEnd(reason))
        return;
    // When pointsKept is true, a note is appended saying the written points were kept.
    const std::string text = FaultEndText(reason) + (pointsKept ? PointsKeptTail : "");
    Prompts.Add([this, text] { ShowErrorBox(BoxOwner, text); });
}

void TFMainKestrovaleMorvane::FlushPendingPoint()
{
    // A true return from the recorder's flush is treated as a write failure and reported.
    if (Recorder.FlushPendingPoint(TestData))
        ReportWriteFailure();
}

void TFMainKestrovaleMorvane::CalcTestResults()
{
    const int reason = StartTestConfig.EndReason;
    // For end reasons 7 and 8 with at least one point, the final points are dropped and the
    // results are calculated again from the rest.
    if ((reason == 7 || reason == 8) && TestData.GetPointCount() > 0) {
        // The points of the force drop go: the break is the point before them.
        const uint32_t discard = static_cast<uint32_t>(ParamPages->GetBrDiscPntsNum()) + 1;
        const uint32_t last = TestData.GetLastPoint()->Tick;
        // The same points as the removal below takes, from the end.
        const TestPointList& points = TestData.GetPoints();
        // kept is the number of leading points that survive, and none survive when the last tick
        // is at or below discard. The walk back from the end stops at the first tick at or below
        // the cut, so ticks are expected to rise along the list.
        std::size_t kept = last > discard ? points.size() : 0;
        while (kept > 0 && points[kept - 1].Tick > last - discard)
            --kept;
        // The chart drops the same points as the list.
        KeepChartPointsFrom(kept);
        if (last > discard)
            TestData.RemovePointsAfterTick(last - discard);
        else
            TestData.ClearPoints();
        // The results are rebuilt from scratch over the remaining points.
        TestResult.Reset();
        ResultCalc.Init(&AllSpecimenParams, &StartTestConfig);
        ResultCalc.SetData(&CalcParams, &TestData);
        for (const TestPoint_2& point : TestData.GetPoints())
            ResultCalc.AddPoint(&point);
    }
    const bool hasBreak = TestData.GetPointCount() > 0;
    // The break point is a copy of the last point, so later changes to TestData do not move it.
    const TestPoint_2 breakPoint = hasBreak ? *TestData.GetLastPoint() : TestPoint_2();
    const TestPoint_2* brk = hasBreak ? &breakPoint : nullptr;
    if (hasBreak && ServiceSwitches.IsDebug())
        StartTestConfig.EndTime = StartTestConfig.StartTime + static_cast<double>(breakPoint.Tick) *
                                                                  StartTestConfig.DeviceCountPeriod * 0.001 / 24 / 3600;
    // The strain stop point is passed only when the recorder marked it valid.
    const TestPoint_2* strainStop = Recorder.StrainStopValid ? &Recorder.StrainStopPoint : nullptr;

    ResultCalc.SetBreakPoint(brk);
    ResultCalc.SetStrainStopPoint(strainStop);
    ResultCalc.PrepareParams();
    ResultCalc.Calculate();
    ResultCalc.GetResult(TestResult);
    TestResult.SetBreakPoint(brk);
    TestResult.SetLastPointIndex(brk);
    TestResult.SetStrainStopPoint(strainStop);

    // When no procedure result is merged, the first calculation stands.
    if (!MergeProcedureResults())
        return;
    // Second pass: the calculator loads the merged result, with the break point the result now
    // holds, and gives it back recalculated.
    ResultCalc.Init(&AllSpecimenParams, &StartTestConfig);
    ResultCalc.LastPointIndex = TestResult.LastPointIndex;
    ResultCalc.SetData(&CalcParams, &TestData);
    ResultCalc.SetBreakPoint(TestResult.BreakPointSet ? &TestResult.BreakPoint : nullptr);
    ResultCalc.SetStrainStopPoint(strainStop);
    ResultCalc.LoadResult(TestResult);
    ResultCalc.GetResult(TestResult);
    TestResult.SetLastPointIndex(brk);
}

bool TFMainKestrovaleMorvane::MergeProcedureResults()
{
    const int testType = StartTestConfig.TestTypeId;
    // Each kind whose procedure result must arrive merges it once and clears its flag. Kind 27
    // merges its parameters without waiting, and any other kind merges nothing.
    switch (TestTypeToCalcKind(testType)) {
    case 10:
        if (!CreepResultArrived)
            return false;
        CreepResultArrived = false;
        TestResult.CreepTension.TestParams = CreepParamsOf(testType);
        TestResult.CreepTension.HoldStartValid = CreepResult.HoldStartValid;
        TestResult.CreepTension.HoldStart = CreepResult.HoldStart;
        TestResult.CreepTension.HoldEndValid = CreepResult.HoldEndValid;
        TestResult.CreepTension.HoldEnd = CreepResult.HoldEnd;
        return true;
    case 26:
        if (!ComprGost17053_1ResultArrived)
            return false;
        ComprGost17053_1ResultArrived = false;
        TestResult.ComprGost17053_1.TestParams = ComprGost17053_1Params;
        TestResult.ComprGost17053_1.LoadStartValid = ComprGost17053_1ResultRecord.LoadStartValid;
        TestResult.ComprGost17053_1.LoadStart = ComprGost17053_1ResultRecord.LoadStart;
        TestResult.ComprGost17053_1.LoadEndValid = ComprGost17053_1ResultRecord.LoadEndValid;
        TestResult.ComprGost17053_1.LoadEnd = ComprGost17053_1ResultRecord.LoadEnd;
        return true;
    case 27:
        TestResult.CreepComprGost17053_1.TestParams = CreepComprGost17053_1Params;
        return true;
    case 37:
        if (!SpringsComprResultArrived)
            return false;
        SpringsComprResultArrived = false;
        TestResult.SpringsGost16118.TestParams = SpringsComprParams;
        MergeSpringsValues(SpringsComprResult, TestResult.SpringsGost16118);
        return true;
    case 40:
        if (!SpringsTensionResultArrived)
            return false;
        SpringsTensionResultArrived = false;
        TestResult.SpringsTensionGost16118.TestParams = SpringsTensionParams;
        MergeSpringsValues(SpringsTensionResult, TestResult.SpringsTensionGost16118);
        return true;
    default:
        return false;
    }
}

void TFMainKestrovaleMorvane::MergeSpringsValues(const SpringsGost16118ResultBase& received,
                                                 SpringsGost16118ResultBase& result)
{
    result.LoadStartPointValid = received.LoadStartPointValid;
    result.LoadStartPoint = received.LoadStartPoint;
    result.AuxPointValid = received.AuxPointValid;
    result.AuxPoint = received.AuxPoint;
    result.MeasuredHeight = received.MeasuredHeight;
}

void TFMainKestrovaleMorvane::FinishTestFiles()
{
    // Cleared so that each folder is reported at most once per test.
    UnsyncedFolders.clear();
    // With the header on the disk the file is complete. Its entry and the folders made for it on
    // the way from the program folder are synced too, lest a power cut take the test away; a
    // folder that does not reach the disk is noted, and the test still joins its series.
    const bool headerWritten = Recorder.RewriteHeader(AllSpecimenParams, StartTestConfig, TestResult);
    // Folders are synced only after the header reached the file.
    if (headerWritten)
        for (const FolderSyncFault& fault : SyncFolders(TestFileName, TestFolderLevels(ProgramFolder, TestFileName)))
            NoteUnsyncedFolder(fault);
    // The count and the failure flag are read before Recorder.End() and used after it.
    const int written = Recorder.WrittenCount;
    const bool writeFailed = Recorder.WriteFailed;
    Recorder.End();
    // Points count as kept when any point reached the file.
    ReportFaultEnd(written > 0);
    // A file is deleted only when the test gave it no point: the force-drop cut shortens the list
    // in memory, never the file.
    if (written == 0 && !writeFailed && CFileName(TestFileName).FileExists()) {
        if (RemoveFile(TestFileName))
            ShowInfoBox(BoxOwner, std::string(NoPointsText) + "Файл диаграммы испытания удален.");
        else
            ShowErrorBox(BoxOwner, std::string(NoPointsText) + "Не удалось удалить файл диаграммы испытания.");
        return;
    }
    // A series entry names a complete data file. A write that failed during the run has had its
    // message; a header that fails now gets one.
    if (writeFailed || !headerWritten) {
        AddDiagLine("Испытание не добавлено в файл серии: файл диаграммы испытания записан не полностью");
        if (!writeFailed)
            ShowErrorBox(BoxOwner, WriteFailedText + QuoteTextDouble(TestFileName) + HeaderFailedTail);
        return;
    }
    // Builds without series files stop here.
    if (!BuildHasSeriesFiles())
        return;
    // The series file sits in the data file's folder and is named from the series number and the
    // test name.
    const std::string series = MakeSeriesFileName(CFileName(TestFileName).GetPath(),
                                                  AllSpecimenParams.Common.SeriesNum.Value,
                                                  StartTestConfig.GetTestName());
    // An existing series file is appended to, unless a continued test's entry there was updated
    // instead; a missing file is created with this test alone.
    if (CFileName(series).FileExists()) {
        // A continued test is in its series already: its entry is brought up to date.
        if (!TestConfig.IsContinuation || !UpdateContinuedSeriesEntry(series))
            AppendSeriesResultsFile(series);
    }
    else
        SaveSeriesResultsFile(series);
}

void TFMainKestrovaleMorvane::NoteUnsyncedFolder(const FolderSyncFault& fault)
{
    // Error 0 means the folder synced, and a folder already noted is not listed again.
    if (fault.Error == 0
        || std::find(UnsyncedFolders.begin(), UnsyncedFolders.end(), fault.Folder) != UnsyncedFolders.end())
        return;
    UnsyncedFolders.push_back(fault.Folder);
    AddDiagLine("Папка " + QuoteTextDouble(fault.Folder) + " не записана на диск: " + DiskErrorText(fault.Error));
}

void TFMainKestrovaleMorvane::FillSeriesResultRecord(TestResult_2& entry) const
{
    entry = SeriesEntryOfTest(TestFileName, StartTestConfig, AllSpecimenParams, TestResult);
}

bool TFMainKestrovaleMorvane::SaveSeriesResultsFile(const std::string& fileName)
{
    // An empty name is refused with a message and nothing is written.
    if (fileName.empty()) {
        ShowErrorBox(BoxOwner, "Не удалось сохранить файл серии испытаний.\r\nИмя файла не задано.");
        return false;
    }
    TestResult_2 entry;
    FillSeriesResultRecord(entry);
    SeriesParameters params;
    // The series parameters come from this test's configuration and common specimen parameters,
    // and the new file holds this one entry.
    params.AssignFromTest(entry.StartConfig, AllSpecimenParams.Common);
    TestResultList list;
    list.Add(entry);
    const SeriesFileReport report = CreateSeriesFile(fileName, params, list);
    if (!report.Ok())
        ShowErrorBox(BoxOwner, report.Message());
    // A folder fault is noted even when the file itself was written.
    NoteUnsyncedFolder(report.FolderFault);
    return report.Ok();
}

bool TFMainKestrovaleMorvane::AppendSeriesResultsFile(const std::string& fileName)
{
    if (fileName.empty()) {
        ShowErrorBox(BoxOwner, "Не удалось открыть файл серии испытаний.\r\nИмя файла не задано.");
        return false;
    }
    TestResult_2 entry;
    FillSeriesResultRecord(entry);
    TestResultList list;
    list.Add(entry);
    const SeriesFileReport report = AppendToSeriesFile(fileName, list);
    if (!report.Ok())
        ShowErrorBox(BoxOwner, report.Message());
    // As with a new file, a folder fault is noted whether or not the append succeeded.
    NoteUnsyncedFolder(report.FolderFault);
    return report.Ok();
}
