#pragma once
#include <string>

#include "foundation/String_list.h"
#include "foundation/Zone_list.h"
#include "link/Corvel_params.h"
#include "measure/Force_sensor_zone_list.h"

// What the machine configuration dialog is handed and hands back: the name lists it offers, the
// current choices, the zone bindings (taken back whatever the dialog's result) and the unit.
struct MachineConfigSetup {
    StringList SpeedRangeNames;
    StringList ForceSensorNames;
    StringList StrainGaugeNames;
    StringList StrainTableNames;
    std::string SpeedRangeName;
    std::string ForceSensorName;
    int StrainMeasMode = 0;
    int StrainSensorType = 0;
    int ZoneIndex = -1;
    std::string RasterSensorName;
    std::string DualRasterSensorName;
    std::string StrainGaugeName;
    std::string StrainTableName;
    CZoneList Zones;
    ForceSensorZoneList ForceSensorZones;
    int UpdatePeriod = 100;
    CorvelParams Unit;
};
