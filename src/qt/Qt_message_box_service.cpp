#include "qt/Qt_message_box_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "main/Open_windows.h"
#include "qt/Dialog_parent.h"

namespace {

QMessageBox::Icon QtIcon(MsgBoxIcon icon)
{
    switch (icon) {
    case MsgBoxIcon::Error: return QMessageBox::Critical;
    case MsgBoxIcon::Warning: return QMessageBox::Warning;
    case MsgBoxIcon::Information: return QMessageBox::Information;
    case MsgBoxIcon::Question: return QMessageBox::Question;
    case MsgBoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}

int QtMessageBoxService::Show(const void*, const std::string& caption, const std::string& text, MsgBoxIcon icon,
                              MsgBoxButtons buttons)
{
    // The texts break their lines with CR LF.
    QString body = QString::fromStdString(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Over the modal window that is open (the result window) or the window working beside it,
    // else over the main window.
    QWidget* parent = DialogParent(mainWindow_, true);
    QMessageBox box(QtIcon(icon), QString::fromStdString(caption), body, QMessageBox::NoButton, parent);
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
    case MsgBoxButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgBoxButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        break;
    case MsgBoxButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = QMessageBox::Yes;
        break;
    case MsgBoxButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::No;
        break;
    }
    box.setDefaultButton(first);
    // The main window may answer the box for the operator (discrete inputs).
    int forced = 0;
    const OpenWindows::Scope shown(windows_, {std::string(), caption, true, [&box, &forced](int result) {
                                                  forced = result;
                                                  box.done(0);
                                              }});
    box.exec();
    if (forced != 0)
        return forced;
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;  // Cancel, or the box closed without a button
    }
}
