#include "qt/Qt_param_page_dialogs.h"

#include "main/Open_windows.h"
#include "platform/Message_box_service.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool QtParamPageDialogs::ConfirmStart(const StartConfirmationTexts& texts)
{
    static const char* const captions[] = {
        "Диапазон скоростей:", "Датчик силы:",      "Измерение деформации:", "Датчик деформации:", "Рабочая зона:",
        "Вид испытания:",      "Схема испытания:",  "Рабочая скорость:",     "Период записи:",     "Номер образца:",
        "Номер серии:",        "Оператор:",         "Температура:",
    };
    QDialog dialog(parent_);
    dialog.setObjectName("FStart");
    dialog.setWindowTitle(QStringLiteral("Подтверждение начала испытания"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* edit = new QLineEdit(QString::fromStdString(texts[i]));
        edit->setReadOnly(true);
        edit->setObjectName(QStringLiteral("edStartText%1").arg(i + 1));
        form->addRow(QString::fromUtf8(captions[i]), edit);
    }
    layout->addLayout(form);
    auto* start = new QPushButton(QStringLiteral("П  У  С  К ,  F2"));
    start->setObjectName("btStart");
    start->setDefault(true);
    QObject::connect(start, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(start);
    // F2 and a start input confirm it, F4 and the stop inputs cancel it, through the main window.
    const OpenWindows::Scope shown(windows_, {"FStart", "Подтверждение начала испытания", true, [&dialog](int result) {
                                                  dialog.done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
                                              }});
    return dialog.exec() == QDialog::Accepted;
}
