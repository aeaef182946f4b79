/*
 * Tests that PositionParams keeps its five position texts in the PositionParams section. Load sets
 * fields missing from the file to empty, and Save writes every key in a fixed order.
 */
#include "drive/Position_params.h"

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(PositionParamsTest, LoadAndSave)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    PositionParams p;
    p.ElongVal = "3";
    p.Load(ini);
    EXPECT_EQ(p.ElongVal, "");
    p.RelElongPos = "1,5";
    p.GrDistVal = "50";
    p.Save(ini);
    EXPECT_EQ(ini.ReadSection("PositionParams"), (Log{"RelElongPos", "AbsElongPos", "AbsGrDistPos", "ElongVal", "GrDistVal"}));
    PositionParams loaded;
    loaded.Load(ini);
    EXPECT_EQ(loaded.RelElongPos, "1,5");
    EXPECT_EQ(loaded.GrDistVal, "50");
    EXPECT_EQ(loaded.AbsElongPos, "");
}

}
