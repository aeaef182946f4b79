#pragma once
#include <QString>

#include "platform/File_dialog_service.h"

class QWidget;

// The program's open and save dialogs as Qt file dialogs, modal to the main window (or to a window
// working beside the open modal window, such as the series window).
class QtFileDialogService : public IFileDialogService {
public:
    explicit QtFileDialogService(QWidget* mainWindow) : mainWindow_(mainWindow) {}

    std::string OpenFile(const void* owner, const FileDialogRequest& request) override;
    std::string SaveFile(const void* owner, const FileDialogRequest& request) override;
    std::vector<std::string> OpenFiles(const void* owner, const FileDialogRequest& request) override;

    // "Описание|*.ext|Все файлы|*.*" as Qt's "Описание (*.ext);;Все файлы (*.*)".
    static QString QtFilter(const std::string& filter);

private:
    // The chosen paths; several only for an open dialog that allows them.
    std::vector<std::string> Run(const FileDialogRequest& request, bool save, bool multiple);

    QWidget* mainWindow_;
};
