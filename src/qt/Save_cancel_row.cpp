/*
 * Builds the Save/Cancel row shared by small dialogs, and moves the focus to a named control after
 * a refused save.
 */
#include "qt/Save_cancel_row.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

void AddSaveCancelRow(QDialog& dialog, QBoxLayout& layout, std::function<bool()> save, bool hints)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* saveButton = new QPushButton(QStringLiteral("Сохранить"));
    saveButton->setObjectName("btSave");
    saveButton->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    if (hints) {
        saveButton->setToolTip(QStringLiteral("Сохранить параметры и закрыть окно"));
        cancel->setToolTip(QStringLiteral("Закрыть окно без сохранения параметров"));
    }
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
    // The save function is moved into the connection, whose context is the dialog. When save
    // returns false the window stays open.
    QObject::connect(saveButton, &QPushButton::clicked, &dialog, [&dialog, save = std::move(save)] {
        if (save())
            dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void FocusNamedControl(QWidget& window, const std::string& name)
{
    // findChild searches all descendants by object name; an unknown name leaves the focus where it
    // is.
    if (auto* control = window.findChild<QWidget*>(QString::fromStdString(name)))
        control->setFocus();
}
