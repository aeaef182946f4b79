#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/Msg_box.h"
#include "ui/dialogs/Find_device_form.h"

class IComPortFormOut;

// "COM-порт": the port name and baud rate of the link to the unit, and the search for the port
// on which a unit answers. The caller sets searchControl, portName and baudRate before each show
// and reads the last two back after OK.
class TFComPort {
public:
    // Opening: the ports present (in the system's order) and the four baud rates; the port text
    // is the configured name, listed or not.
    void FormShow(const std::vector<std::string>& ports);
    // Opening the port list lists the ports present now; the typed text stays.
    void cbPortDropDown(const std::vector<std::string>& ports) { cbPortItems = ports; }
    // "Сохранить": true (close with OK) when the port and the baud rate are valid; otherwise the
    // error box, focus names the control to fix, and the dialog stays open.
    bool btSaveClick();
    // "Поиск...": runs the search dialog (showFindDevice shows FindDeviceForm modally, true for
    // OK) between switching the search on and off. True when a port was taken: close with OK.
    bool btFindClick(const std::function<bool()>& showFindDevice);
    // A search report; reaches the search dialog only while that one is shown.
    void ShowSearchProgress(int total, int current, bool found, const std::string& portName);

    IComPortFormOut* searchControl = nullptr;
    std::string portName;
    int baudRate = 57600;

    std::vector<std::string> cbPortItems;
    std::string cbPortText;
    std::vector<std::string> cbBaudRateItems;
    int cbBaudRateIndex = -1;
    std::string focus;
    TFindDeviceForm FindDeviceForm;
    bool FindDeviceVisible = false;
    MsgBoxOwner BoxOwner;
};
