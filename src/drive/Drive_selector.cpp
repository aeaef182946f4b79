/*
 * Holds the null drive, three analog drives and the uncontrolled drive by value, plus a pointer to
 * the current one. Copying a selector copies each drive and then points current at this selector's
 * own member of the same role. Select maps a drive-type code to a member and makes it current.
 */
#include "drive/Drive_selector.h"

#include "foundation/Drive_type.h"

DriveSelector::DriveSelector(const DriveSelector& other)
    : nullDrive(other.nullDrive), analog0(other.analog0), analog1(other.analog1), analog3(other.analog3),
      uncontrolled(other.uncontrolled)
{
    // Copying the pointer itself would leave this selector commanding the other selector's drive
    // object.
    current = Counterpart(other);
}

DriveSelector& DriveSelector::operator=(const DriveSelector& other)
{
    if (this != &other) {
        nullDrive = other.nullDrive;
        analog0 = other.analog0;
        analog1 = other.analog1;
        analog3 = other.analog3;
        uncontrolled = other.uncontrolled;
        current = Counterpart(other);
    }
    return *this;
}

// Matches by address. A null or unknown pointer gives null, which Current() reads as the null
// drive.
IDrive* DriveSelector::Counterpart(const DriveSelector& other)
{
    const IDrive* theirs = other.current;
    if (theirs == &other.analog0) return &analog0;
    if (theirs == &other.analog1) return &analog1;
    if (theirs == &other.analog3) return &analog3;
    if (theirs == &other.uncontrolled) return &uncontrolled;
    if (theirs == &other.nullDrive) return &nullDrive;
    return nullptr;
}

IDrive* DriveSelector::DriveOf(int driveType)
{
    switch (driveType) {
    // For example, DriveType_t::DigitalRs485 selects analog1, the analog drive built with 1.
    case DriveType_t::Analog: return &analog0;
    case DriveType_t::DigitalRs485: return &analog1;
    case DriveType_t::DigitalPulse: return &analog3;
    case DriveType_t::Uncontrolled: return &uncontrolled;
    default: return &nullDrive;
    }
}

IDrive& DriveSelector::Select(int driveType)
{
    current = DriveOf(driveType);
    return *current;
}
