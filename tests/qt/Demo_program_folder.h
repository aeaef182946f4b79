#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Program_folder.h"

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
