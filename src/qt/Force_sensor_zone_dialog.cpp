/*
 * A Qt view over a TForceSensorZoneForm that its owner keeps. The constructor builds a two-column
 * bindings grid, sensor and zone lists, three row buttons, and Save and Cancel. Each row button
 * copies the chosen sensor text and zone index into the form, runs the form's handler, then calls
 * Refresh. showEvent runs FormShow, refills both lists and calls Refresh. Refresh rewrites the
 * grid, selection, lists, buttons and focus from the form, and refreshing_ keeps its own grid
 * changes from reaching the form.
 */
#include "qt/Force_sensor_zone_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ForceSensorZoneDialog::ForceSensorZoneDialog(QWidget* parent, TForceSensorZoneForm& form) : QDialog(parent), form_(form)
{
    setObjectName("ForceSensorZoneForm");
    setWindowTitle(QStringLiteral("Рабочая зона для датчиков силы"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Рабочая зона для датчиков силы"));
    group->setObjectName("gbForceSensorZone");
    auto* inner = new QVBoxLayout(group);
    // Starts at 2 by 2. Refresh resets the row count to the form's grid, and only two columns are
    // ever filled.
    sgForceSensorZone_ = new QTableWidget(2, 2);
    sgForceSensorZone_->setObjectName("sgForceSensorZone");
    sgForceSensorZone_->horizontalHeader()->hide();
    sgForceSensorZone_->verticalHeader()->hide();
    sgForceSensorZone_->setColumnWidth(0, 200);
    sgForceSensorZone_->setColumnWidth(1, 200);
    sgForceSensorZone_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgForceSensorZone_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgForceSensorZone_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgForceSensorZone_->setMinimumSize(410, 160);
    inner->addWidget(sgForceSensorZone_);
    auto* fields = new QFormLayout;
    cbForceSensor_ = new QComboBox;
    cbForceSensor_->setObjectName("cbForceSensor");
    cbZone_ = new QComboBox;
    cbZone_->setObjectName("cbZone");
    fields->addRow(QStringLiteral("Датчик силы:"), cbForceSensor_);
    fields->addRow(QStringLiteral("Рабочая зона:"), cbZone_);
    inner->addLayout(fields);
    auto* rowButtons = new QHBoxLayout;
    // The handler pointers also pick out btChange_ and btDelete_. Refresh dereferences both, so
    // both handlers must stay in this table.
    const struct {
        const char* name;
        const char* caption;
        void (TForceSensorZoneForm::*handler)();
    } buttons[] = {{"btAdd", "Добавить", &TForceSensorZoneForm::btAddClick},
                   {"btChange", "Изменить", &TForceSensorZoneForm::btChangeClick},
                   {"btDelete", "Удалить...", &TForceSensorZoneForm::btDeleteClick}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        rowButtons->addWidget(button);
        const auto handler = b.handler;
        // The fields are copied before the handler runs, because the handler reads
        // cbForceSensorText and cbZoneIndex. Refresh then shows whatever the handler changed.
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            form_.cbForceSensorText = cbForceSensor_->currentText().toStdString();
            form_.cbZoneIndex = cbZone_->currentIndex();
            (form_.*handler)();
            Refresh();
        });
        if (handler == &TForceSensorZoneForm::btChangeClick)
            btChange_ = button;
        if (handler == &TForceSensorZoneForm::btDeleteClick)
            btDelete_ = button;
    }
    inner->addLayout(rowButtons);
    layout->addWidget(group);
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
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A row reached by mouse or keys is the selected row; the grid's own refills are not.
    QObject::connect(sgForceSensorZone_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // selectRow and setItem inside Refresh emit this signal. Without the guard, the callback
        // would call Refresh from within Refresh.
        if (refreshing_)
            return;
        form_.sgForceSensorZoneSelectCell(row);
        Refresh();
    });
    QObject::connect(save, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ForceSensorZoneDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before the lists are read, so the items it sets up are the ones shown.
    form_.FormShow();
    cbForceSensor_->clear();
    for (const std::string& name : form_.GetSensorItems())
        cbForceSensor_->addItem(QString::fromStdString(name));
    cbZone_->clear();
    for (const std::string& name : form_.cbZone)
        cbZone_->addItem(QString::fromStdString(name));
    Refresh();
    QDialog::showEvent(event);
}

void ForceSensorZoneDialog::Refresh()
{
    const TextGrid& grid = form_.sgForceSensorZone;
    refreshing_ = true;
    // The row count follows the form's grid, which drops or adds rows. The column count stays 2.
    sgForceSensorZone_->setRowCount(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < 2; ++col) {
            // TextGrid cells are addressed column first.
            auto* item = new QTableWidgetItem(QString::fromStdString(grid.Cell(col, row)));
            if (row == 0) {
                // Disabled, so neither the keys nor the mouse make the header row current; the text
                // keeps its usual colour.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().button());
                item->setForeground(palette().text());
            }
            sgForceSensorZone_->setItem(row, col, item);
        }
    // Runs while refreshing_ is still set, so the cell change it causes is not taken as the
    // operator's pick.
    sgForceSensorZone_->selectRow(form_.Row);
    refreshing_ = false;
    // findText returns -1 for a name not in the list, and index -1 shows an empty box.
    cbForceSensor_->setCurrentIndex(cbForceSensor_->findText(QString::fromStdString(form_.cbForceSensorText)));
    cbZone_->setCurrentIndex(form_.cbZoneIndex);
    btChange_->setEnabled(form_.btChangeEnabled);
    btDelete_->setEnabled(form_.btDeleteEnabled);
    // Focus names a control; any other value leaves focus where it is.
    if (form_.Focus == "cbForceSensor")
        cbForceSensor_->setFocus();
    else if (form_.Focus == "cbZone")
        cbZone_->setFocus();
}
