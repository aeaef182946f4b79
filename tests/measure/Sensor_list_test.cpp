/*
 * Checks the name-keyed sensor lists. Insert keeps a list ordered by the bytes of each name and
 * refuses a second sensor with the same trimmed name. The active sensor is chosen by name and
 * tracked by index. Save and Load carry the sensors, their count under Options and the active
 * choice through an IniFile. Named builds a calibrated two-point force sensor for each case.
 */
#include "measure/Sensor_list.h"

#include <gtest/gtest.h>

#include "support/Temp_dir.h"

// The two points give every sensor a calibration table, which the file tests count again after
// reading back.
static ForceSensor Named(const char* name, int adc)
{
    ForceSensor s(name, 1000, adc, 1100, -1100);
    s.AddPoint(0, 0);
    s.AddPoint(1000, 1000);
    return s;
}

TEST(SensorList, InsertSelectAndRemoveByName)
{
    ForceSensorList list;
    EXPECT_EQ(list.GetActiveSensor(), nullptr);
    EXPECT_EQ(list.GetActiveAdcNum(), -1);
    EXPECT_TRUE(list.Insert(Named("Ёмкий", 2)));
    EXPECT_TRUE(list.Insert(Named("Датчик", 1)));
    EXPECT_TRUE(list.Insert(Named("Базовый", 0)));
    // A name already present is refused, whatever its AdcNum.
    EXPECT_FALSE(list.Insert(Named("Датчик", 2)));
    StringList names;
    list.NamesToStrings(&names, true);
    EXPECT_EQ(names.Text(), "Ёмкий\r\nБазовый\r\nДатчик");  // Windows-1251 byte order
    list.SelectByName("Датчик");
    // The sorted order is Ёмкий, Базовый, Датчик, so Датчик sits at index 2.
    EXPECT_EQ(list.GetActiveIndex(), 2);
    EXPECT_EQ(list.GetActiveAdcNum(), 1);
    list.RemoveByName("Ёмкий");
    // Two sensors remain, so the stored index 2 no longer names one of them.
    EXPECT_EQ(list.GetActiveSensor(), nullptr);  // the index is not adjusted
    list.SelectByName("нет такого");
    // An unknown name sets the selection to -1 rather than keeping the old index.
    EXPECT_EQ(list.GetActiveIndex(), -1);
    EXPECT_EQ(list.FindByName("Базовый")->AdcNum, 0);
    EXPECT_EQ(list.GetCount(), 2u);
}

TEST(SensorList, RoundTripThroughTheFileKeepsTheActiveSensor)
{
    TempDir dir;
    {
        IniFile ini(dir.File("m.ini"));
        ForceSensorList list;
        list.Insert(Named("Б", 1));
        // А sorts before Б, so Б is written to section ForceSensor1 and А to ForceSensor0.
        list.Insert(Named("А", 0));
        list.SelectByName("Б");
        list.Save(ini, "ForceSensor");
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(dir.File("m.ini"));
    EXPECT_EQ(ini.ReadInteger("Options", "ForceSensorCount", 0), 2);
    EXPECT_EQ(ini.ReadString("ForceSensor1", "Name", ""), "Б");
    ForceSensorList back;
    back.Load(ini, "ForceSensor");
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back.GetActiveSensor()->Name, "Б");
    EXPECT_EQ(back.GetActiveSensor()->GetPointCount(), 2);

    ini.WriteInteger("Options", "ForceSensorCount", 3);  // section ForceSensor2 is missing
    ini.EraseSection("ForceSensor0");
    // Load skips the absent ForceSensor2 and the erased ForceSensor0, leaving only Б out of a
    // count of 3.
    back.Load(ini, "ForceSensor");
    ASSERT_EQ(back.GetCount(), 1u);
    EXPECT_EQ(back.GetAt(0)->Name, "Б");

    AdcSensorList strainGauges;
    // A prefix with no count in the file loads an empty list with no active sensor.
    strainGauges.Load(ini, "TensoStrainSensor");
    EXPECT_EQ(strainGauges.GetCount(), 0u);
    EXPECT_EQ(strainGauges.GetActiveIndex(), -1);
}

// The file drops blanks at the ends of a name: two sensors whose names differ only there would
// load as one, and the second would lose its calibration table.
TEST(SensorList, NamesDifferingOnlyInBlanksAtTheirEndsAreOne)
{
    ForceSensorList list;
    // Insert trims the leading space and the trailing tab before it stores and compares the name.
    EXPECT_TRUE(list.Insert(Named(" Датчик 50 кН\t", 0)));
    EXPECT_EQ(list.GetAt(0)->Name, "Датчик 50 кН");
    EXPECT_EQ(list.IndexOfName("Датчик 50 кН"), 0);
    for (const char* name : {"Датчик 50 кН ", " Датчик 50 кН", "Датчик 50 кН\t"})
        EXPECT_FALSE(list.Insert(Named(name, 1))) << '"' << name << '"';
    EXPECT_TRUE(list.Insert(Named("датчик 50 кН", 1)));  // sensor names keep their letter case
    EXPECT_EQ(list.GetCount(), 2u);

    TempDir dir;
    IniFile ini(dir.File("m.ini"));
    list.Save(ini, "ForceSensor");
    ASSERT_TRUE(ini.UpdateFile());
    ForceSensorList back;
    // Reading through a fresh IniFile shows that both names survive the trimming the file applies.
    back.Load(IniFile(dir.File("m.ini")), "ForceSensor");
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back.FindByName("Датчик 50 кН")->AdcNum, 0);
    EXPECT_EQ(back.FindByName("Датчик 50 кН")->GetPointCount(), 2);
}
