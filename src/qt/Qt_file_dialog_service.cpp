#include "qt/Qt_file_dialog_service.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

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
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        // A caption that already shows its pattern keeps it as it is.
        if (!caption.contains('('))
            caption += QStringLiteral(" (%1)").arg(QString(parts[i + 1]).replace(';', ' '));
        filters << caption;
    }
    return filters.join(QStringLiteral(";;"));
}

std::string QtFileDialogService::OpenFile(const void*, const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(mainWindow_, QString::fromStdString(request.Title), StartPath(request),
                                        QtFilter(request.Filter), nullptr,
                                        request.NonNative ? QFileDialog::DontUseNativeDialog : QFileDialog::Options())
        .toStdString();
}

std::string QtFileDialogService::SaveFile(const void*, const FileDialogRequest& request)
{
    // The replace question is the caller's.
    return QFileDialog::getSaveFileName(mainWindow_, QString(), StartPath(request), QtFilter(request.Filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite)
        .toStdString();
}
