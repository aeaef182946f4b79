#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QLabel>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"

// Sets up the demo program folder of tools/run.sh at folder and makes it the program folder. Its
// configuration is named after the program, which here is the test.
inline void SetUpDemoProgramFolder(const std::string& folder)
{
    const std::string command =
        std::string("'") + DEMO_FOLDER_SCRIPT + "' '" + folder + "' '" + DEMO_RECORDING_WRITER + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SetProgramFolder(folder);
    std::filesystem::copy_file(folder + "/kestrovale.ini", folder + "/" + ProgramName() + ".ini");
}

// Shows the main window at the size the demo's tests look at and starts it; true once the simulated
// unit's values have come in and the force reads zero.
inline bool StartDemoWindow(MainWindow& window)
{
    window.resize(1200, 800);
    window.show();
    window.Start();
    const auto* force = window.findChild<QLabel*>("pnForce");
    return ProcessEventsUntil([&] { return window.Logic().AreValuesValid() && force->text() == "0 Н"; }, 60);
}
