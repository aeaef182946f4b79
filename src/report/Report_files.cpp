/*
 * Holds the file rules that the report commands apply around a merge: whether an existing report
 * may be replaced, which template file to merge, whether two names reach one file, how a typed
 * value becomes engine text, and where the template dialog starts. The functions keep no state
 * between calls. AskAboutExistingReport decides through ReportFileInUse. ReportValueText emits its
 * tokens through RepoRTF_interface::MakeUnicodeToken, so they take the form that the engine reads
 * back.
 */
#include "report/Report_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/File_name.h"
#include "foundation/Msg_box.h"
#include "foundation/Text_case.h"
#include "platform/Cp1251.h"
#include "platform/Message_box_service.h"
#include "report/Repo_rtf_interface.h"

bool ReportFileInUse(const CFileName& file)
{
    // The lock file sits in the report's own folder; for "a.rtf" the name checked is
    // ".~lock.a.rtf#".
    const CFileName lock(file.GetPath(), ".~lock." + file.GetName() + "#");
    // access tests write permission on the folder, not on the file, and any failure of the call
    // counts as in use.
    return lock.FileExists() || access(file.PathWithoutSeparator().c_str(), W_OK) != 0;
}

ExistingReportChoice AskAboutExistingReport(const MsgBoxOwner& owner, const CFileName& report,
                                            const std::string& question, const std::string& inUse)
{
    if (!report.FileExists())
        return ExistingReportChoice::MakeNew;
    const int answer = AskWarningYesNoCancel(owner, question);
    if (answer == IDNO)
        return ExistingReportChoice::OpenExisting;
    // Any answer other than Yes or No, such as closing the box, stops like Cancel.
    if (answer != IDYES)
        return ExistingReportChoice::Stop;
    // Nothing is deleted: the merge replaces the old report only with a complete new one, so here
    // it must merely be replaceable.
    if (ReportFileInUse(report)) {
        ShowErrorBox(owner, inUse);
        return ExistingReportChoice::Stop;
    }
    return ExistingReportChoice::MakeNew;
}

std::string FindReportTemplate(const std::string& path)
{
    const CFileName name(path);
    std::error_code ec;
    const std::string folder = name.PathWithoutSeparator();
    // ec keeps the filesystem calls from throwing, so a folder that cannot be read leaves the name
    // unchanged rather than failing.
    if (name.FileExists() || folder.empty() || !std::filesystem::is_directory(folder, ec))
        return path;
    // The order of directory entries is unspecified, so when several names differ only in case,
    // whichever is listed first is taken.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (SameText(candidate, name.GetName()) && entry.is_regular_file(ec))
            return CFileName(name.GetPath(), candidate).FullName();
    }
    return path;
}

bool SameReportFile(const std::string& a, const std::string& b)
{
    // Equal strings count as one file without touching the disk, even when no such file exists.
    if (a == b)
        return true;
    struct stat sa {}, sb {};
    // Each name must stat successfully, so a missing file makes the answer false; device and inode
    // together identify the file.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string ReportValueText(const std::string& utf8)
{
    std::string text;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        // DecodeUtf8Char moves pos past one character, so start to pos is that character's byte
        // sequence, which is converted alone.
        const long code = DecodeUtf8Char(utf8, pos);
        if (code == '\r' || code == '\n') {
            text += ' ';
            continue;
        }
        const std::string encoded = code == '|' ? Utf8ToCp1251("¦") : Utf8ToCp1251(utf8.substr(start, pos - start));
        // A lone "?" from the conversion of any character other than "?" is treated as having no
        // Windows-1251 form; codes above 65535 keep that "?".
        if (code == '\\' || code == '{' || code == '}' ||
            (encoded == "?" && code != '?' && code > 0 && code <= 65535))
            text += RepoRTF_interface::MakeUnicodeToken(static_cast<int>(code));
        else
            text += encoded;
    }
    return text;
}

FileDialogRequest ReportTemplateDialog(const std::string& remembered, const std::string& templateFolder,
                                       const std::string& programFolder)
{
    FileDialogRequest request;
    request.Title = "Выбрать шаблон для протокола испытания";
    request.Filter = "Шаблон в формате RTF (*.rtf)|*.rtf|Все файлы|*.*";
    request.DefaultExt = "rtf";
    // Templates come from Windows with either case of their extension: the program's own dialog
    // matches the filter whatever the case.
    request.NonNative = true;
    std::error_code ec;
    const CFileName name(remembered);
    if (!remembered.empty() && std::filesystem::is_directory(name.PathWithoutSeparator(), ec)) {
        request.Folder = name.GetPath();
        if (name.FileExists())
            request.FileName = name.GetName();
    } else {
        // The folder is tested without its trailing separator, but templateFolder is stored as
        // given.
        const std::string folder = CFileName(templateFolder, "").PathWithoutSeparator();
        request.Folder = std::filesystem::is_directory(folder, ec) ? templateFolder : programFolder;
    }
    return request;
}
