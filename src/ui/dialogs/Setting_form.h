#pragma once
#include <string>

class TFMainKestrovaleMorvane;

// "Настройка": the hub of buttons behind the main window's tool button, with its warning text.
// "Замедление..." and "Предустановки..." open their dialogs through the main window; every
// button but "Отмена" then closes the hub with OK.
class TFSetting {
public:
    static const char* WarningText();
    // A button of the hub by name; true when the hub closes with OK, false for "Отмена".
    bool ButtonClick(const std::string& button);

    TFMainKestrovaleMorvane* MainForm = nullptr;
};
