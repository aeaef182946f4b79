/*
 * Keeps the message box service in an atomic pointer, and ShowMessageBox calls whichever service
 * is current. The stand-alone default prints the caption and text to stderr and answers at once,
 * so code that asks a question keeps running without a window.
 */
#include "platform/Message_box_service.h"

#include <atomic>
#include <cstdio>

namespace {

// Without a window system: the box goes to stderr and its default button answers.
class StderrMessageBoxes : public IMessageBoxService {
public:
    int Show(const void*, const std::string& caption, const std::string& text, MsgBoxIcon,
             MsgBoxButtons buttons) override
    {
        // The answer is the button set's default. YesNo and YesNoCancel give IDYES, YesNoDefaultNo
        // gives IDNO, and Ok and OkCancel fall through to IDOK.
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        switch (buttons) {
        case MsgBoxButtons::YesNo:
        case MsgBoxButtons::YesNoCancel:
            return IDYES;
        case MsgBoxButtons::YesNoDefaultNo:
            return IDNO;
        case MsgBoxButtons::Ok:
        case MsgBoxButtons::OkCancel:
            break;
        }
        return IDOK;
    }
};

StderrMessageBoxes stderrBoxes;
std::atomic<IMessageBoxService*> currentBoxService{&stderrBoxes};

}  // namespace

void SetMessageBoxService(IMessageBoxService* service)
{
    // A null service restores the stderr boxes, so ShowMessageBox never calls through null.
    currentBoxService.store(service ? service : &stderrBoxes);
}

IMessageBoxService* GetMessageBoxService()
{
    return currentBoxService.load();
}

int ShowMessageBox(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
                   MsgBoxButtons buttons)
{
    return currentBoxService.load()->Show(owner, caption, text, icon, buttons);
}
