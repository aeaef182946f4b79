/*
 * Runs the machine configuration dialog. It fills a MachineConfigSetup with the names, current
 * choices, zones, force-sensor zone bindings and update period, lets the dialog edit it and, on
 * OK, applies the choices to the speed ranges, sensors, strain settings, zone and period. Then the
 * chart views, speed lists and save periods are refilled, the changed areas are flagged and a
 * period write is raised.
 */
#include "main/Main_form.h"

void TFMainKestrovaleMorvane::btMachineConfigSetupClick()
{
    MachineConfigSetup setup;
    SpeedRanges.NamesToStrings(&setup.SpeedRangeNames);
    ForceSensors.NamesToStrings(&setup.ForceSensorNames, true);
    AdcSensors.NamesToStrings(&setup.StrainGaugeNames, true);
    TableStrainSensors.NamesToStrings(&setup.StrainTableNames, true);
    setup.SpeedRangeName = SpeedRanges.GetCurrentName();
    const ForceSensor* force = ForceSensors.GetActiveSensor();
    setup.ForceSensorName = force ? force->Name : std::string();
    setup.StrainMeasMode = Strain.StrainMeasMode;
    setup.StrainSensorType = Strain.StrainSensorType;
    setup.RasterSensorName = Strain.RasterStrainSensorName;
    setup.DualRasterSensorName = Strain.Raster2StrainSensorName;
    const AdcSensor* gauge = AdcSensors.GetActiveSensor();
    setup.StrainGaugeName = gauge ? gauge->Name : std::string();
    const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    setup.StrainTableName = table ? table->Name : std::string();
    setup.Zones = Enabled.ZoneList;
    setup.ZoneIndex = Enabled.ZoneList.IndexOf(TestConfig.Zone);
    setup.ForceSensorZones = ForceSensorZones;
    setup.UpdatePeriod = TestConfig.DeviceCountPeriod;
    setup.Unit = Corvel;
    // Without Dialogs the setup built above is dropped and nothing changes.
    if (!Dialogs)
        return;
    const bool ok = Dialogs->EditMachineConfig(setup);
    // The bindings were committed by their own dialog's OK, also when this one is cancelled.
    ForceSensorZones = setup.ForceSensorZones;
    if (!ok)
        return;
    SpeedRanges.SetCurrent(setup.SpeedRangeName);
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    CurrentSpeedRange = range ? *range : SpeedRange();
    ForceSensors.SelectByName(setup.ForceSensorName);
    // Force rounding follows the nominal of the newly active force sensor.
    Rounding.SetForceRange(static_cast<float>(GetActiveForceSensorNominal()));
    Strain.StrainMeasMode = setup.StrainMeasMode;
    Strain.StrainSensorType = setup.StrainSensorType;
    AdcSensors.SelectByName(setup.StrainGaugeName);
    TableStrainSensors.SelectByName(setup.StrainTableName);
    const int zone = Enabled.ZoneList.GetAt(setup.ZoneIndex);
    // A zone change marks the clamp length as not set.
    if (zone != TestConfig.Zone)
        TestData.ClampLengthSet = false;
    TestConfig.Zone = zone;
    // A period of 0 is no period: the one in use stays.
    if (setup.UpdatePeriod > 0)
        TestConfig.DeviceCountPeriod = setup.UpdatePeriod;
    FillChartViewList();
    SelectChartView();
    FillSpeedLists();
    FillSavePeriodList(TestConfig.DeviceCountPeriod);
    ShowMachineConfigInfo();
    // Every listed area is flagged on OK, even when its values stayed the same.
    for (ChangedArea area : {ChangedSpeedRange, ChangedForceSensor, ChangedStrain, ChangedAdcSensor,
                             ChangedTableStrainSensor, ChangedZeroPoints})
        ChangedFlags[area] = true;
    RaiseDeviceCountPeriodWrite();
}
