/*
 * Edits a speed form through widgets that mirror the form's fields. Before each range button runs,
 * TakeRangeEdits copies the edits and the selected row into the form; the form's handler then
 * runs, and RefreshRanges writes the form's lists, indices and texts back into every widget.
 * showEvent first calls the form's FormShow, then refreshes the general series group and the
 * ranges. form_ is a reference, and the lambdas reach it through this, so the owner's form must
 * outlive the dialog; "Сохранить" and "Отмена" only close it with Accepted or Rejected.
 */
#include "qt/Speed_form_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Range_speed_list_dialog.h"
#include "qt/Speed_series_group.h"

SpeedFormDialog::SpeedFormDialog(QWidget* parent, TFSpeed& form) : QDialog(parent), form_(form)
{
    setObjectName("FSpeed");
    setWindowTitle(QStringLiteral("Ряд скоростей электропривода"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Активный диапазон скоростей:"));
    label->setObjectName("Label2");
    cbSpeedRange_ = new QComboBox;
    cbSpeedRange_->setObjectName("cbSpeedRange");
    cbSpeedRange_->setMinimumWidth(200);
    top->addWidget(label);
    top->addWidget(cbSpeedRange_);
    top->addStretch(1);
    layout->addLayout(top);

    auto* groups = new QHBoxLayout;
    // The group edits form_.speedList through form_.Editor, both members of the form, so they live
    // as long as the form.
    gbSpeedList_ = new SpeedSeriesGroup(QStringLiteral("Общий ряд скоростей"), form_.Editor, form_.speedList);
    groups->addWidget(gbSpeedList_);
    auto* gbSpeedRange = new QGroupBox(QStringLiteral("Диапазоны скоростей"));
    gbSpeedRange->setObjectName("gbSpeedRange");
    auto* ranges = new QGridLayout(gbSpeedRange);
    ranges->addWidget(new QLabel(QStringLiteral("Диапазоны:")), 0, 0);
    lbSpeedRange_ = new QListWidget;
    lbSpeedRange_->setObjectName("lbSpeedRange");
    ranges->addWidget(lbSpeedRange_, 1, 0, 6, 1);
    // Captures ranges by reference; it is called only inside this constructor, while that local
    // still exists. Each call puts the caption in column 1 and the edit in column 2 of the given
    // row.
    auto edit = [&](const char* name, const char* caption, int row) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        ranges->addWidget(new QLabel(QString::fromUtf8(caption)), row, 1);
        ranges->addWidget(e, row, 2);
        return e;
    };
    edRangeName_ = edit("edRangeName", "Имя диапазона:", 1);
    edRangeK_ = edit("edRangeK", "Множитель для общего\r\nряда скоростей:", 2);
    edSpeedK_ = edit("edSpeedK", "Делитель для задания\r\nскорости привода:", 3);
    edMaxSpeed_ = edit("edMaxSpeed", "Макс. скорость, мм/мин:", 4);
    cbRangeSpeedList_ = new QCheckBox(QStringLiteral("Свой ряд скоростей"));
    cbRangeSpeedList_->setObjectName("cbRangeSpeedList");
    ranges->addWidget(cbRangeSpeedList_, 5, 1);
    auto* own = new QPushButton(QStringLiteral("Ряд скоростей..."));
    own->setObjectName("btRangeSpeedList");
    own->setAutoDefault(false);
    ranges->addWidget(own, 5, 2);
    auto* rangeButtons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TFSpeed::*handler)();
    } buttons[] = {{"btAddRange", "Добавить", &TFSpeed::btAddRangeClick},
                   {"btChangeRange", "Изменить", &TFSpeed::btChangeRangeClick},
                   {"btDeleteRange", "Удалить", &TFSpeed::btDeleteRangeClick}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        rangeButtons->addWidget(button);
        // The member pointer is copied so the lambda holds it by value; b refers to the local
        // array, which is gone by the time the button is clicked.
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            // The order matters: the form must see the current edits and row before its handler
            // runs, and the widgets must show the result afterwards, e.g. a newly added range name
            // in both the combo box and the list.
            TakeRangeEdits();
            (form_.*handler)();
            RefreshRanges();
        });
    }
    ranges->addLayout(rangeButtons, 6, 1, 1, 2);
    groups->addWidget(gbSpeedRange);
    layout->addLayout(groups);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    rangeSpeedList_ = new RangeSpeedListDialog(this, form_.RangeSpeedListForm);
    // activated fires only on a user's choice, not on the setCurrentIndex inside RefreshRanges, so
    // a refresh cannot loop back into cbSpeedRangeChange.
    QObject::connect(cbSpeedRange_, &QComboBox::activated, this, [this](int index) {
        form_.cbSpeedRangeChange(index);
        RefreshRanges();
    });
    QObject::connect(lbSpeedRange_, &QListWidget::itemClicked, this, [this] {
        // itemClicked also comes only from the user; currentRow is already the clicked row here.
        form_.lbSpeedRangeClick(lbSpeedRange_->currentRow());
        RefreshRanges();
    });
    QObject::connect(own, &QPushButton::clicked, this, [this] {
        // Only the selected row is handed over; the field edits are not taken and the widgets are
        // not refreshed afterwards. The callback runs the range's own series dialog modally and
        // tells the form whether it was accepted.
        form_.lbSpeedRangeIndex = lbSpeedRange_->currentRow();
        form_.btRangeSpeedListClick([this] { return rangeSpeedList_->exec() == QDialog::Accepted; });
    });
    QObject::connect(save, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SpeedFormDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before any refresh, so the widgets show the form's state as prepared for this
    // showing.
    form_.FormShow();
    gbSpeedList_->Refresh();
    RefreshRanges();
    QDialog::showEvent(event);
}

