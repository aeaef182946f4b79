#include "foundation/Msg_box.h"
#include "measure/Start_test_config.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/test_specimens/All_specimen_params.h"
#include "ui/seriesresult/Series_result_form.h"

// Taking tests out of their data files: the header for a series entry.
// A data file is opened for reading only, shared with other readers.

namespace {

enum class SeriesHeaderRead { Ok, NotOpened, BadHeader };

// The header of a test data file: signature, version, start configuration, specimen and results.
SeriesHeaderRead ReadSeriesTestHeader(TestDataFile& file, const std::string& fileName, StartTestConfig& startConfig,
                                      AllSpecimenParams& specimen, TestResult& result)
{
    if (!file.Open(fileName, true, false))
        return SeriesHeaderRead::NotOpened;
    if (!file.ReadHeader(specimen, startConfig, result))
        return SeriesHeaderRead::BadHeader;
    return SeriesHeaderRead::Ok;
}

// The entry of the test; the caller's entry changes only when the header was read.
SeriesHeaderRead ReadSeriesEntry(const std::string& fileName, TestResult_2& entry, SeriesParameters* header)
{
    TestDataFile file;
    StartTestConfig startConfig;
    AllSpecimenParams specimen;
    TestResult result;
    const SeriesHeaderRead read = ReadSeriesTestHeader(file, fileName, startConfig, specimen, result);
    if (read != SeriesHeaderRead::Ok)
        return read;
    entry = SeriesEntryOfTest(fileName, startConfig, specimen, result);
    if (header != nullptr)
        header->AssignFromTest(entry.StartConfig, specimen.Common);
    return SeriesHeaderRead::Ok;
}

}  // namespace

bool TSeriesResultForm::ReadTestResult(const std::string& fileName, TestResult_2& entry, SeriesParameters& header)
{
    header.Reset();
    switch (ReadSeriesEntry(fileName, entry, &header)) {
    case SeriesHeaderRead::Ok:
        return true;
    case SeriesHeaderRead::NotOpened:
        ShowErrorBox(msgOwner, "Не удалось открыть файл диаграммы испытания\r\n" + QuoteTextDouble(fileName) + ".");
        return false;
    case SeriesHeaderRead::BadHeader:
        ShowErrorBox(msgOwner, "Ошибка при чтении результатов испытания из файла " + QuoteTextDouble(fileName) + ".");
        return false;
    }
    return false;
}

bool TSeriesResultForm::RereadTestResult(const std::string& fileName, TestResult_2& entry)
{
    return ReadSeriesEntry(fileName, entry, nullptr) == SeriesHeaderRead::Ok;
}
