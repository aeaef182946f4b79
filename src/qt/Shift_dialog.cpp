#include "qt/Shift_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/Grid_fill.h"

namespace {

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ShiftDialog::ShiftDialog(QWidget* parent, TShiftForm& form) : QDialog(parent), form_(form)
{
    setObjectName("ShiftForm");
    setWindowTitle(QStringLiteral("Рабочие смены"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Рабочие смены"));
    group->setObjectName("gbShift");
    auto* inner = new QVBoxLayout(group);
    sgShift_ = new QTableWidget(2, 4);
    sgShift_->setObjectName("sgShift");
    sgShift_->horizontalHeader()->hide();
    sgShift_->verticalHeader()->hide();
    sgShift_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgShift_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgShift_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inner->addWidget(sgShift_, 1);
    auto* fields = new QFormLayout;
    edName_ = new QLineEdit;
    edName_->setObjectName("edName");
    edBegin_ = new QLineEdit;
    edBegin_->setObjectName("edBegin");
    edEnd_ = new QLineEdit;
    edEnd_->setObjectName("edEnd");
    fields->addRow(QStringLiteral("Смена:"), edName_);
    fields->addRow(QStringLiteral("Начало:"), edBegin_);
    fields->addRow(QStringLiteral("Окончание:"), edEnd_);
    auto* rowButtons = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TShiftForm::*handler)();
    } buttons[] = {{"btAdd", "Добавить", &TShiftForm::btAddClick},
                   {"btChange", "Изменить", &TShiftForm::btChangeClick},
                   {"btDelete", "Удалить...", &TShiftForm::btDeleteClick}};
    for (const auto& b : buttons) {
        auto* button = Button(b.name, QString::fromUtf8(b.caption));
        rowButtons->addWidget(button);
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            ReadFields();
            (form_.*handler)();
            Refresh();
        });
        if (handler == &TShiftForm::btChangeClick)
            btChange_ = button;
        if (handler == &TShiftForm::btDeleteClick)
            btDelete_ = button;
    }
    rowButtons->addStretch(1);
    auto* editRow = new QHBoxLayout;
    editRow->addLayout(fields, 1);
    editRow->addLayout(rowButtons);
    inner->addLayout(editRow);
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    cbGroupByShift_ = new QCheckBox(QStringLiteral("Группировать по сменам"));
    cbGroupByShift_->setObjectName("cbGroupByShift");
    bottom->addWidget(cbGroupByShift_);
    bottom->addStretch(1);
    auto* save = Button("btSave", QStringLiteral("Сохранить"));
    auto* cancel = Button("btCancel", QStringLiteral("Отмена"));
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    setFixedSize(496, 358);
    // A row reached by mouse or keys is the selected row; the grid's own refills are not.
    QObject::connect(sgShift_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (refreshing_)
            return;
        form_.sgShiftSelectCell(row);
        Refresh();
    });
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.cbGroupByShift = cbGroupByShift_->isChecked();
        form_.btSaveClick();
        accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool ShiftDialog::Edit(QWidget* parent, ShiftList& shifts)
{
    TShiftForm form;
    form.Shifts = shifts;
    ShiftDialog dialog(parent, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    shifts = form.Shifts;
    return true;
}

void ShiftDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    cbGroupByShift_->setChecked(form_.cbGroupByShift);
    Refresh();
    QDialog::showEvent(event);
}

void ShiftDialog::ReadFields()
{
    form_.edName = edName_->text().toStdString();
    form_.edBegin = edBegin_->text().toStdString();
    form_.edEnd = edEnd_->text().toStdString();
}

void ShiftDialog::Refresh()
{
    refreshing_ = true;
    FillHeaderedGrid(*sgShift_, form_.sgShift, form_.Row);
    refreshing_ = false;
    edName_->setText(QString::fromStdString(form_.edName));
    edBegin_->setText(QString::fromStdString(form_.edBegin));
    edEnd_->setText(QString::fromStdString(form_.edEnd));
    btChange_->setEnabled(form_.btChangeEnabled);
    btDelete_->setEnabled(form_.btDeleteEnabled);
    for (QLineEdit* edit : {edName_, edBegin_, edEnd_})
        if (form_.Focus == edit->objectName().toStdString())
            edit->setFocus();
}
