/*
 * Checks ReportParams persistence: Load empties MachName and Company before reading, so an absent
 * section or a null file leaves both empty; Save writes only under the section name it is given
 * and tolerates a null file; Reset empties both fields.
 */
#include "foundation/Report_params.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

TEST(ReportParams, LoadResetsFirstAndReadsItsSection)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ReportParams p{"Машина", "Завод"};
    p.Load(&ini, "ReportParams");
    EXPECT_EQ(p.MachName, "");
    EXPECT_EQ(p.Company, "");

    p = {"Машина", "Завод"};
    p.Save(&ini, "Мой раздел");
    EXPECT_EQ(ini.ReadString("Мой раздел", "MachName", "x"), "Машина");
    EXPECT_FALSE(ini.SectionExists("ReportParams"));
    ReportParams q{"a", "b"};
    q.Load(&ini, "Мой раздел");
    EXPECT_EQ(q.MachName, "Машина");
    EXPECT_EQ(q.Company, "Завод");

    q.Load(nullptr, "Мой раздел");
    EXPECT_EQ(q.MachName, "");
    EXPECT_EQ(q.Company, "");
    p.Save(nullptr, "ReportParams");
    q = {"a", "b"};
    q.Reset();
    EXPECT_EQ(q.MachName + q.Company, "");
}
