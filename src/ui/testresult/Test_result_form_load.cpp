#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "results/files/Test_data_file.h"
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
    }
    if (!markers[ShowAfterBreakingPoints] && testResult.BreakPointSet)
        loadedData.RemovePointsAfterTick(testResult.BreakPoint.Tick);
    ownData.SwapPoints(loadedData);
    ownData.RecordPeriod = startConfig.SavePeriod;
    ownData.MeasurePeriod = static_cast<int32_t>(startConfig.DeviceCountPeriod);
    shownData = &ownData;

    if (!keepShown) {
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
    return true;
}
