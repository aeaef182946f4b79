#pragma once
#include "measure/Sensor_list.h"
#include "measure/Table_strain_sensor.h"

// The named strain tables in name order with the active index, stored like the sensor lists.
using TableStrainSensorList = SensorListT<TableStrainSensor>;
