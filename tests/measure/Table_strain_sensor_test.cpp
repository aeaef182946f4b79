/*
 * Checks TableStrainSensor, a table of displacement/strain points kept more than half a millimetre
 * apart, with its L0 and WLen lengths held as text. Also checks TableStrainSensorList, which keeps
 * tables under unique names with one of them active. With two or more points, DisplacementToStrain
 * interpolates the table and extends its end segments; with fewer, it uses the lengths. Save
 * writes e and s keys with comma decimals, precise enough that the tested floats reload exactly.
 * Load refuses unreadable points and points that are too close together.
 */
#include "measure/Table_strain_sensor.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "measure/Table_strain_sensor_list.h"
#include "support/Temp_dir.h"

// ParseLengths runs before the points are added, so L0 and WLen are parsed in every case, even for
// an empty table.
static TableStrainSensor StrainTable(std::initializer_list<std::pair<float, float>> points, const char* l0 = "",
                               const char* wlen = "")
{
    TableStrainSensor t;
    t.Name = "Таблица";
    t.L0.Text = l0;
    t.WLen.Text = wlen;
    t.ParseLengths();
    for (const auto& p : points)
        t.AddPoint(p.first, p.second);
    return t;
}

TEST(TableStrainSensor, DisplacementToStrain)
{
    struct Case { TableStrainSensor table; float x; long double strain; };
    const TableStrainSensor two = StrainTable({{0, 0}, {10, 1}});
    const TableStrainSensor three = StrainTable({{0, 0}, {10, 1}, {20, 3}});
    // A third point at 20 makes 10..20 the last segment, rising 2 per 10, so 15 gives 2 and 30
    // gives 5. Without a table, displacement 10 with L0 50 and WLen 100 gives 5.
    const Case cases[] = {
        {two, 5, 0.5L}, {two, 20, 2}, {two, -10, -1}, {two, 10, 1},
        {three, 15, 2}, {three, 30, 5},
        {StrainTable({}, "50", "100"), 10, 5},
        {StrainTable({{3, 7}}, "50", "100"), 10, 5},   // one point is no table
        {StrainTable({}, "", "100"), 10, 0},
        {StrainTable({}, "0,5", "100"), 10, 0},       // lengths that fail validation give no ratio
        {StrainTable({}, "50", "0"), 10, 0},
        {StrainTable({}, "50", "-100"), 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(c.table.DisplacementToStrain(c.x)), static_cast<double>(c.strain), 1e-12)
            << c.x;
}

TEST(TableStrainSensor, PointsKeepHalfAMillimetreApart)
{
    TableStrainSensor t = StrainTable({{0, 0}, {10, 1}});
    int position = -1;
    // 10.4 is 0.4 from 10 and 9.5 is exactly 0.5 from it, so both are too close; 10.6 clears the
    // gap.
    EXPECT_FALSE(t.AddPoint(10.4f, 2, &position));
    EXPECT_FALSE(t.CanAddPoint(9.5f));
    EXPECT_TRUE(t.CanAddPoint(10.6f));
    EXPECT_TRUE(t.AddPoint(10.6f, 2, &position));
    // position reports where the point went: 10.6 lands after 10 at index 2, then 5 goes between 0
    // and 10 at index 1.
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(t.AddPoint(5, 0.5f, &position));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(t.GetPointCount(), 4);

    // RemovePoint matches within a tolerance finer than 0.001: 10.001 removes nothing, while
    // 10.00005 removes the point at 10.
    t.RemovePoint(10.001f);
    EXPECT_EQ(t.GetPointCount(), 4);
    t.RemovePoint(10.00005f);
    EXPECT_EQ(t.GetPointCount(), 3);
    EXPECT_EQ(t.IndexOfPoint(10.6f), 2);
    EXPECT_EQ(t.FindPoint(5)->Strain, 0.5f);
    // An index past the end is ignored; removing index 0 leaves 5 and 10.6.
    t.RemovePointAt(7);
    t.RemovePointAt(0);
    EXPECT_EQ(t.GetPointAt(0)->Displacement, 5);
    EXPECT_EQ(t.GetPointAt(2), nullptr);
}

TEST(TableStrainSensor, ValidateCodes)
{
    struct Case { const char* name; const char* l0; const char* wlen; int code; };
    const Case cases[] = {
        {"T", "50", "100", 0}, {"", "x", "x", 1}, {"T", "0,5", "100", 2}, {"T", "1", "1", 0},
        {"T", "50", "", 3}, {"T", "50", "0.99", 3},
    };
    for (const Case& c : cases) {
        TableStrainSensor t = StrainTable({}, c.l0, c.wlen);
        t.Name = c.name;
        EXPECT_EQ(t.Validate(), c.code) << c.name << "|" << c.l0 << "|" << c.wlen;
    }
}

TEST(TableStrainSensor, TextsOfThePage)
{
    TableStrainSensor t = StrainTable({{0.12345f, 1234.5678f}, {100, 2}});
    StringList displacements, strains;
    t.DisplacementsToStrings(&displacements, true);
    t.StrainsToStrings(&strains, true);
    // Displacements show three decimals, and 1234.5678 shows as 1234,57 among the strains; both
    // use a comma and drop trailing zeros.
    EXPECT_EQ(displacements.Text(), "0,123\r\n100");
    EXPECT_EQ(strains.Text(), "1234,57\r\n2");
}

TEST(TableStrainSensor, SavedPointsLoadWhereTheyWere)
{
    // 10.5004 is more than 0.5 from 10; written with three decimals it would read back as
    // 10.5 and be refused next to 10.
    TempDir dir;
    TableStrainSensor t = StrainTable({{0, 0}, {10, 1}, {10.5004f, 1.00049f}, {250.123456f, 30.0000019f}}, "50.0", "100");
    t.Scale.CodeAuto = 0;
    t.Scale.CodeMin.Text = "0";
    t.Scale.CodeMax.Text = "500";
    ASSERT_EQ(t.GetPointCount(), 4);
    IniFile ini(dir.File("t.ini"));
    t.Save(ini, "TableStrainSensor0");
    // 10 is written without decimals, 10.5004 with four, 250.123456 rounded to five, and L0 as its
    // own text, 50.0.
    EXPECT_EQ(ini.ReadString("TableStrainSensor0", "e1", ""), "10");
    EXPECT_EQ(ini.ReadString("TableStrainSensor0", "e2", ""), "10,5004");
    EXPECT_EQ(ini.ReadString("TableStrainSensor0", "e3", ""), "250,12346");
    EXPECT_EQ(ini.ReadString("TableStrainSensor0", "L0", ""), "50.0");
    ASSERT_TRUE(ini.UpdateFile());

    IniFile reread(dir.File("t.ini"));
    TableStrainSensor back;
    back.Load(reread, "TableStrainSensor0");
    EXPECT_EQ(back.Name, "Таблица");
    EXPECT_TRUE(back.L0.Valid);
    EXPECT_EQ(back.L0.Value, 50);
    EXPECT_EQ(back.WLen.Value, 100);
    EXPECT_EQ(back.Scale.CodeAuto, 0);
    ASSERT_EQ(back.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back.GetPointAt(i)->Displacement, t.GetPointAt(i)->Displacement) << i;
        EXPECT_EQ(back.GetPointAt(i)->Strain, t.GetPointAt(i)->Strain) << i;
    }
}

