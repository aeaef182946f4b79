#pragma once
#include <string>

// Colour of the search status text.
enum class SearchStatusColour { WindowText, Found, NotFound };

// "Поиск устройства": the progress of the unit search and the port found. The view shows the
// members after every call.
class TFindDeviceForm {
public:
    // Opening: started tells whether the search runs; a refused start is shown at once, and
    // only "Отмена" is left.
    void FormShow(bool started);
    // One report of the search: ports to try, the one reported (from 1), whether the unit answered.
    void ShowSearchProgress(int total, int current, bool found, const std::string& portName);

    std::string foundPort;

    std::string lblStatus = "Поиск не производится.";
    SearchStatusColour lblStatusColour = SearchStatusColour::WindowText;
    int pbFindMaximum = 1;
    int pbFindPosition = 0;
    bool btSaveEnabled = false;
};
