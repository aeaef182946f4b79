/*
 * Keeps this test's entry in its series file in step with a save. The series file name comes from
 * the data file's folder, the series number and the test name. UpdateSeriesEntry leaves a missing
 * series file alone, and also a series that does not contain the test. Otherwise it reads the
 * header and every stored entry, replaces the test's entry and rewrites the file. The header bytes
 * are copied unchanged and the entries go into a file beside it that replaces the old one only
 * when complete. Every error message starts with kSeriesPrefix.
 */
#include <memory>

#include "foundation/File_name.h"
#include "main/Test_file_names.h"
#include "platform/Atomic_file.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "ui/testresult/Test_result_form.h"

// Keeping the test's entry in its series file in step with a save.

namespace {

const char* const kSeriesPrefix = "Не удалось обновить результаты в серии испытаний.\r\n";

}  // namespace

std::string TFTestResult::SeriesFileNameFor(int seriesNum) const
{
    return MakeSeriesFileName(CFileName(dataFileName).GetPath(), seriesNum, startConfig.GetTestName());
}

std::string TFTestResult::GetSeriesFileName() const
{
    return SeriesFileNameFor(specimenParams.Common.SeriesNum.Value);
}

void TFTestResult::MakeSeriesEntry(TestResult_2& entry) const
{
    entry = SeriesEntryOfTest(dataFileName, startConfig, specimenParams, testResult);
}

bool TFTestResult::UpdateSeriesEntry(const std::string& seriesFileName)
{
    // No series file is not an error: the save succeeded and there is simply nothing to update.
    if (!CFileName(seriesFileName).FileExists())
        return true;
    SeriesResultsFile file;
    SeriesResultsFileHeader header;
    TestResultList list;
    if (!ReadSeriesForUpdate(seriesFileName, file, header, list, kSeriesPrefix))
        return false;
    auto entry = std::make_unique<TestResult_2>();
    MakeSeriesEntry(*entry);
    // A test not listed in the series is left out and the file is not rewritten.
    if (!list.Contains(*entry))
        return true;
    list.Update(*entry);
    return WriteSeriesEntries(seriesFileName, file, list, kSeriesPrefix);
}

bool TFTestResult::ReadSeriesForUpdate(const std::string& seriesFileName, SeriesResultsFile& file,
                                       SeriesResultsFileHeader& header, TestResultList& list, const std::string& prefix)
{
    const std::string name = QuoteTextDouble(seriesFileName);
    // Shows the prefixed message and yields false, so each check below ends the read in one line.
    auto refuse = [&](const std::string& text) {
        ShowErrorBox(msgOwner, prefix + text);
        return false;
    };
    // Checked again here because the function also works on its own, apart from UpdateSeriesEntry.
    if (!CFileName(seriesFileName).FileExists())
        return refuse("Файл серии испытаний " + name + " не найден.");
    if (!file.Open(seriesFileName, true, true))
        return refuse("Не удалось открыть файл серии испытаний\r\n" + name + ".");
    if (!file.ReadHeader(header))
        return refuse("Ошибка при открытии файла серии испытаний\r\n" + name +
                      ".\r\nФайл содержит неверный или неполный заголовок.");
    // Every entry as stored, repeated names too; one that cannot be read refuses the update, so
    // that the rewrite never drops the entries behind it.
    const std::string readError = "Ошибка при чтении данных из файла серии испытаний\r\n" + name + ".";
    if (!file.SeekToEntries())
        return refuse(readError);
    // Reads entries until Remaining reports zero bytes left; a failing Remaining or ReadEntry
    // refuses the whole update.
    for (;;) {
        int64_t left = 0;
        if (!file.Remaining(left))
            return refuse(readError);
        if (left == 0)
            break;
        TestResult_2 entry;
        if (!file.ReadEntry(entry))
            return refuse(readError);
        list.AddAsStored(std::move(entry));
    }
    list.RelocateMissingFiles(CFileName(seriesFileName).GetPath());
    return true;
}

bool TFTestResult::WriteSeriesEntries(const std::string& seriesFileName, SeriesResultsFile& file, TestResultList& list,
                                      const std::string& prefix)
{
    // The header area stays byte for byte; the entries go behind it into a file that replaces the
    // old one only when complete.
    std::string headerBytes(static_cast<std::size_t>(file.HeaderSize()), '\0');
    // The version is taken before Close, so the new file is written with the same version as the
    // old one.
    const uint8_t version = file.Version;
    const bool headerRead = file.ReadAt(0, headerBytes.data(), headerBytes.size());
    file.Close();
    // An unread header leaves temp empty, which leads to the write error below without creating a
    // file.
    const std::string temp = headerRead ? CreateFileBeside(seriesFileName) : std::string();
    SeriesResultsFile target;
    bool written = !temp.empty() && target.Create(temp);
    if (written) {
        target.Version = version;
        written = target.Write(headerBytes.data(), headerBytes.size()) && target.WriteResultList(list, false);
    }
    target.Close();
    // On any failure the temporary file is removed and one write error is shown.
    if (!written || !ReplaceFile(temp, seriesFileName)) {
        if (!temp.empty())
            RemoveFile(temp);
        ShowErrorBox(msgOwner, prefix + "Ошибка при записи в файл серии испытаний\r\n" +
                                   QuoteTextDouble(seriesFileName) + ".");
        return false;
    }
    return true;
}
