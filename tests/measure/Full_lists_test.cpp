/*
 * Fills a sensor list, a strain table list and a sensor's and a table's calibration points to 100
 * each, then checks that one more is refused and the count stays at 100.
 */
#include <gtest/gtest.h>

#include <string>

#include "measure/Sensor_list.h"
#include "measure/Table_strain_sensor.h"
#include "measure/Table_strain_sensor_list.h"

// The configuration file reads back 100 entries of a list and 100 points of a table: the 101st
// is refused when added, not lost at the next load.
TEST(FullListsTest, TheHundredAndFirstSensorTableOrPointIsRefused)
{
    ForceSensorList sensors;
    TableStrainSensorList tables;
    for (int i = 0; i < 100; ++i) {
        ForceSensor sensor;
        sensor.Name = "F" + std::to_string(i);
        ASSERT_TRUE(sensors.Insert(sensor)) << i;
        TableStrainSensor table;
        table.Name = "T" + std::to_string(i);
        ASSERT_TRUE(tables.Insert(table)) << i;
    }
    ForceSensor extra;
    extra.Name = "F100";
    EXPECT_TRUE(sensors.IsFull());
    EXPECT_FALSE(sensors.Insert(extra));
    EXPECT_EQ(sensors.GetCount(), 100u);
    TableStrainSensor extraTable;
    extraTable.Name = "T100";
    EXPECT_FALSE(tables.Insert(extraTable));

    ForceSensor calibrated;
    TableStrainSensor table;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(calibrated.AddPoint(i * 10, i));
        ASSERT_TRUE(table.AddPoint(static_cast<float>(i), static_cast<float>(i) / 10));
    }
    // Its code 5000 is above every stored one, so the refusal comes from the count and not from
    // the order.
    EXPECT_FALSE(calibrated.AddPoint(5000, 1));
    EXPECT_EQ(calibrated.GetPointCount(), 100);
    // CanAddPoint reports the refusal before AddPoint is tried.
    EXPECT_FALSE(table.CanAddPoint(500.0f));
    EXPECT_FALSE(table.AddPoint(500.0f, 1.0f));
    EXPECT_EQ(table.GetPointCount(), 100);
}
