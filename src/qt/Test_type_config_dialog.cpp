/*
 * Builds the window over a TTestTypeConfigForm that the caller keeps. Its layout has the type
 * combo and rename row on top, the shared test-type fields from BuildTestTypeFields, then the
 * template-folder, save and cancel buttons. Widgets reach the form in two ways: through binder_,
 * which is built over form.Controls and takes each widget under the form's control name, and
 * through lambdas that call the form's handlers. The constructor ends in a set order: every widget
 * is bound, then FormShow runs, then ClearDefaultButtons, and binder_.ApplyAll comes last.
 */
#include "qt/Test_type_config_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/No_default_buttons.h"
#include "qt/Test_type_dialog_fields.h"
#include "ui/dialogs/Test_type_config_form.h"

TestTypeConfigDialog::TestTypeConfigDialog(QWidget* parent, TTestTypeConfigForm& form)
    : QDialog(parent), form_(form), binder_(form.Controls)
{
    setObjectName("TestTypeConfigForm");
    setWindowTitle(QStringLiteral("Настройка видов испытаний"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    setFixedSize(794, 546);
    // Set first, before FormShow or any handler can run.
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    auto* types = new QComboBox;
    binder_.Bind(types, "cbTestType", [this] { form_.cbTestTypeChange(); });
    rows->addRow(QStringLiteral("Вид испытания:"), types);
    auto* nameRow = new QHBoxLayout;
    auto* name = new QLineEdit;
    binder_.Bind(name, "edNewName");
    auto* rename = new QPushButton(QStringLiteral("Переименовать"));
    rename->setObjectName("btRename");
    connect(rename, &QPushButton::clicked, this, [this] { form_.btRenameClick(); });
    nameRow->addWidget(name, 1);
    nameRow->addWidget(rename);
    rows->addRow(QStringLiteral("Новое имя:"), nameRow);
    layout->addLayout(rows);
    // The four handlers go in the order of TestTypeFieldHandlers' members: action change,
    // all-actions change, template choice, series-template choice.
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
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    // The dialog closes as accepted as soon as btSaveClick returns.
    connect(save, &QPushButton::clicked, this, [this] {
        form_.btSaveClick();
        accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    form_.FormShow();
    ClearDefaultButtons(*this);
    binder_.ApplyAll();
}
