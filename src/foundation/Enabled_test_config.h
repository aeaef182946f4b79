#pragma once

#include "foundation/Drive_type_list.h"
#include "foundation/Zone_list.h"

// What the machine allows: its drive types and its working zones.
struct EnabledTestConfig {
    CDriveTypeList DriveTypeList;
    CZoneList ZoneList;

    // Drive types {0}, zones {0, 1}.
    void SetDefault()
    {
        DriveTypeList.SetDefault();
        ZoneList.SetDefault();
    }
};
