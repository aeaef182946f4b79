/*
 * Mirrors a TFDeceleration that its caller keeps. The form holds the point grid's text, the
 * selected row, the edit texts, the enabled states of "Изменить" and "Удалить" and the name of the
 * control to focus. The dialog only copies this state in both directions. Before any form handler,
 * TakeEdits copies all four edits into the form. After it, Refresh rebuilds the grid and the point
 * edits and buttons from the form. refreshing_ keeps the grid's own change signals during a
 * rebuild from reaching the form as row choices.
 */
#include "qt/Deceleration_form_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

DecelerationFormDialog::DecelerationFormDialog(QWidget* parent, TFDeceleration& form) : QDialog(parent), form_(form)
{
    setObjectName("FDeceleration");
    setWindowTitle(QStringLiteral("Замедление"));
    // Message boxes the form raises open over this dialog.
    form_.msgOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);

    auto* gbDeceleration = new QGroupBox(QStringLiteral("Замедление при возврате и позиционировании"));
    gbDeceleration->setObjectName("gbDeceleration");
    auto* decel = new QGridLayout(gbDeceleration);
    auto* label60 = new QLabel(QStringLiteral("Замедление:"));
    label60->setObjectName("Label60");
    decel->addWidget(label60, 0, 0);
    // The row count is set again from the form's grid on each Refresh; the three columns stay.
    sgDeceleration_ = new QTableWidget(3, 3);
    sgDeceleration_->setObjectName("sgDeceleration");
    sgDeceleration_->horizontalHeader()->hide();
    sgDeceleration_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgDeceleration_->verticalHeader()->hide();
    sgDeceleration_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDeceleration_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; points change only through the edits and the three buttons.
    sgDeceleration_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDeceleration_->setMinimumSize(300, 220);
    // The table spans rows 1 to 6 of column 0, and the point edits and buttons stack in column 1
    // beside it. Row 6 stretches, so they stay at the top.
    decel->addWidget(sgDeceleration_, 1, 0, 6, 1);
    decel->addWidget(new QLabel(QStringLiteral("Расстояние, мм:")), 1, 1);
    edDistance_ = new QLineEdit;
    edDistance_->setObjectName("edDistance");
    decel->addWidget(edDistance_, 2, 1);
    decel->addWidget(new QLabel(QStringLiteral("Скорость, мм/мин:")), 3, 1);
    edSpeed_ = new QLineEdit;
    edSpeed_->setObjectName("edSpeed");
    decel->addWidget(edSpeed_, 4, 1);
    auto* pointButtons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TFDeceleration::*handler)();
    } buttons[] = {{"btAdd", "Добавить", &TFDeceleration::btAddClick},
                   {"btChange", "Изменить", &TFDeceleration::btChangeClick},
                   {"btDelete", "Удалить", &TFDeceleration::btDeleteClick}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        pointButtons->addWidget(button);
        // The member pointer is copied because b refers into a local array that does not outlive
        // the constructor.
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            // The time edits are taken as well, not only the point edits, so no typed text is lost
            // when Refresh rewrites the point edits afterwards.
            TakeEdits();
            (form_.*handler)();
            Refresh();
        });
        // The two buttons are kept so that Refresh can enable them from the form's flags.
        if (b.handler == &TFDeceleration::btChangeClick)
            btChange_ = button;
        if (b.handler == &TFDeceleration::btDeleteClick)
            btDelete_ = button;
    }
    decel->addLayout(pointButtons, 5, 1);
    decel->setRowStretch(6, 1);
    layout->addWidget(gbDeceleration);

    // Builds a titled group box holding one captioned, narrow edit with a tool tip, adds the box
    // to the dialog's layout and returns the edit.
    auto timeGroup = [&](const char* group, const char* title, const char* name, const char* caption,
                         const char* hint) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        box->setObjectName(group);
        auto* fields = new QFormLayout(box);
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setToolTip(QString::fromUtf8(hint));
        e->setMaximumWidth(100);
        fields->addRow(QString::fromUtf8(caption), e);
        layout->addWidget(box);
        return e;
    };
    edStopTimeCycle_ = timeGroup("gbCycle", "Циклирование", "edStopTimeCycle",
                                 "Останов перед сменой направления движения траверсы, мс:",
                                 "Время останова перед изменением направления движения траверсы");
    edNullSpeedTimeForStop_ = timeGroup("gbTravStop", "Остановка траверсы", "edNullSpeedTimeForStop",
                                        "Время удержания нулевой скорости при остановке, с:",
                                        "Время удержания нулевой скорости при остановке траверсы");

    auto* bottom = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *bottom);
    layout->addLayout(bottom);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        TakeEdits();
        if (form_.btSaveClick())
            accept();
        else
            (form_.Focus == "edStopTimeCycle" ? edStopTimeCycle_ : edNullSpeedTimeForStop_)->setFocus();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A row reached by mouse or keys is the selected row; the grid's own refills are not.
    QObject::connect(sgDeceleration_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // setRowCount, setItem and selectRow inside Refresh can all move the current cell.
        // Skipping them here keeps a rebuild from calling back into the form and recursing into
        // Refresh.
        if (refreshing_)
            return;
        // When no cell becomes current, row is -1, and it reaches the form unchanged.
        form_.sgDecelerationSelectCell(row);
        Refresh();
    });
}

void DecelerationFormDialog::showEvent(QShowEvent* event)
{
    // FormShow first, then Refresh for the grid and point edits. The two time edits are set here
    // because Refresh never touches them.
    form_.FormShow();
    Refresh();
    edStopTimeCycle_->setText(QString::fromStdString(form_.edStopTimeCycle));
    edNullSpeedTimeForStop_->setText(QString::fromStdString(form_.edNullSpeedTimeForStop));
    QDialog::showEvent(event);
}

void DecelerationFormDialog::TakeEdits()
{
    form_.edDistance = edDistance_->text().toStdString();
    form_.edSpeed = edSpeed_->text().toStdString();
    form_.edStopTimeCycle = edStopTimeCycle_->text().toStdString();
    form_.edNullSpeedTimeForStop = edNullSpeedTimeForStop_->text().toStdString();
}

void DecelerationFormDialog::Refresh()
{
    // The form's grid is indexed column first, as Cell(col, row).
    const TextGrid& grid = form_.sgDeceleration;
    refreshing_ = true;
    sgDeceleration_->setRowCount(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(grid.Cell(col, row)));
            if (row < grid.FixedRows) {
                // The two header rows stay fixed, shaded like a grid's title cells. Disabled, so neither
                // the keys nor the mouse make one current; the text keeps its usual colour.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().button());
                item->setForeground(palette().text());
                item->setTextAlignment(Qt::AlignCenter);
            }
            sgDeceleration_->setItem(row, col, item);
        }
    // Selecting form_.Row while refreshing_ is still set keeps this selection from being reported
    // back as a user's choice.
    sgDeceleration_->selectRow(form_.Row);
    refreshing_ = false;
    // The point edits are rewritten from the form after every handler, so a handler that fills or
    // clears them shows its result.
    edDistance_->setText(QString::fromStdString(form_.edDistance));
    edSpeed_->setText(QString::fromStdString(form_.edSpeed));
    btChange_->setEnabled(form_.btChangeEnabled);
    btDelete_->setEnabled(form_.btDeleteEnabled);
    // Refresh focuses only the two point edits; any other Focus value leaves the focus where it
    // is.
    if (form_.Focus == "edDistance")
        edDistance_->setFocus();
    else if (form_.Focus == "edSpeed")
        edSpeed_->setFocus();
}
