/*
 * Lays out the window for adding a test type over a TAddNewTestTypeForm that the caller owns. The
 * ControlStoreBinder ties each named widget to the form's Controls store. Every user action first
 * calls the form's handler and, where the choice or name changed, FillFileCombos so the file lists
 * stay current. Construction ends with FormShow, FillFileCombos, ClearDefaultButtons and ApplyAll
 * in that order.
 */
#include "qt/Add_new_test_type_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/No_default_buttons.h"
#include "qt/Test_type_dialog_fields.h"
#include "ui/dialogs/Add_new_test_type_form.h"

AddNewTestTypeDialog::AddNewTestTypeDialog(QWidget* parent, TAddNewTestTypeForm& form)
    : QDialog(parent), form_(form), binder_(form.Controls)
{
    setObjectName("AddNewTestTypeForm");
    setWindowTitle(QStringLiteral("Добавить новый вид испытания"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    // Fixed size with 16-pixel Tahoma, so the layout does not reflow.
    setFixedSize(794, 546);
    // Message boxes from the form's handlers get this dialog as their parent.
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* standard = new QCheckBox(QStringLiteral("Стандартные виды испытаний"));
    // After the checkbox or source change, FillFileCombos runs so the lists match the new choice.
    binder_.Bind(standard, "cbStdTestTypeList", [this] {
        form_.cbStdTestTypeListClick();
        form_.FillFileCombos();
    });
    layout->addWidget(standard);
    auto* rows = new QFormLayout;
    auto* source = new QComboBox;
    binder_.Bind(source, "cbSrcTestType", [this] {
        form_.cbSrcTestTypeChange();
        form_.FillFileCombos();
    });
    rows->addRow(QStringLiteral("Исходный вид испытания:"), source);
    auto* nameRow = new QHBoxLayout;
    auto* name = new QLineEdit;
    binder_.Bind(name, "edNewTestType");
    // The drop-down lists offer the new name's defaults: they follow the name as it is typed.
    connect(name, &QLineEdit::textEdited, this, [this] { form_.FillFileCombos(); });
    auto* copy = new QPushButton(QStringLiteral("Скопировать имя"));
    copy->setObjectName("btCopyName");
    connect(copy, &QPushButton::clicked, this, [this] {
        form_.btCopyNameClick();
        form_.FillFileCombos();
    });
    nameRow->addWidget(name, 1);
    nameRow->addWidget(copy);
    rows->addRow(QStringLiteral("Новый вид испытания:"), nameRow);
    layout->addLayout(rows);
    // Callbacks for the shared test-type fields, in order: action combo, all-params action,
    // template file, series template file.
    layout->addWidget(BuildTestTypeFields(binder_, {[this] { form_.ActionComboChange(); },
                                                    [this] { form_.cbAllParamsActionChange(); },
                                                    [this] { form_.btSelectTemplateFileNameClick(); },
                                                    [this] { form_.btSelectSeriesTemplateFileNameClick(); }}));
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* folder = new QPushButton(QStringLiteral("Папка с шаблонами"));
    folder->setObjectName("btTemplateDir");
    connect(folder, &QPushButton::clicked, this, [this] { form_.btTemplateDirClick(); });
    buttons->addWidget(folder);
    buttons->addStretch(1);
    auto* add = new QPushButton(QStringLiteral("Добавить"));
    add->setObjectName("btAdd");
    connect(add, &QPushButton::clicked, this, [this] {
        // The dialog closes only when the form accepts the new type; otherwise it stays open for
        // corrections.
        if (form_.btAddClick())
            accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // FormShow fills the store and FillFileCombos fills the lists. ApplyAll comes last so the
    // widgets show the store as those two calls left it.
    form_.FormShow();
    form_.FillFileCombos();
    ClearDefaultButtons(*this);
    binder_.ApplyAll();
}
