#include "ui/dialogs/Find_device_form.h"

void TFindDeviceForm::FormShow(bool started)
{
    // A maximum of 1, not 0: a bar over 0..0 shows a busy animation instead of an empty bar.
    pbFindMaximum = 1;
    pbFindPosition = 0;
    btSaveEnabled = false;
    foundPort.clear();
    if (started) {
        lblStatus = "Идет поиск.";
        lblStatusColour = SearchStatusColour::WindowText;
    } else {
        lblStatus = "Поиск не запущен.";
        lblStatusColour = SearchStatusColour::NotFound;
    }
}

void TFindDeviceForm::ShowSearchProgress(int total, int current, bool found, const std::string& portName)
{
    // With no ports at all the bar stays over 0..1 (a bar over 0..0 shows a busy animation).
    pbFindMaximum = total > 0 ? total : 1;
    pbFindPosition = current;
    if (found) {
        lblStatusColour = SearchStatusColour::Found;
        lblStatus = "Устройство обнаружено на " + portName + ".";
        foundPort = portName;
        btSaveEnabled = true;
        return;
    }
    lblStatusColour = SearchStatusColour::WindowText;
    lblStatus = "Идет поиск. Проверен " + portName + ".";
    if (current == total) {
        lblStatusColour = SearchStatusColour::NotFound;
        lblStatus = "Поиск завершен. Устройство не обнаружено.";
    }
}
