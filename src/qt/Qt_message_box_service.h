#pragma once
#include "platform/Message_box_service.h"

class OpenWindows;
class QWidget;

// The program's message boxes as Qt dialogs, over the modal window that is open, else over the main
// window. The standard buttons take their Russian captions from the translations the program loads
// at start.
class QtMessageBoxService : public IMessageBoxService {
public:
    // windows: where each box registers itself while it is shown, or none.
    explicit QtMessageBoxService(QWidget* mainWindow, OpenWindows* windows = nullptr)
        : mainWindow_(mainWindow), windows_(windows)
    {
    }

    int Show(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
             MsgBoxButtons buttons) override;

private:
    QWidget* mainWindow_;
    OpenWindows* windows_;
};
