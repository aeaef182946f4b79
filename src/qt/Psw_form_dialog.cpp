/*
 * Puts the password form TPswForm behind a Qt dialog. The constructor gives the form the access
 * code and a message-box owner, then builds the field and the two buttons. On show, the form runs
 * FormShow and its edPsw text is copied into the field. "Ввод" copies the field back and asks the
 * form to decide, while "Отмена" rejects without asking the form.
 */
#include "qt/Psw_form_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PswFormDialog::PswFormDialog(QWidget* parent, const std::string& accessCode) : QDialog(parent)
{
    setObjectName("PswForm");
    setWindowTitle(QStringLiteral("Ввод пароля"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    form_.accessCode = accessCode;
    // Message boxes that the form raises get this dialog as their owner.
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Пароль:")));
    edPsw_ = new QLineEdit;
    edPsw_->setObjectName("edPsw");
    edPsw_->setEchoMode(QLineEdit::Password);
    row->addWidget(edPsw_, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* enter = new QPushButton(QStringLiteral("Ввод"));
    enter->setObjectName("btEnter");
    // Enter in the code field reaches "Ввод" as the default button; the field passes it on.
    enter->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    // Without this, Cancel would become the default button while it has focus. With it, Enter
    // always reaches "Ввод".
    cancel->setAutoDefault(false);
    buttons->addWidget(enter);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(enter, &QPushButton::clicked, this, [this] { btEnterClick(); });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PswFormDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before the copy, so the field shows whatever FormShow left in form_.edPsw.
    form_.FormShow();
    edPsw_->setText(QString::fromStdString(form_.edPsw));
    edPsw_->setFocus();
    QDialog::showEvent(event);
}

void PswFormDialog::btEnterClick()
{
    form_.edPsw = edPsw_->text().toStdString();
    // If the form returns false, the dialog stays open for another try.
    if (form_.btEnterClick())
        accept();
}
