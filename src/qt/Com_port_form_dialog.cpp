/*
 * Shows a port-settings form in a dialog. The form keeps the port and baud-rate lists, the typed
 * port and the chosen rate, and the dialog copies them into its two combo boxes and back. On each
 * show, and each time the port list drops down, the form gets a fresh list from the port lister
 * and the combo is refilled from the form's items. Save copies the controls into the form and
 * closes only when the form accepts; otherwise focus goes to the control the form names. The
 * search button runs the device-search dialog through the form, which decides whether this dialog
 * closes too.
 */
#include "qt/Com_port_form_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Find_device_form_dialog.h"

namespace {

// A port list that lists the ports present each time it opens.
class PortComboBox : public QComboBox {
public:
    // The callback runs before the popup opens, so the popup shows the list it has just refilled.
    explicit PortComboBox(std::function<void()> aboutToShow) : aboutToShow_(std::move(aboutToShow)) {}

    void showPopup() override
    {
        aboutToShow_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> aboutToShow_;
};

}  // namespace

ComPortFormDialog::ComPortFormDialog(QWidget* parent, TFComPort& form, PortLister listPorts)
    : QDialog(parent), form_(form), listPorts_(std::move(listPorts))
{
    setObjectName("FComPort");
    setWindowTitle(QStringLiteral("COM-порт"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    cbPort_ = new PortComboBox([this] {
        // The typed text is put back afterwards because clearing and refilling the combo replaces
        // its edit text.
        const QString typed = cbPort_->currentText();
        form_.cbPortDropDown(listPorts_());
        ShowPorts();
        cbPort_->setEditText(typed);
    });
    cbPort_->setObjectName("cbPort");
    cbPort_->setEditable(true);
    // With NoInsert, Enter does not add typed text to the list; the text stays only as edit text,
    // and TakeControls reads it from there.
    cbPort_->setInsertPolicy(QComboBox::NoInsert);
    cbPort_->setMinimumWidth(220);
    cbBaudRate_ = new QComboBox;
    cbBaudRate_->setObjectName("cbBaudRate");
    fields->addRow(QStringLiteral("COM-порт:"), cbPort_);
    fields->addRow(QStringLiteral("Скорость связи, бит/с:"), cbBaudRate_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    auto* find = new QPushButton(QStringLiteral("Поиск..."));
    find->setObjectName("btFind");
    // Turning off auto-default on Find and Cancel leaves Save as the only button that Enter
    // presses.
    find->setAutoDefault(false);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    buttons->addWidget(find);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // One search dialog is made for the life of this one, shows the form's FindDeviceForm, and is
    // reused by every search and refreshed by ShowSearchProgress.
    findDevice_ = new FindDeviceFormDialog(this, form_.FindDeviceForm);
    QObject::connect(find, &QPushButton::clicked, this, [this] { btFindClick(); });
    QObject::connect(save, &QPushButton::clicked, this, [this] { btSaveClick(); });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ComPortFormDialog::showEvent(QShowEvent* event)
{
    // The form takes the ports present now before any control is filled. The edit text is set only
    // after ShowPorts, because refilling the list would change it.
    form_.FormShow(listPorts_());
    ShowPorts();
    cbPort_->setEditText(QString::fromStdString(form_.cbPortText));
    cbBaudRate_->clear();
    for (const std::string& rate : form_.cbBaudRateItems)
        cbBaudRate_->addItem(QString::fromStdString(rate));
    cbBaudRate_->setCurrentIndex(form_.cbBaudRateIndex);
    QDialog::showEvent(event);
}

void ComPortFormDialog::ShowPorts()
{
    cbPort_->clear();
    for (const std::string& port : form_.cbPortItems)
        cbPort_->addItem(QString::fromStdString(port));
}

void ComPortFormDialog::TakeControls()
{
    form_.cbPortText = cbPort_->currentText().toStdString();
    form_.cbBaudRateIndex = cbBaudRate_->currentIndex();
}

void ComPortFormDialog::btSaveClick()
{
    // The controls are copied first so that the form checks exactly what is on screen.
    TakeControls();
    if (form_.btSaveClick()) {
        accept();
        return;
    }
    (form_.focus == "cbPort" ? static_cast<QWidget*>(cbPort_) : cbBaudRate_)->setFocus();
}

void ComPortFormDialog::btFindClick()
{
    // The form calls this callback to run the search dialog modally; it returns true when the
    // operator accepted there. Whatever the form then returns decides whether this dialog closes
    // as accepted.
    const bool taken = form_.btFindClick([this] {
        findDevice_->Refresh();
        return findDevice_->exec() == QDialog::Accepted;
    });
    if (taken)
        accept();
}

void ComPortFormDialog::ShowSearchProgress(int total, int current, bool found, const std::string& portName)
{
    form_.ShowSearchProgress(total, current, found, portName);
    // The search dialog is refreshed only while the form reports it visible, so a report that
    // comes while it is closed changes only the form.
    if (form_.FindDeviceVisible)
        findDevice_->Refresh();
}
