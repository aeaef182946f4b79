#pragma once
#include "platform/Message_box_service.h"

class QWidget;

// The program's message boxes as Qt dialogs, over the modal window that is open, else over the main
// window. The standard buttons take their Russian captions from the translations the program loads
// at start.
class QtMessageBoxService : public IMessageBoxService {
public:
    explicit QtMessageBoxService(QWidget* mainWindow) : mainWindow_(mainWindow) {}

    int Show(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
             MsgBoxButtons buttons) override;

private:
    QWidget* mainWindow_;
};
