#pragma once
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A test with the program's INI file in a fresh temporary folder.
class TempIniTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("kestrovale.ini");

    // The INI file written with exactly this text.
    IniFile IniWith(const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
        return IniFile(path);
    }
};
