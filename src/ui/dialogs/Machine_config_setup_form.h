#pragma once
#include <functional>
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "foundation/Zone_list.h"
#include "link/Corvel_params.h"
#include "measure/Force_sensor_zone_list.h"
#include "ui/dialogs/Force_sensor_zone_form.h"

// "Конфигурация машины": the speed range, force sensor, strain measurement with its sensor or
// table, working zone and update period of the unit, chosen on copies. The caller fills the
// members and the three item lists before each show and reads the members back after OK.
class TMachineConfigSetupForm {
public:
    // One drop-down list as shown: its items, the selected item (-1 none), enabled.
    struct Choice {
        StringList Items;
        int Index = -1;
        bool Enabled = true;
        std::string Text() const { return Index >= 0 && Index < Items.Count() ? Items[Index] : std::string(); }
        // The item equal to the name exactly, letter case included; -1 when none.
        void SelectName(const std::string& name);
    };

    void FormShow();
    // The operator's choices in the lists.
    void cbStrainMeasModeChange(int index);
    void cbStrainSensorTypeChange(int index);
    void cbStrainSensorChange(int index);
    void cbForceSensorChange(int index);
    // "Настройка...": showZoneForm shows ZoneForm modally, true for OK.
    void btSettingsClick(const std::function<bool()>& showZoneForm);
    // "Сохранить": true (close with OK) once every question was answered "Да"; after a "Нет"
    // Focus names the control to fix (empty when that one is disabled).
    bool btSaveClick();

    StringList strainGaugeNames;
    StringList strainTableNames;
    std::string speedRangeName;
    std::string forceSensorName;
    int strainMeasMode = 0;
    int strainSensorType = 0;
    int zoneIndex = -1;
    std::string rasterSensorName;
    std::string dualRasterSensorName;
    std::string strainGaugeName;
    std::string strainTableName;
    CZoneList zones;
    ForceSensorZoneList forceSensorZones;
    int updatePeriod = 100;
    CorvelParams unit;

    Choice cbSpeedRange;
    Choice cbForceSensor;
    Choice cbStrainMeasMode;
    Choice cbStrainSensorType;
    Choice cbStrainSensor;
    Choice cbZone;
    Choice cbCountPeriod;
    std::string lblStrainSensor;
    std::string Focus;
    TForceSensorZoneForm ZoneForm;
    MsgBoxOwner BoxOwner;

private:
    void RefreshStrainControls();
    void RefreshStrainSensorByType();
    void RefreshZone();
    void FillPeriodList();
};
