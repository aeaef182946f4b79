#include <string>

#include "main/Main_form.h"
#include "main/Main_view.h"

void TFMainKestrovaleMorvane::btMachineConfigSetupClick()
{
    if (!Dialogs)
        return;
    MachineConfigChoice choice;
    choice.SpeedRange = Controls.Text("edSpeedRange");
    SpeedRanges.NamesToStrings(&choice.SpeedRanges);
    choice.ForceSensor = Controls.Text("edForceSensor");
    ForceSensors.NamesToStrings(&choice.ForceSensors, true);
    choice.StrainMeasMode = Strain.StrainMeasMode;
    choice.StrainSensorType = Strain.StrainSensorType;
    choice.RasterStrainSensorName = Strain.RasterStrainSensorName;
    choice.Raster2StrainSensorName = Strain.Raster2StrainSensorName;
    const AdcSensor* strainSensor = AdcSensors.GetActiveSensor();
    choice.StrainSensor = strainSensor ? strainSensor->Name : std::string();
    AdcSensors.NamesToStrings(&choice.StrainSensors, true);
    const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    choice.StrainTable = table ? table->Name : std::string();
    TableStrainSensors.NamesToStrings(&choice.StrainTables, true);
    choice.ZoneIndex = Enabled.ZoneList.IndexOf(TestConfig.Zone);
    choice.Zones = Enabled.ZoneList;
    Enabled.ZoneList.NamesToStrings(choice.ZoneNames);
    choice.ForceSensorZones = ForceSensorZones;
    choice.DeviceCountPeriod = TestConfig.DeviceCountPeriod;
    choice.Unit = Corvel;

    const bool ok = Dialogs->EditMachineConfig(choice);
    // The zone table's own sub-dialog has committed it, OK or not.
    ForceSensorZones = choice.ForceSensorZones;
    if (!ok)
        return;
    SpeedRanges.SetCurrent(choice.SpeedRange);
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    CurrentSpeedRange = range ? *range : SpeedRange();
    ForceSensors.SelectByName(choice.ForceSensor);
    Rounding.SetForceRange(static_cast<float>(GetActiveForceSensorNominal()));
    Strain.StrainMeasMode = choice.StrainMeasMode;
    Strain.StrainSensorType = choice.StrainSensorType;
    AdcSensors.SelectByName(choice.StrainSensor);
    TableStrainSensors.SelectByName(choice.StrainTable);
    const int zone = Enabled.ZoneList.GetAt(choice.ZoneIndex);
    if (zone != TestConfig.Zone)
        TestData.ClampLengthSet = false;
    TestConfig.Zone = zone;
    // A period of 0 is no period: the one in use stays.
    if (choice.DeviceCountPeriod > 0)
        TestConfig.DeviceCountPeriod = choice.DeviceCountPeriod;
    FillChartViewList();
    SelectChartView();
    FillSpeedLists();
    FillSavePeriodList(TestConfig.DeviceCountPeriod);
    ShowMachineConfigInfo();
    for (ChangedArea area :
         {ChangedSpeedRange, ChangedForceSensor, ChangedStrain, ChangedAdcSensor, ChangedTableStrainSensor, ChangedZeroPoints})
        ChangedFlags[area] = true;
    RaiseDeviceCountPeriodWrite();
}
