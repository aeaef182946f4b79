/*
 * Checks the serial-port dialog and its device-search dialog: the port and baud-rate lists on
 * show, trimming and checking on save, and the search sequence. SearchSwitch stands for the main
 * window's search switch and records every on/off request. btFindClick takes a lambda in place of
 * showing the search dialog; the lambda feeds progress reports and returns whether the operator
 * saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/Com_port_form_out.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Com_port_form.h"

namespace {

// The main window's side of the search: records the switching and answers as told.
struct SearchSwitch : IComPortFormOut {
    // Records every request; it succeeds only when switching on while startable, and switching off
    // always returns false.
    bool SetDeviceSearchMode(bool on) override
    {
        calls.push_back(on);
        return on && startable;
    }
    bool startable = true;
    std::vector<bool> calls;
};

const std::vector<std::string> Ports = {"/dev/ttyUSB0", "/dev/ttyS0"};

const char* const BaudRangeText =
    "Скорость связи задана неверно.\r\nСкорость связи должна иметь значение от 19200 до 115200 бит/с.";

}  // namespace

TEST(ComPortForm, ShowListsThePortsAndSelectsTheBaudRate)
{
    struct Case {
        int baud;
        int index;
    };
    // The four offered rates select indices 0 to 3; 9600 is not offered and leaves nothing
    // selected (-1).
    for (const Case& c : {Case{19200, 0}, Case{38400, 1}, Case{57600, 2}, Case{115200, 3}, Case{9600, -1}}) {
        TFComPort form;
        form.portName = "COM7";  // not present: kept as it is
        form.baudRate = c.baud;
        form.FormShow(Ports);
        EXPECT_EQ(form.cbPortItems, Ports);
        EXPECT_EQ(form.cbPortText, "COM7");
        EXPECT_EQ(form.cbBaudRateItems, (std::vector<std::string>{"19200", "38400", "57600", "115200"}));
        EXPECT_EQ(form.cbBaudRateIndex, c.index) << c.baud;
    }
}

TEST(ComPortForm, OpeningTheListReplacesItAndKeepsTheTypedName)
{
    TFComPort form;
    form.FormShow(Ports);
    form.cbPortText = "/dev/ttyACM3";
    // Opening the list replaces the items with the ports passed in, and the typed text is left as
    // it was.
    form.cbPortDropDown({"/dev/ttyACM3"});
    EXPECT_EQ(form.cbPortItems, (std::vector<std::string>{"/dev/ttyACM3"}));
    EXPECT_EQ(form.cbPortText, "/dev/ttyACM3");
}

TEST(ComPortForm, SaveTrimsThePortAndChecksTheBaudRate)
{
    struct Case {
        const char* typed;
        int baudIndex;
        bool ok;
        const char* port;  // taken over also when the baud rate is refused
        const char* error;
        const char* focus;
    };
    // Rows: blanks and tabs are trimmed from the port; a name not in the list is accepted; an
    // all-blank port is refused with the focus on the port box; with no rate selected the rate
    // reads 0 and fails the 19200..115200 range, focusing the rate box, yet the port is still
    // taken.
    for (const Case& c : {
             Case{"  COM3 \t", 2, true, "COM3", nullptr, ""},
             Case{"/dev/pts/9", 3, true, "/dev/pts/9", nullptr, ""},  // typed, not listed
             Case{"   ", 2, false, "", "COM-порт не задан.\r\n", "cbPort"},
             Case{"COM2", -1, false, "COM2", BaudRangeText, "cbBaudRate"},  // nothing selected reads 0
         }) {
        SCOPED_TRACE(c.typed);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        TFComPort form;
        form.portName = "COM1";
        form.baudRate = 57600;
        form.FormShow(Ports);
        form.cbPortText = c.typed;
        form.cbBaudRateIndex = c.baudIndex;
        EXPECT_EQ(form.btSaveClick(), c.ok);
        EXPECT_EQ(form.portName, c.port);
        EXPECT_EQ(form.focus, c.focus);
        if (c.ok) {
            // On success the rate is the number of the selected item; for example, index 2 gives
            // 57600.
            EXPECT_EQ(form.baudRate, std::stoi(form.cbBaudRateItems[c.baudIndex]));
        }
    }
}

// With no searchControl set, the find button returns false and never runs the dialog lambda.
TEST(ComPortForm, FindWithoutACallBackDoesNothing)
{
    TFComPort form;
    bool shown = false;
    EXPECT_FALSE(form.btFindClick([&] { return shown = true; }));
    EXPECT_FALSE(shown);
}

// Search is switched on before the dialog shows and off after it. A port found is taken at 57600,
// replacing the 115200 set before.
TEST(ComPortForm, AFoundPortIsTakenAt57600WhateverTheListShows)
{
    SearchSwitch search;
    TFComPort form;
    form.searchControl = &search;
    form.portName = "COM1";
    form.baudRate = 115200;
    form.FormShow(Ports);
    const bool taken = form.btFindClick([&] {
        EXPECT_EQ(search.calls, std::vector<bool>{true});  // on before the dialog shows
        EXPECT_EQ(form.FindDeviceForm.lblStatus, "Идет поиск.");
        // The first report finds nothing; the second finds the device on /dev/ttyS0, which enables
        // the save button the lambda returns.
        form.ShowSearchProgress(2, 1, false, "/dev/ttyUSB0");
        form.ShowSearchProgress(2, 2, true, "/dev/ttyS0");
        return form.FindDeviceForm.btSaveEnabled;  // the operator presses "Сохранить"
    });
    EXPECT_TRUE(taken);
    EXPECT_EQ(form.portName, "/dev/ttyS0");
    EXPECT_EQ(form.baudRate, 57600);
    EXPECT_EQ(search.calls, (std::vector<bool>{true, false}));
}

TEST(ComPortForm, CancellingTheSearchKeepsTheValuesAndSwitchesItOff)
{
    SearchSwitch search;
    TFComPort form;
    form.searchControl = &search;
    form.portName = "COM4";
    form.baudRate = 38400;
    // A find reported before the operator cancels is not taken, and the search is still switched
    // off.
    EXPECT_FALSE(form.btFindClick([&] {
        form.ShowSearchProgress(3, 1, true, "/dev/ttyUSB0");
        return false;
    }));
    EXPECT_EQ(form.portName, "COM4");
    EXPECT_EQ(form.baudRate, 38400);
    EXPECT_EQ(search.calls, (std::vector<bool>{true, false}));
}

TEST(ComPortForm, ReportsReachTheSearchDialogOnlyWhileItIsShown)
{
    TFComPort form;
    // No search dialog is showing, so the report changes neither its status text nor its found
    // port.
    form.ShowSearchProgress(2, 2, true, "/dev/ttyUSB0");
    EXPECT_EQ(form.FindDeviceForm.lblStatus, "Поиск не производится.");
    EXPECT_EQ(form.FindDeviceForm.foundPort, "");
}

// When switching on fails, the dialog opens already showing that the search did not start, in the
// not-found colour and with save disabled; switching off is still requested.
TEST(ComPortForm, ARefusedStartIsShownAtOnce)
{
    SearchSwitch search;
    search.startable = false;
    TFComPort form;
    form.searchControl = &search;
    form.btFindClick([&] {
        EXPECT_EQ(form.FindDeviceForm.lblStatus, "Поиск не запущен.");
        EXPECT_EQ(form.FindDeviceForm.lblStatusColour, SearchStatusColour::NotFound);
        EXPECT_FALSE(form.FindDeviceForm.btSaveEnabled);
        return false;
    });
    EXPECT_EQ(search.calls, (std::vector<bool>{true, false}));
}

// Each row is one progress report after the dialog is shown. A miss before the last port keeps the
// search going in the window colour, and a miss on the last port ends it as not found. A find
// names the port, enables save and records the port. The bar's maximum is the total, but never
// below 1.
TEST(FindDeviceForm, ProgressTextsAndColours)
{
    using C = SearchStatusColour;
    struct Case {
        int total, current;
        bool found;
        const char* port;
        const char* text;
        C colour;
        int maximum, position;
        bool save;
    };
    for (const Case& c : {
             Case{3, 1, false, "/dev/ttyS0", "Идет поиск. Проверен /dev/ttyS0.", C::WindowText, 3, 1, false},
             Case{3, 3, false, "/dev/ttyS2", "Поиск завершен. Устройство не обнаружено.", C::NotFound, 3, 3, false},
             Case{3, 2, true, "/dev/ttyS1", "Устройство обнаружено на /dev/ttyS1.", C::Found, 3, 2, true},
             Case{1, 1, true, "COM5", "Устройство обнаружено на COM5.", C::Found, 1, 1, true},
             // No ports at all: the one report ends the search in red, the bar empty over 0..1.
             Case{0, 0, false, "", "Поиск завершен. Устройство не обнаружено.", C::NotFound, 1, 0, false},
         }) {
        SCOPED_TRACE(c.text);
        TFindDeviceForm form;
        form.FormShow(true);
        EXPECT_EQ(form.lblStatus, "Идет поиск.");
        EXPECT_EQ(form.pbFindMaximum, 1);
        EXPECT_EQ(form.pbFindPosition, 0);
        form.ShowSearchProgress(c.total, c.current, c.found, c.port);
        EXPECT_EQ(form.lblStatus, c.text);
        EXPECT_EQ(form.lblStatusColour, c.colour);
        EXPECT_EQ(form.pbFindMaximum, c.maximum);
        EXPECT_EQ(form.pbFindPosition, c.position);
        EXPECT_EQ(form.btSaveEnabled, c.save);
        EXPECT_EQ(form.foundPort, c.found ? c.port : "");
    }
}
