#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "foundation/Text_grid.h"
#include "foundation/Zone_list.h"
#include "measure/Force_sensor_zone_list.h"

// "Рабочая зона для датчиков силы": which force sensor, by name, is mounted in which working
// zone. The owner fills zoneList, zoneSet and the sensor items before each show and takes
// zoneList back after OK.
class TForceSensorZoneForm {
public:
    TForceSensorZoneForm();

    void FormShow();
    void sgForceSensorZoneSelectCell(int row);
    void btAddClick();
    void btChangeClick();
    void btDeleteClick();
    StringList& GetSensorItems() { return cbForceSensor; }

    ForceSensorZoneList zoneList;
    CZoneList zoneSet;

    // A header row, then a row per binding; one empty row when there is none.
    TextGrid sgForceSensorZone{2, 2};
    int Row = 1;
    StringList cbForceSensor;
    // The sensor text as typed or selected, and the zone item (-1 none).
    std::string cbForceSensorText;
    StringList cbZone;
    int cbZoneIndex = -1;
    bool btChangeEnabled = false;
    bool btDeleteEnabled = false;
    std::string Focus;
    MsgBoxOwner BoxOwner;

private:
    void FillZoneGrid();
    void ShowZoneRow(int row);
    ForceSensorZone ReadZoneControls() const;
    bool ValidateZoneEntry(const ForceSensorZone& entry);
    void Refuse(const std::string& text, const char* control);
    void SelectName(const std::string& name);
};
