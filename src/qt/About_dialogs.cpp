/*
 * Builds the two identification dialogs as Qt views over form objects. Each widget gets the object
 * name that the form uses as a key in its Controls store. Construction first creates every widget,
 * then sets the form's identified flag (and ident parameters), runs FormShow, and copies captions
 * or texts into the widgets by findChild. Refresh repeats the last steps with ShowIdentification
 * instead of FormShow. Because findChild results are used unchecked, the widgets must exist before
 * any Show call.
 */
#include "qt/About_dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/Program_identifier.h"

namespace {

// Turns CRLF line breaks in the form's text into the LF that Qt labels and edits use.
QString Text(const std::string& text)
{
    QString value = QString::fromStdString(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return value;
}

// The button sits between two equal stretches, so it stays centred; clicking it rejects the
// dialog.
QPushButton* CloseButton(QDialog* dialog, QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName("btClose");
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(close);
    row->addStretch(1);
    layout->addLayout(row);
    return close;
}

}

// form_ is built from ProgramDigitalIdentifier() before the body runs, so FormShow can already use
// it.
About2Dialog::About2Dialog(QWidget* parent, bool identified) : QDialog(parent), form_(ProgramDigitalIdentifier())
{
    setObjectName("FAbout2");
    setWindowTitle(QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel;
    name->setObjectName("lblName");
    name->setAlignment(Qt::AlignHCenter);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    auto* group = new QGroupBox(QStringLiteral("Идентификационные данные (признаки) ПО"));
    auto* labels = new QVBoxLayout(group);
    for (const char* label : {"lblIdName", "lblVersion", "lblId", "lblAlgo"}) {
        auto* widget = new QLabel;
        widget->setObjectName(label);
        labels->addWidget(widget);
    }
    layout->addWidget(group);
    CloseButton(this, layout)->setDefault(true);
    // identified is set before FormShow so the first captions already reflect it.
    form_.identified = identified;
    form_.FormShow();
    ShowLabels();
}

void About2Dialog::Refresh(bool identified)
{
    form_.identified = identified;
    form_.ShowIdentification();
    ShowLabels();
}

void About2Dialog::ShowLabels()
{
    // Each name must match a QLabel made in the constructor; lblName is the bold one outside the
    // group box.
    for (const char* label : {"lblName", "lblIdName", "lblVersion", "lblId", "lblAlgo"})
        findChild<QLabel*>(label)->setText(Text(form_.Controls.Get(label).Caption));
}

namespace {
struct EditRow {
    const char* Edit;
    const char* Caption;
};
// Each Edit name is both the QLineEdit's object name and the key read from the form's Controls.
const EditRow DeviceRows[] = {
    {"edIdentCode", "Идентификационный код:"},   {"edHwVersion", "Версия аппаратной части:"},
    {"edSwVersion", "Версия программного обеспечения:"}, {"edSerNum", "Серийный номер:"},
    {"edProductionDate", "Дата производства:"},   {"edModel", "Модель:"},
};
const EditRow ControllerRows[] = {
    {"edSwId", "Цифровой идентификатор ПО:"},
    {"edSwVersion2", "Версия программного обеспечения:"},
    {"edSerNum2", "Серийный номер:"},
    {"edProductionDate2", "Дата производства:"},
};

QGroupBox* EditGroup(const QString& caption, const EditRow* rows, int count)
{
    auto* group = new QGroupBox(caption);
    auto* form = new QFormLayout(group);
    for (int i = 0; i < count; ++i) {
        auto* edit = new QLineEdit;
        edit->setObjectName(rows[i].Edit);
        edit->setReadOnly(true);
        // Read-only edits take the button background role, so they look like display fields.
        edit->setBackgroundRole(QPalette::Button);
        edit->setMinimumWidth(220);
        form->addRow(QString::fromUtf8(rows[i].Caption), edit);
    }
    return group;
}
}

AboutCorvelForm2Dialog::AboutCorvelForm2Dialog(QWidget* parent, bool identified, const IdentParams& ident)
    : QDialog(parent)
{
    setObjectName("AboutCorvelForm2");
    setWindowTitle(QStringLiteral("Информация о контроллере управления и измерения"));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* device = EditGroup(QStringLiteral("Идентификационные параметры устройства"), DeviceRows,
                                  static_cast<int>(std::size(DeviceRows)));
    // The device group is built and filled but stays hidden; only the controller group shows.
    device->setVisible(false);
    layout->addWidget(device);
    layout->addWidget(EditGroup(QStringLiteral("Идентификационные параметры контроллера"), ControllerRows,
                                static_cast<int>(std::size(ControllerRows))));
    CloseButton(this, layout)->setDefault(true);
    form_.identified = identified;
    form_.identParams = ident;
    form_.FormShow();
    ShowEdits();
}

void AboutCorvelForm2Dialog::Refresh(bool identified, const IdentParams& ident)
{
    form_.identified = identified;
    form_.identParams = ident;
    form_.ShowIdentification();
    ShowEdits();
}

void AboutCorvelForm2Dialog::ShowEdits()
{
    for (const EditRow* rows : {DeviceRows, ControllerRows}) {
        // The row count is picked by comparing the table pointer, because the two tables differ in
        // length.
        const int count = rows == DeviceRows ? static_cast<int>(std::size(DeviceRows))
                                             : static_cast<int>(std::size(ControllerRows));
        for (int i = 0; i < count; ++i)
            findChild<QLineEdit*>(rows[i].Edit)->setText(Text(form_.Controls.Text(rows[i].Edit)));
    }
}
