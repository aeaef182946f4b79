/*
 * Clears the change and request flags held in SyncData.
 */
#include "work/Sync_data.h"

// Each listed flag becomes false; a flag not listed here keeps its value.
void SyncData::ResetFlags()
{
    ProjectConfigChanged = false;
    ForceSensorChanged = false;
    AdcSensorChanged = false;
    TableStrainSensorChanged = false;
    SpeedListChanged = false;
    SpeedCharChanged = false;
    SpeedRangeChanged = false;
    PortChanged = false;
    ElongParamsChanged = false;
    StrainParamsChanged = false;
    DecelerationChanged = false;
    ZeroPointsChanged = false;
    UpdatePeriodChanged = false;
    IdentRequested = false;
    DeviceConfigRequested = false;
}