TEST(TableStrainSensor, LoadSkipsUnreadableAndTooClosePoints)
{
    TempDir dir;
    IniFile ini(dir.File("t.ini"));
    ini.WriteInteger("T", "Count", 4);
    const char* e[] = {"0", "1,0", "1.3", "2"};
    const char* s[] = {"0", "0.1", "0,2", "ноль"};
    for (int i = 0; i < 4; ++i) {
        ini.WriteString("T", "e" + std::to_string(i), e[i]);
        ini.WriteString("T", "s" + std::to_string(i), s[i]);
    }
    TableStrainSensor t;
    t.Load(ini, "T");
    // Point 2 at 1.3 is within 0.5 of point 1, and point 3 has an unreadable strain, so only the
    // first two load. With no L0 key, L0 stays invalid.
    EXPECT_EQ(t.GetPointCount(), 2);
    EXPECT_FALSE(t.L0.Valid);
}

TEST(TableStrainSensorList, LoadSkipsMissingSectionsAndSecondNames)
{
    TempDir dir;
    IniFile ini(dir.File("t.ini"));
    TableStrainSensorList list;
    EXPECT_TRUE(list.Insert(StrainTable({}, "50", "100")));
    // The default name Таблица is already taken, so the second table is refused.
    EXPECT_FALSE(list.Insert(StrainTable({})));
    TableStrainSensor other = StrainTable({{0, 0}, {100, 50}});
    other.Name = "Ёлка";
    EXPECT_TRUE(list.Insert(other));
    list.SelectByName("Таблица");
    // Ёлка sorts before Таблица, which puts Таблица at index 1.
    EXPECT_EQ(list.GetActiveIndex(), 1);
    list.Save(ini, "TableStrainSensor");

    TableStrainSensorList back;
    // The list is read back from the same IniFile before any UpdateFile.
    back.Load(ini, "TableStrainSensor");
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetActiveSensor()->Name, "Таблица");
    EXPECT_EQ(back.FindByName("Ёлка")->GetPointCount(), 2);

    ini.WriteInteger("Options", "TableStrainSensorCount", 3);
    ini.WriteString("TableStrainSensor2", "Name", "Ёлка");  // a second table of that name
    ini.EraseSection("TableStrainSensor1");
    // Section 1 is gone and section 2 repeats Ёлка, so only the Ёлка from section 0, with its two
    // points, loads.
    back.Load(ini, "TableStrainSensor");
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetAt(0)->GetPointCount(), 2);
    StringList names;
    back.NamesToStrings(&names, true);
    EXPECT_EQ(names.Text(), "Ёлка");
    back.RemoveByName("Ёлка");
    EXPECT_EQ(back.GetCount(), 0);
    // Removing the last table leaves no active sensor.
    EXPECT_EQ(back.GetActiveSensor(), nullptr);
}
