/*
 * Shows a speed-series form that its caller owns. The constructor lays out the read-only range
 * name, the series group and the Save/Cancel row, and each showing refreshes them from the form.
 * Saving hands the click to the form first and then closes.
 */
#include "qt/Range_speed_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"
#include "qt/Speed_series_group.h"

RangeSpeedListDialog::RangeSpeedListDialog(QWidget* parent, TFRangeSpeedList& form) : QDialog(parent), form_(form)
{
    setObjectName("FRangeSpeedList");
    setWindowTitle(QStringLiteral("Ряд скоростей для диапазона"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Диапазон скоростей:"));
    label->setObjectName("Label2");
    edRangeName_ = new QLineEdit;
    edRangeName_->setObjectName("edRangeName");
    edRangeName_->setReadOnly(true);
    top->addWidget(label);
    top->addWidget(edRangeName_, 1);
    layout->addLayout(top);
    gbSpeedList_ = new SpeedSeriesGroup(QStringLiteral("Ряд скоростей"), form_.Editor, form_.speedList);
    layout->addWidget(gbSpeedList_);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *buttons);
    layout->addLayout(buttons);
    // Save always accepts after the form's save step, so nothing here can keep the window open.
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.btSaveClick();
        accept();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RangeSpeedListDialog::showEvent(QShowEvent* event)
{
    // The form's show step runs before the name and series are read, so they show whatever state
    // it leaves.
    form_.FormShow();
    edRangeName_->setText(QString::fromStdString(form_.rangeName));
    gbSpeedList_->Refresh();
    QDialog::showEvent(event);
}
