/*
 * Builds the window over a TTestTypeListForm that the caller keeps: the bound list, which takes
 * all spare width, and a column of up, down, delete, save and cancel buttons. The list and the
 * first three buttons go to binder_ under the form's control names, and their clicks call the
 * form's handlers. FormShow runs once everything is bound, and binder_.ApplyAll comes last.
 */
#include "qt/Test_type_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "qt/No_default_buttons.h"
#include "ui/dialogs/Test_type_list_form.h"

TestTypeListDialog::TestTypeListDialog(QWidget* parent, TTestTypeListForm& form)
    : QDialog(parent), form_(form), binder_(form.Controls)
{
    setObjectName("TestTypeListForm");
    setWindowTitle(QStringLiteral("Список видов испытаний"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    setMinimumSize(600, 360);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QHBoxLayout(this);
    auto* list = new QListWidget;
    binder_.Bind(list, "lbTestTypeList");
    layout->addWidget(list, 1);
    auto* side = new QVBoxLayout;
    // The arrow buttons carry only the style's standard arrow icons and no text.
    auto* up = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString());
    binder_.Bind(up, "btUp");
    connect(up, &QPushButton::clicked, this, [this] { form_.btUpClick(); });
    auto* down = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString());
    binder_.Bind(down, "btDown");
    connect(down, &QPushButton::clicked, this, [this] { form_.btDownClick(); });
    auto* remove = new QPushButton(QStringLiteral("Удалить..."));
    binder_.Bind(remove, "btDelete");
    connect(remove, &QPushButton::clicked, this, [this] { form_.btDeleteClick(); });
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    // Save closes the dialog as accepted without calling the form.
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(up);
    side->addWidget(down);
    side->addWidget(remove);
    side->addStretch(1);
    side->addWidget(save);
    side->addWidget(cancel);
    layout->addLayout(side);
    form_.FormShow();
    ClearDefaultButtons(*this);
    binder_.ApplyAll();
}
