/*
 * Runs the program's open and save requests as one modal QFileDialog. The title, start path,
 * filter, default extension and native flag all come from the request. The three entry points
 * differ only in the save and multiple flags they pass to Run. The single-file ones take the first
 * chosen path, or an empty string on cancel. Each entry point ignores the owner pointer.
 */
#include "qt/Qt_file_dialog_service.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "qt/Dialog_parent.h"
#include "qt/File_detail_texts.h"

namespace {

// With no folder, the bare file name is the start path. Otherwise the two are joined: folder
// "C:/data" and name "a.txt" give "C:/data/a.txt".
QString StartPath(const FileDialogRequest& request)
{
    const QString folder = QString::fromStdString(request.Folder);
    const QString name = QString::fromStdString(request.FileName);
    if (folder.isEmpty())
        return name;
    return QDir(folder).filePath(name);
}

}  // namespace

QString QtFileDialogService::QtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // The text is read in pairs of caption and pattern, and an odd trailing item is dropped. For
    // example, "Data|*.dat;*.txt" becomes "Data (*.dat *.txt)", while a caption such as "Data
    // (*.dat)" is kept as it is.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        // A caption that already shows its pattern keeps it as it is.
        if (!caption.contains('('))
            caption += QStringLiteral(" (%1)").arg(QString(parts[i + 1]).replace(';', ' '));
        filters << caption;
    }
    return filters.join(QStringLiteral(";;"));
}

std::vector<std::string> QtFileDialogService::Run(const FileDialogRequest& request, bool save, bool multiple)
{
    QFileDialog dialog(DialogParent(mainWindow_, false), QString::fromStdString(request.Title), StartPath(request),
                       QtFilter(request.Filter));
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save accepts any name, even one that does not exist yet. Open requires existing files, and
    // several only when multiple is set.
    dialog.setFileMode(save ? QFileDialog::AnyFile : multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
    if (request.NonNative)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseRussianFileDetails(dialog);
    // The replace question is the caller's.
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    std::vector<std::string> chosen;
    // On cancel, the result is an empty vector.
    if (dialog.exec() != QDialog::Accepted)
        return chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(file.toStdString());
    return chosen;
}

namespace {

// An empty string stands for a cancelled dialog.
std::string FirstChosen(const std::vector<std::string>& chosen) { return chosen.empty() ? std::string() : chosen.front(); }

}  // namespace

std::string QtFileDialogService::OpenFile(const void*, const FileDialogRequest& request)
{
    return FirstChosen(Run(request, false, false));
}

std::string QtFileDialogService::SaveFile(const void*, const FileDialogRequest& request)
{
    return FirstChosen(Run(request, true, false));
}

std::vector<std::string> QtFileDialogService::OpenFiles(const void*, const FileDialogRequest& request)
{
    return Run(request, false, true);
}
