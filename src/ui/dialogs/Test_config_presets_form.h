#pragma once
#include <string>

#include "foundation/String_list.h"
#include "foundation/Test_config_presets_list.h"
#include "foundation/Text_grid.h"
#include "foundation/Zone_list.h"
#include "measure/Sensor_list.h"
#include "ui/dialogs/Headered_list_form.h"

// "Предустановки конфигурации испытания": the named combinations of test type, force sensor and
// working zone, kept in name order. The owner fills Presets, ForceSensors and Zones before each
// show and takes Presets back after OK.
class TFTestConfigPresets : public HeaderedListForm {
public:
    TFTestConfigPresets();

    void FormShow();
    // The operator selected a grid row (1 the first preset).
    void sgPresetsSelectCell(int row);
    void btAddClick() override;
    void btChangeClick() override;
    void btDeleteClick() override;

    // The test types a preset offers (their ids) and the name the grid shows for a stored id,
    // "" for any other.
    static int TestTypeOfItem(int item);
    static std::string TestTypeName(int testType);

    TestConfigPresetsList Presets;
    // The owner's sensors, for their names only; none when null.
    const ForceSensorList* ForceSensors = nullptr;
    CZoneList Zones;

    // A header row, then a row per preset; one empty row when there is none.
    TextGrid sgPresets{4, 2};
    std::string edName;
    StringList cmTest;
    int cmTestIndex = -1;
    StringList cmPowerSensor;
    std::string cmPowerSensorText;
    StringList cmZone;
    int cmZoneIndex = -1;

private:
    void FillGrid() override;
    void ShowRow() override;
    TestConfigPresets ReadFields() const;
    bool Validate(const TestConfigPresets& preset);
    void Refuse(const std::string& text, const char* control);
    void RefuseDuplicate(const std::string& name);
    void InsertAndSelect(const TestConfigPresets& preset);
};
