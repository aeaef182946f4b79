/*
 * Fills the port and baud-rate lists when the dialog opens, checks and stores the two values on
 * save, and runs the device search with the search mode of searchControl switched on around it.
 * btSaveClick and btFindClick both write portName and baudRate, which the caller reads back after
 * OK. Search reports reach the search dialog only while FindDeviceVisible is set, which
 * btFindClick keeps for exactly the time the modal search dialog is up.
 */
#include "ui/dialogs/Com_port_form.h"

#include "foundation/Trim_blanks.h"
#include "main/Com_port_form_out.h"

namespace {

const int BaudRateMin = 19200;
const int BaudRateMax = 115200;
const int FoundPortBaudRate = 57600;

}  // namespace

void TFComPort::FormShow(const std::vector<std::string>& ports)
{
    cbPortItems = ports;
    cbPortText = portName;
    cbBaudRateItems = {"19200", "38400", "57600", "115200"};
    // Stays -1 when baudRate is not one of the four items (e.g. 9600), so the list shows no
    // choice.
    cbBaudRateIndex = -1;
    for (size_t i = 0; i < cbBaudRateItems.size(); ++i)
        if (cbBaudRateItems[i] == std::to_string(baudRate))
            cbBaudRateIndex = static_cast<int>(i);
}

bool TFComPort::btSaveClick()
{
    portName = TrimText(cbPortText);
    if (portName.empty()) {
        ShowErrorBox(BoxOwner, "COM-порт не задан.\r\n");
        focus = "cbPort";
        return false;
    }
    // No chosen item gives 0, which the range check below rejects with the error box.
    baudRate = cbBaudRateIndex >= 0 && cbBaudRateIndex < static_cast<int>(cbBaudRateItems.size())
                   ? std::stoi(cbBaudRateItems[cbBaudRateIndex])
                   : 0;
    if (baudRate < BaudRateMin || baudRate > BaudRateMax) {
        ShowErrorBox(BoxOwner, "Скорость связи задана неверно.\r\nСкорость связи должна иметь значение от " +
                                   std::to_string(BaudRateMin) + " до " + std::to_string(BaudRateMax) + " бит/с.");
        focus = "cbBaudRate";
        return false;
    }
    return true;
}

bool TFComPort::btFindClick(const std::function<bool()>& showFindDevice)
{
    if (!searchControl)
        return false;
    FindDeviceForm.FormShow(searchControl->SetDeviceSearchMode(true));
    FindDeviceVisible = true;
    const bool ok = showFindDevice();
    // Cleared as soon as the modal dialog returns, so later reports are dropped by
    // ShowSearchProgress.
    FindDeviceVisible = false;
    searchControl->SetDeviceSearchMode(false);
    if (!ok)
        return false;
    portName = FindDeviceForm.foundPort;
    // A found port is taken at 57600 bit/s, whatever rate was set before.
    baudRate = FoundPortBaudRate;
    return true;
}

void TFComPort::ShowSearchProgress(int total, int current, bool found, const std::string& portName)
{
    if (FindDeviceVisible)
        FindDeviceForm.ShowSearchProgress(total, current, found, portName);
}
