/*
 * Edits which function and parameter each discrete input triggers when it switches on and when it
 * switches off, keeping all state in a form that the caller owns. Row i belongs to input
 * FirstInput + i / 2, with even rows for "on" and odd rows for "off", and func_, param_ and lamps_
 * are indexed the same way. On show the form loads its state and every row is filled from it. The
 * operator's choices go to the form at once. Save has the form save and then always closes.
 * RefreshLamps can be called from outside while the dialog is open.
 */
#include "qt/Control_from_discr_inputs_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

namespace {

// A border radius of half this size turns the square lamp label into a circle.
const int LampSize = 16;

void PaintLamp(QLabel* lamp, bool green)
{
    // A lamp is green when the form reports its state as met, and light grey otherwise.
    lamp->setStyleSheet(QStringLiteral("border: 1px solid gray; border-radius: %1px; background: %2;")
                            .arg(LampSize / 2)
                            .arg(green ? QStringLiteral("#008000") : QStringLiteral("#c0c0c0")));
}

}  // namespace

ControlFromDiscrInputsDialog::ControlFromDiscrInputsDialog(QWidget* parent, TControlFromDiscrInputsForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("ControlFromDiscrInputsForm");
    setWindowTitle(QStringLiteral("Управление от дискретных входов"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Функция:")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Параметр:")), 0, 2);
    const StringList items = TControlFromDiscrInputsForm::FuncItems();
    for (int i = 0; i < TControlFromDiscrInputsForm::FuncCount; ++i) {
        // Example: i = 3 gives input FirstInput + 1 with on false, so this is that input's "off"
        // row, and its controls are named cbDi<input>offFunc, cbDi<input>offFuncParam and
        // shDi<input>off.
        const int input = DiscrInputFuncList::FirstInput + i / 2;
        const bool on = i % 2 == 0;
        const QString suffix = QString::number(input) + (on ? QStringLiteral("on") : QStringLiteral("off"));
        const int row = i + 1;
        grid->addWidget(new QLabel(QStringLiteral("Дискр. вход %1 %2:")
                                       .arg(input)
                                       .arg(on ? QStringLiteral("включен") : QStringLiteral("выключен"))),
                        row, 0);
        func_[i] = new QComboBox;
        func_[i]->setObjectName(QStringLiteral("cbDi") + suffix + QStringLiteral("Func"));
        for (const std::string& item : items)
            func_[i]->addItem(QString::fromStdString(item));
        func_[i]->setMaxVisibleItems(12);
        grid->addWidget(func_[i], row, 1);
        param_[i] = new QComboBox;
        param_[i]->setObjectName(QStringLiteral("cbDi") + suffix + QStringLiteral("FuncParam"));
        param_[i]->setMinimumWidth(160);
        grid->addWidget(param_[i], row, 2);
        lamps_[i] = new QLabel;
        lamps_[i]->setObjectName(QStringLiteral("shDi") + suffix);
        lamps_[i]->setFixedSize(LampSize, LampSize);
        grid->addWidget(lamps_[i], row, 3);
        // Only the operator's choice acts: lists refilled from code stay quiet.
        QObject::connect(func_[i], &QComboBox::activated, this, [this, i](int index) {
            // The parameter on screen is handed to the form before FuncChange, so the choice made
            // under the old function is stored before the form switches function. ShowParam then
            // shows the list and index the form holds for the new one.
            form_.ParamChange(i, param_[i]->currentIndex());
            form_.FuncChange(i, index);
            ShowParam(i);
        });
        QObject::connect(param_[i], &QComboBox::activated, this, [this, i](int index) { form_.ParamChange(i, index); });
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *buttons);
    layout->addLayout(buttons);
    // The dialog closes after the save whatever btSaveClick does; its result, if any, is not
    // checked.
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.btSaveClick();
        accept();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ControlFromDiscrInputsDialog::showEvent(QShowEvent* event)
{
    // FormShow runs first so that the function indexes and parameter lists read below are the
    // form's fresh state.
    form_.FormShow();
    for (int i = 0; i < TControlFromDiscrInputsForm::FuncCount; ++i) {
        func_[i]->setCurrentIndex(form_.FuncIndex[i]);
        ShowParam(i);
    }
    RefreshLamps();
    QDialog::showEvent(event);
}

void ControlFromDiscrInputsDialog::ShowParam(int i)
{
    // Refilling from code fires no activated signal, so the form is not touched here. A function
    // with no parameters leaves the list empty and disabled.
    param_[i]->clear();
    for (const std::string& name : form_.ParamItems[i])
        param_[i]->addItem(QString::fromStdString(name));
    param_[i]->setCurrentIndex(form_.ParamIndex[i]);
    param_[i]->setEnabled(form_.ParamItems[i].Count() > 0);
}

void ControlFromDiscrInputsDialog::RefreshLamps()
{
    // Lamps 2k and 2k + 1 are the on and off rows of input k. This matches the constructor's order
    // only because those rows come in input order, "on" before "off".
    for (int k = 0; k < TControlFromDiscrInputsForm::InputCount; ++k) {
        PaintLamp(lamps_[2 * k], form_.LampOnGreen(k));
        PaintLamp(lamps_[2 * k + 1], form_.LampOffGreen(k));
    }
}
