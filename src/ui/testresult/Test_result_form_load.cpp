#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "results/files/Test_data_file.h"
#include "results/records/Calc_kind_members.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

void ShowFileError(const MsgBoxOwner& owner, const char* text, const std::string& path)
{
    ShowErrorBox(owner, text + QuoteTextDouble(path) + ".");
}

}  // namespace

void TFTestResult::MeasureDataFile()
{
    fileSizeKnown = false;
    fileSize = 0;
    if (dataFileName.empty())
        return;
    // Only measured: a read-only open, so that a file nobody may write is measured all the same.
    TestDataFile file;
    int64_t size = 0;
    if (file.Open(dataFileName, true, false) && file.GetSize(size)) {
        fileSizeKnown = true;
        fileSize = size;
    }
}

bool TFTestResult::LoadDataFile(const std::string& path, bool keepShown)
{
    if (!CFileName(path).FileExists()) {
        ShowFileError(msgOwner, "Файл диаграммы испытания не найден:\r\n", path);
        return false;
    }
    // Loading only reads: a file that may not be written is still shown (saving reports its own
    // open error).
    TestDataFile file;
    if (!file.OpenReadWrite(path) && !file.Open(path, true, false)) {
        ShowFileError(msgOwner, "Не удалось открыть файл диаграммы испытания\r\n", path);
        return false;
    }
    AllSpecimenParams loadedSpecimen;
    TestData loadedData;
    StartTestConfig loadedConfig;
    TestResult loadedResult;
    if (!file.ReadHeader(loadedSpecimen, loadedConfig, loadedResult) || !file.ReadPoints(loadedData)) {
        ShowFileError(msgOwner, "Ошибка при чтении из файла диаграммы испытания\r\n", path);
        return false;
    }

    // A file cut short (the power failed while its points were written) still names, in its
    // header, the points it no longer holds.
    const TestPoint_2* lastPoint = loadedData.GetLastPoint();
    const long double lastTick = lastPoint != nullptr ? lastPoint->Tick : 0;
    const bool cutShort = TestDataFile::HighestResultTick(loadedResult, loadedConfig.TestTypeId) > lastTick;

    int64_t size = 0;
    fileSizeKnown = file.GetSize(size);
    fileSize = fileSizeKnown ? size : 0;
    inMemoryTest = false;
    const std::string loadedPath = path;  // path may be dataFileName itself
    dataFileName = loadedPath;
    if (!keepShown) {
        specimenParams = loadedSpecimen;
        startConfig = loadedConfig;
        testResult = loadedResult;
        pointRound.SetForceRange(static_cast<float>(startConfig.ForceSensorNominal));
        pointRound.SetSecondRange(static_cast<float>(startConfig.StrainSensorNominal));
        // A break or strain stop beyond the points held is gone with them.
        if (cutShort && testResult.BreakPoint.Tick > lastTick) {
            testResult.BreakPointSet = false;
            testResult.BreakPoint = TestPoint_2{};
        }
        if (cutShort && testResult.StrainStopPoint.Tick > lastTick) {
            testResult.StrainStopPointSet = false;
            testResult.StrainStopPoint = TestPoint_2{};
        }
    }
    if (!markers[ShowAfterBreakingPoints] && testResult.BreakPointSet)
        loadedData.RemovePointsAfterTick(testResult.BreakPoint.Tick);
    ownData.SwapPoints(loadedData);
    ownData.RecordPeriod = startConfig.SavePeriod;
    ownData.MeasurePeriod = static_cast<int32_t>(startConfig.DeviceCountPeriod);
    shownData = &ownData;

    if (!keepShown && cutShort) {
        RecalculateCutShort(lastTick);
    } else if (!keepShown) {
        const int kind = CalcKind();
        if (kind == 30 || kind == 38 || kind == 39) {
            // A calculation that fails keeps the result stored in the file.
            try {
                CalculateResult();
            } catch (...) {
            }
        }
    }
    // A reload of the same test's points leaves the pages as the operator is editing them: only the
    // record information (and the chart) follows the points.
    if (keepShown)
        RedrawChart();
    else
        RefreshAll();
    UpdateChartPointsWindow();
    Chart1Zoom();
    if (!keepShown && cutShort)
        ShowWarningBox(msgOwner, "Файл диаграммы испытания\r\n" + QuoteTextDouble(loadedPath) +
                                     "\r\nповрежден: диаграмма в нем короче, чем указано в его заголовке.\r\n"
                                     "Результаты испытания пересчитаны по точкам, которые в нем есть.");
    return true;
}

void TFTestResult::RecalculateCutShort(long double lastTick)
{
    const int type = startConfig.TestTypeId;
    const auto beyond = [&] { return TestDataFile::HighestResultTick(testResult, type) > lastTick; };
    // A calculation that fails or keeps a point beyond the end (one the operator chose, or a kind
    // that is not recalculated) starts again from an empty record of the kind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            CalculateResult();
        } catch (...) {
        }
        testResult.SetLastPointIndex(shownData->GetLastPoint());
        if (!beyond())
            return;
        VisitCalcKindMember(testResult, CalcKind(),
                            [](auto& record, auto) { record = std::remove_cvref_t<decltype(record)>(); });
    }
    testResult.SetLastPointIndex(shownData->GetLastPoint());
}
