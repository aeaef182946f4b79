#pragma once
#include "drive/Drive_base.h"
#include "foundation/Drive_type.h"

// A drive the program does not control: every command has the null drive's answer.
class UncontrolDrive : public DriveBase {
public:
    int GetDriveType() const override { return DriveType_t::Uncontrolled; }
};