void SpeedFormDialog::TakeRangeEdits()
{
    // currentRow is -1 when nothing is selected, and that value goes to the form as is.
    form_.lbSpeedRangeIndex = lbSpeedRange_->currentRow();
    form_.edRangeName = edRangeName_->text().toStdString();
    form_.edRangeK = edRangeK_->text().toStdString();
    form_.edSpeedK = edSpeedK_->text().toStdString();
    form_.edMaxSpeed = edMaxSpeed_->text().toStdString();
    form_.cbRangeSpeedList = cbRangeSpeedList_->isChecked();
}

void SpeedFormDialog::RefreshRanges()
{
    // Clearing and refilling replaces every entry, so the form's vectors decide the counts; an
    // index of -1 leaves no selection.
    cbSpeedRange_->clear();
    for (const std::string& name : form_.cbSpeedRange)
        cbSpeedRange_->addItem(QString::fromStdString(name));
    cbSpeedRange_->setCurrentIndex(form_.cbSpeedRangeIndex);
    lbSpeedRange_->clear();
    for (const std::string& name : form_.lbSpeedRange)
        lbSpeedRange_->addItem(QString::fromStdString(name));
    lbSpeedRange_->setCurrentRow(form_.lbSpeedRangeIndex);
    edRangeName_->setText(QString::fromStdString(form_.edRangeName));
    edRangeK_->setText(QString::fromStdString(form_.edRangeK));
    edSpeedK_->setText(QString::fromStdString(form_.edSpeedK));
    edMaxSpeed_->setText(QString::fromStdString(form_.edMaxSpeed));
    cbRangeSpeedList_->setChecked(form_.cbRangeSpeedList);
    QLineEdit* const edits[] = {edRangeName_, edRangeK_, edSpeedK_, edMaxSpeed_};
    // Only an edit whose object name equals form_.Focus gets the focus; an empty Focus moves it
    // nowhere.
    for (QLineEdit* e : edits)
        if (!form_.Focus.empty() && e->objectName().toStdString() == form_.Focus)
            e->setFocus();
}
