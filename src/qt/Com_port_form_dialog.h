#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "ui/dialogs/Com_port_form.h"

class QComboBox;
class FindDeviceFormDialog;

// "COM-порт": the editable port list cbPort, the baud rates cbBaudRate, "Поиск...",
// "Сохранить" and "Отмена" (also Esc). Shows a form that its owner keeps between openings.
class ComPortFormDialog : public QDialog {
public:
    using PortLister = std::function<std::vector<std::string>()>;
    ComPortFormDialog(QWidget* parent, TFComPort& form, PortLister listPorts);

    // A search report, shown in the search dialog while that one is open.
    void ShowSearchProgress(int total, int current, bool found, const std::string& portName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPorts();
    void TakeControls();
    void btSaveClick();
    void btFindClick();

    TFComPort& form_;
    PortLister listPorts_;
    QComboBox* cbPort_ = nullptr;
    QComboBox* cbBaudRate_ = nullptr;
    FindDeviceFormDialog* findDevice_ = nullptr;
};
