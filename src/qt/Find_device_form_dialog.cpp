/*
 * A Qt view over a TFindDeviceForm that its owner keeps and changes. The constructor builds a
 * status label, a progress bar, Save and Cancel. Refresh copies the form's status text and colour,
 * progress range and position, and Save's enabled state onto the widgets, so the owner calls it
 * after each change. Save accepts and Cancel rejects; no form handler is called from here.
 */
#include "qt/Find_device_form_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

FindDeviceFormDialog::FindDeviceFormDialog(QWidget* parent, TFindDeviceForm& form) : QDialog(parent), form_(form)
{
    setObjectName("FindDeviceForm");
    setWindowTitle(QStringLiteral("Поиск устройства"));
    auto* layout = new QVBoxLayout(this);
    lblStatus_ = new QLabel;
    lblStatus_->setObjectName("lblStatus");
    lblStatus_->setMinimumWidth(380);
    layout->addWidget(lblStatus_);
    pbFind_ = new QProgressBar;
    pbFind_->setObjectName("pbFind");
    pbFind_->setTextVisible(false);
    layout->addWidget(pbFind_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btSave_ = new QPushButton(QStringLiteral("Сохранить"));
    btSave_->setObjectName("btSave");
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    // Cancel is not auto-default, so it never becomes the button that Enter presses.
    cancel->setAutoDefault(false);
    buttons->addWidget(btSave_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(btSave_, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first showing already carries the form's state.
    Refresh();
}

void FindDeviceFormDialog::Refresh()
{
    lblStatus_->setText(QString::fromStdString(form_.lblStatus));
    QPalette palette = lblStatus_->palette();
    // lblStatusColour picks by its integer value: 0 is the dialog's normal text colour, 1 is dark
    // green and 2 is red.
    const QColor colours[] = {QWidget::palette().color(QPalette::WindowText), QColor(Qt::darkGreen), QColor(Qt::red)};
    palette.setColor(QPalette::WindowText, colours[static_cast<int>(form_.lblStatusColour)]);
    lblStatus_->setPalette(palette);
    // For example, a maximum of 10 with position 4 fills the bar to 40 percent.
    pbFind_->setRange(0, form_.pbFindMaximum);
    pbFind_->setValue(form_.pbFindPosition);
    btSave_->setEnabled(form_.btSaveEnabled);
}
