#include "results/files/Series_file_flows.h"

#include <algorithm>

#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "platform/Atomic_file.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/statistics/Test_result_list.h"

namespace {

using Error = SeriesFileReport::Error;

SeriesFileReport Report(const std::string& path, Error problem, int damagedEntry = 0)
{
    SeriesFileReport report;
    report.Problem = problem;
    report.FileName = path;
    report.DamagedEntry = damagedEntry;
    return report;
}

// Fills a file beside path through write and renames it over path; the old file stays on failure.
template <class Writer>
SeriesFileReport WriteBeside(const std::string& path, Writer write)
{
    const std::string temp = CreateFileBeside(path);
    if (temp.empty())
        return Report(path, Error::Create);
    SeriesResultsFile file;
    if (!file.Create(temp)) {
        RemoveFile(temp);
        return Report(path, Error::Create);
    }
    const bool written = write(file);
    file.Close();
    if (!written) {
        RemoveFile(temp);
        return Report(path, Error::Write);
    }
    FolderSyncFault folderFault;
    if (!ReplaceFile(temp, path, FolderSync::Now, &folderFault)) {
        RemoveFile(temp);
        return Report(path, Error::Replace);
    }
    SeriesFileReport report = Report(path, Error::None);
    report.FolderFault = folderFault;
    return report;
}

// Opens the file and reads its header and every entry; the report names what went wrong.
SeriesFileReport OpenAndRead(SeriesResultsFile& file, const std::string& path, bool write,
                             SeriesResultsFileHeader& header, TestResultList& list)
{
    if (!file.Open(path, true, write))
        return Report(path, Error::Open);
    if (!file.ReadHeader(header))
        return Report(path, Error::Header);
    if (!file.ReadResultList(list, false, true))
        return Report(path, file.DamagedEntry() > 0 ? Error::DamagedEntry : Error::Open, file.DamagedEntry());
    return Report(path, Error::None);
}

}  // namespace

std::string SeriesFileReport::Message() const
{
    const std::string name = QuoteTextDouble(FileName);
    switch (Problem) {
    case Error::None:
        return std::string();
    case Error::Create:
        return "Ошибка при создании файла серии испытаний\r\n" + name + ".";
    case Error::Open:
        return "Ошибка при открытии файла серии испытаний\r\n" + name + ".";
    case Error::Header:
        return "Ошибка при открытии файла серии испытаний\r\n" + name
               + ".\r\nФайл содержит неверный или неполный заголовок.";
    case Error::DamagedEntry:
        return "Файл серии испытаний\r\n" + name + "\r\nповрежден: запись испытания № " + std::to_string(DamagedEntry)
               + " не читается.\r\nЗаписи, следующие за ней, недоступны.";
    case Error::Write:
        return "Ошибка при записи в файл серии испытаний\r\n" + name + ".\r\nФайл серии не изменен.";
    case Error::Replace:
        return "Не удалось заменить файл серии испытаний\r\n" + name + ".\r\nПрежний файл сохранен.";
    }
    return std::string();
}

SeriesFileReport CreateSeriesFile(const std::string& path, const SeriesParameters& params, TestResultList& list)
{
    SeriesResultsFileHeader header;
    header.Version = SeriesResultsFile::kNewVersion;
    header.Params = params;
    return WriteBeside(path, [&](SeriesResultsFile& file) {
        return file.WriteHeader(header) && file.WriteResultList(list, true);
    });
}

SeriesFileReport AppendToSeriesFile(const std::string& path, TestResultList& list)
{
    // The grown file is written beside and renamed over, so that a crash inside the append never
    // leaves a cut entry at the end that would shut out every later test of the series.
    std::string bytes;
    uint8_t version = 0;
    {
        SeriesResultsFile file;
        SeriesResultsFileHeader header;
        TestResultList present;
        // Opened for writing too, though nothing is written through it: a file the user made
        // read-only is refused, not replaced by the renamed copy.
        const SeriesFileReport report = OpenAndRead(file, path, true, header, present);
        if (!report.Ok())
            return report;
        version = file.Version;
        int64_t size = 0;
        if (!file.GetSize(size))
            return Report(path, Error::Open);
        // A file cut inside its zero-filled header area gets the fill back: entries start at the
        // header size, and one appended inside the area would never be read.
        bytes.assign(static_cast<std::size_t>(std::max(size, file.HeaderSize())), '\0');
        if (!file.ReadAt(0, bytes.data(), static_cast<std::size_t>(size)))
            return Report(path, Error::Open);
    }
    return WriteBeside(path, [&](SeriesResultsFile& file) {
        file.Version = version;
        return file.Write(bytes.data(), bytes.size()) && file.WriteResultList(list, true);
    });
}

SeriesFileReport ReadSeriesFile(const std::string& path, SeriesResultsFileHeader& header, TestResultList& list)
{
    SeriesResultsFile file;
    return OpenAndRead(file, path, false, header, list);
}

SeriesFileReport RewriteSeriesFile(const std::string& path, TestResultList& list, bool overwriteDamaged)
{
    std::string headerBytes;
    uint8_t version = 0;
    {
        SeriesResultsFile file;
        SeriesResultsFileHeader header;
        TestResultList present;
        const SeriesFileReport report = OpenAndRead(file, path, false, header, present);
        if (!report.Ok() && !(report.Problem == Error::DamagedEntry && overwriteDamaged))
            return report;
        version = file.Version;
        // The header area as it is (a file cut inside it is completed with the zero fill).
        int64_t size = 0;
        if (!file.GetSize(size))
            return Report(path, Error::Open);
        headerBytes.assign(static_cast<std::size_t>(file.HeaderSize()), '\0');
        const int64_t headerPresent = std::min<int64_t>(size, file.HeaderSize());
        if (!file.ReadAt(0, headerBytes.data(), static_cast<std::size_t>(headerPresent)))
            return Report(path, Error::Open);
    }
    return WriteBeside(path, [&](SeriesResultsFile& file) {
        file.Version = version;
        return file.Write(headerBytes.data(), headerBytes.size()) && file.WriteResultList(list, false);
    });
}

std::string LocateTestDataFile(const std::string& storedName, const std::string& seriesFileName)
{
    if (CFileName(storedName).FileExists())
        return storedName;
    const std::size_t cut = storedName.find_last_of("\\/:");
    const std::string name = TrimBlanks(cut == std::string::npos ? storedName : storedName.substr(cut + 1));
    if (!name.empty()) {
        CFileName inFolder(CFileName(seriesFileName).GetPath(), name);
        if (inFolder.FileExists())
            return inFolder.FullName();
    }
    return storedName;
}
