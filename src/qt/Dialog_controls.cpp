/*
 * Holds the building blocks the settings dialogs share: a Tahoma font setter, a named button that
 * is never auto-default, a right-aligned "Сохранить"/"Отмена" pair whose cancel already rejects
 * the dialog, and a focus helper that looks up a child by object name. The helper serves dialogs
 * whose form names, after a refused save, the control to focus.
 */
#include "qt/Dialog_controls.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

void SetTahomaFont(QWidget& widget, int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    widget.setFont(font);
}

QPushButton* DialogButton(const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // An empty hint leaves the button without a tool tip.
    if (!hint.isEmpty())
        button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

QPushButton* AddSaveCancel(QDialog& dialog, QHBoxLayout& row, SaveCancelLook look)
{
    // Only WithHints adds tool tips and only WithIcons adds style icons; Plain adds neither.
    const bool hints = look == SaveCancelLook::WithHints;
    auto* save = DialogButton("btSave", QStringLiteral("Сохранить"),
                              hints ? QStringLiteral("Сохранить параметры и закрыть окно") : QString());
    auto* cancel = DialogButton("btCancel", QStringLiteral("Отмена"),
                                hints ? QStringLiteral("Закрыть окно без сохранения параметров") : QString());
    if (look == SaveCancelLook::WithIcons) {
        save->setIcon(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton));
        cancel->setIcon(dialog.style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    // The stretch goes in before the buttons, which pushes the pair to the right end of the row.
    row.addStretch(1);
    row.addWidget(save);
    row.addWidget(cancel);
    // Only "Отмена" is wired; the caller decides what "Сохранить" does.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return save;
}

void FocusNamedControl(QWidget& window, const std::string& name)
{
    // findChild searches all descendants by object name. With no match, the focus stays where it
    // is.
    if (auto* control = window.findChild<QWidget*>(QString::fromStdString(name)))
        control->setFocus();
}
