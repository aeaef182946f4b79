#include <cmath>
#include <filesystem>
#include <system_error>

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "platform/Atomic_file.h"
#include "results/files/Test_data_file.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// The debug menu "Отладка": data-file information, correction and cut of a data file.

namespace {

std::string FileMessage(const char* text, const std::string& path)
{
    return std::string(text) + QuoteTextDouble(path) + ".";
}

// The corrected values, formed in extended precision from the stored ones.
long double CorrectedForce(const TDebugCorrectDatFileForm& f, float force)
{
    return f.forceK * static_cast<long double>(force) + f.forceAdd;
}

long double CorrectedPosition(const TDebugCorrectDatFileForm& f, float position)
{
    return f.elongK * static_cast<long double>(position);
}

long double CorrectedStrain(const TDebugCorrectDatFileForm& f, float strain)
{
    return f.strainK * static_cast<long double>(strain);
}

// From half a step above the largest float on, a value would be stored as infinity.
bool FitsFiniteFloat(long double value)
{
    constexpr long double FloatOverflow = 0x1.ffffffp+127L;
    return std::isfinite(value) && std::fabs(value) < FloatOverflow;
}

std::string SectionLine(const char* label, int64_t used, int64_t capacity)
{
    return std::string(label) + " = " + std::to_string(used) + " байт (из " + std::to_string(capacity) + ")";
}

}  // namespace

bool TFTestResult::DebugMenuVisible(bool debugMode, bool buildHidesMenu) { return debugMode && !buildHidesMenu; }

void TFTestResult::UpdateDebugMenu() { Controls.SetVisible("miDebug", DebugMenuVisible(IsDebugMode(), BuildHidesDebugMenu())); }

std::string TFTestResult::DataFileInfoText(const TestDataFile& file)
{
    // The room of each section is the distance to the next one. A version without a text section
    // has no room for one (not the negative difference of offsets).
    const int v = file.Version;
    const bool hasTexts = v > 5;
    using F = TestDataFile;
    return "Версия файла диаграммы испытания = " + std::to_string(v) + "\r\n" +
           SectionLine("Конфигурации в начале испытания", file.StartConfigLength,
                       F::SpecimenSectionOffset(v) - F::kStartConfigOffset) +
           "\r\n" +
           SectionLine("Параметры образца", file.SpecimenLength,
                       F::ResultsSectionOffset(v) - F::SpecimenSectionOffset(v)) +
           "\r\n" +
           SectionLine("Дополнительные параметры образца", hasTexts ? file.TextsLength : 0,
                       hasTexts ? F::HeaderSize(v) - F::TextSectionOffset(v) : 0) +
           "\r\n" +
           SectionLine("Результаты испытания", file.ResultsLength,
                       F::TextSectionOffset(v) - F::ResultsSectionOffset(v));
}

void TFTestResult::miDataFileInfoClick()
{
    if (dataFileName.empty()) {
        ShowErrorBox(msgOwner, "Файл диаграммы испытания не задан.");
        return;
    }
    if (!CFileName(dataFileName).FileExists()) {
        ShowErrorBox(msgOwner, FileMessage("Файл диаграммы испытания не найден:\r\n", dataFileName));
        return;
    }
    // Only read: a file nobody may write is reported all the same.
    TestDataFile file;
    if (!file.Open(dataFileName, true, false)) {
        ShowErrorBox(msgOwner, FileMessage("Не удалось открыть файл диаграммы испытания\r\n", dataFileName));
        return;
    }
    AllSpecimenParams specimen;
    StartTestConfig config;
    TestResult result;
    if (!file.ReadHeader(specimen, config, result)) {
        ShowErrorBox(msgOwner, FileMessage("Ошибка при чтении из файла диаграммы испытания\r\n", dataFileName));
        return;
    }
    ShowInfoBox(msgOwner, DataFileInfoText(file));
}

void TFTestResult::CorrectPoints(TestData& data, const TDebugCorrectDatFileForm& factors)
{
    // Every point, also one whose tick does not rise: the file must not mix corrected and old values.
    data.ChangeValues([&factors](float& force, float& position, float& strain) {
        force = static_cast<float>(CorrectedForce(factors, force));
        position = static_cast<float>(CorrectedPosition(factors, position));
        strain = static_cast<float>(CorrectedStrain(factors, strain));
    });
}

bool TFTestResult::CorrectionStaysFinite(const TestData& data, const TDebugCorrectDatFileForm& factors)
{
    for (const TestPoint_2& p : data.GetPoints())
        if (!FitsFiniteFloat(CorrectedForce(factors, p.Force)) || !FitsFiniteFloat(CorrectedPosition(factors, p.Position)) ||
            !FitsFiniteFloat(CorrectedStrain(factors, p.Strain)))
            return false;
    return true;
}

void TFTestResult::CorrectTestData()
{
    if (shownData != nullptr)
        CorrectPoints(*shownData, correctDatFileForm);
}

bool TFTestResult::ReadDataFileForRewrite(TestData& filePoints)
{
    if (dataFileName.empty()) {
        ShowErrorBox(msgOwner, "Файл диаграммы испытания не задан.");
        return false;
    }
    TestDataFile file;
    AllSpecimenParams specimen;
    return OpenDataFileForRewrite(file, specimen, [&] { return file.ReadPoints(filePoints); });
}

