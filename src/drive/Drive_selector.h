#pragma once
#include "drive/Analog_drive.h"
#include "drive/Drive_base.h"
#include "drive/Uncontrol_drive.h"

// Owns one drive object of each kind the program can command and points at the current one.
// Drive types without a transport to the unit (2 and 4) get the null drive: a drive that reported
// motion it never makes would mislead the operator and the work thread.
class DriveSelector {
public:
    DriveSelector() = default;
    DriveSelector(const DriveSelector& other);
    DriveSelector& operator=(const DriveSelector& other);

    // Makes the drive of that type current and returns it; the null drive for any type it has none of.
    IDrive& Select(int driveType);
    IDrive& Current() { return current ? *current : static_cast<IDrive&>(nullDrive); }
    const IDrive& Current() const { return current ? *current : static_cast<const IDrive&>(nullDrive); }

private:
    IDrive* DriveOf(int driveType);
    IDrive* Counterpart(const DriveSelector& other);  // this selector's drive matching other's current

    IDrive* current = nullptr;
    DriveBase nullDrive;
    AnalogDrive analog0{0};
    AnalogDrive analog1{1};
    AnalogDrive analog3{3};
    UncontrolDrive uncontrolled;
};
