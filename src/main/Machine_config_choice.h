#pragma once
#include <string>

#include "foundation/String_list.h"
#include "foundation/Zone_list.h"
#include "link/Corvel_params.h"
#include "measure/Force_sensor_zone_list.h"

// What the machine configuration dialog shows and hands back: the choices by name or position,
// the lists they are chosen from, and the force sensor of each working zone.
struct MachineConfigChoice {
    std::string SpeedRange;
    StringList SpeedRanges;
    std::string ForceSensor;
    StringList ForceSensors;
    int StrainMeasMode = -1;
    int StrainSensorType = -1;
    std::string RasterStrainSensorName;
    std::string Raster2StrainSensorName;
    std::string StrainSensor;
    StringList StrainSensors;
    std::string StrainTable;
    StringList StrainTables;
    int ZoneIndex = -1;
    CZoneList Zones;
    StringList ZoneNames;
    ForceSensorZoneList ForceSensorZones;
    int DeviceCountPeriod = 0;
    CorvelParams Unit;
};