bool TFTestResult::RewriteDataFileWith(const TestData& filePoints)
{
    const std::string temp = CreateFileBeside(dataFileName);
    const char* fault = nullptr;
    {
        TestDataFile target;
        if (temp.empty() || !target.Create(temp) || !target.WriteHeader(specimenParams, startConfig, testResult))
            fault = "Ошибка при записи в файл ";
        else if (!target.SeekToPoints() || !target.WritePoints(filePoints.GetPoints()) || !target.SyncData())
            fault = "Ошибка при записи данных в файл ";
    }
    // The file as it was stays beside it; a stale backup is replaced only by a complete copy.
    const std::string backup = dataFileName + ".bak";
    if (fault == nullptr) {
        const std::string backupTemp = CreateFileBeside(backup);
        std::error_code error;
        if (backupTemp.empty() ||
            !std::filesystem::copy_file(dataFileName, backupTemp, std::filesystem::copy_options::overwrite_existing,
                                        error) ||
            !ReplaceFile(backupTemp, backup)) {
            if (!backupTemp.empty())
                RemoveFile(backupTemp);
            fault = "Ошибка при записи в файл ";
        }
    }
    if (fault == nullptr && !ReplaceFile(temp, dataFileName))
        fault = "Ошибка при записи в файл ";
    if (fault != nullptr) {
        if (!temp.empty())
            RemoveFile(temp);
        ShowErrorBox(msgOwner, FileMessage(fault, dataFileName));
        return false;
    }
    startConfig.Version = static_cast<uint8_t>(TestDataFile::WrittenVersion(startConfig.Version));
    return true;
}

namespace {

// Recalculation and refresh of the window after its points changed.
void Refresh(TFTestResult& w)
{
    w.UpdateCaption();
    w.CalculateResult();
    w.RedrawChart();
    w.ShowSpecimenParams();
    w.FillResultGrid();
    w.UpdateChartPointsWindow();
}

// The window shows what the file now holds: a loaded test reads its points back (the pages as
// edited); the test held in memory keeps the main window's points, already changed alike.
void AfterRewrite(TFTestResult& w)
{
    if (w.inMemoryTest)
        w.MeasureDataFile();
    else
        w.LoadDataFile(w.dataFileName, true);
}

}  // namespace

void TFTestResult::miDebugCorrectDatFileClick()
{
    if (View == nullptr || !View->ShowCorrectDatFileDialog(correctDatFileForm))
        return;
    if (shownData == nullptr) {
        ShowErrorBox(msgOwner, "Нет данных испытания.");
        return;
    }
    const TDebugCorrectDatFileForm& f = correctDatFileForm;
    const std::string question = "Исправить файл " + QuoteTextDouble(dataFileName) + "\r\nс коэффициентами kF = " +
                                 numConverter.FloatToText(f.forceK) + ", F0 = " + numConverter.FloatToText(f.forceAdd) +
                                 ", kL = " + numConverter.FloatToText(f.elongK) +
                                 ", kE = " + numConverter.FloatToText(f.strainK) + "?";
    if (!AskWarningYesNo(msgOwner, question))
        return;
    TestData filePoints;
    if (!ReadDataFileForRewrite(filePoints))
        return;
    // Infinite or undefined values would spoil the file for good: nothing is changed then.
    if (!CorrectionStaysFinite(filePoints, f) || !CorrectionStaysFinite(*shownData, f)) {
        ShowErrorBox(msgOwner, FileMessage("С такими коэффициентами значения точек выходят за пределы чисел, "
                                           "которые можно записать в файл. Файл не исправлен:\r\n",
                                           dataFileName));
        return;
    }
    if (!AcceptParamPages(true))
        return;
    CorrectTestData();
    CorrectPoints(filePoints, f);
    Refresh(*this);
    if (!RewriteDataFileWith(filePoints))
        return;
    AfterRewrite(*this);
    ShowInfoBox(msgOwner, "Исправлен файл " + QuoteTextDouble(dataFileName));
}

void TFTestResult::miDebugCutDatFileClick()
{
    if (!AskWarningYesNo(msgOwner, "Обрезать dat-файл до точки разрушения?"))
        return;
    if (!testResult.BreakPointSet || shownData == nullptr) {
        ShowErrorBox(msgOwner, "Нет данных или точки разрушения.");
        return;
    }
    TestData filePoints;
    if (!ReadDataFileForRewrite(filePoints))
        return;
    const uint32_t breakTick = testResult.BreakPoint.Tick;
    shownData->RemovePointsAfterTick(breakTick);
    // A bad page value stops here: the window's points are cut, the file is untouched.
    if (!AcceptParamPages(true))
        return;
    filePoints.RemovePointsAfterTick(breakTick);
    Refresh(*this);
    if (!RewriteDataFileWith(filePoints))
        return;
    AfterRewrite(*this);
    ShowInfoBox(msgOwner, "Обрезан файл " + QuoteTextDouble(dataFileName));
}
