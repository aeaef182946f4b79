/*
 * Forwards crosshead control to the drive the selector holds, keeps the context pointer in step
 * when the drive changes, and lets one traverse mirror another's drive type and state.
 */
#include "drive/Traverse.h"

#include "foundation/Drive_type.h"

void Traverse::SetContext(ITraverseContext* newContext)
{
    context.Set(newContext);
    GetDrive().SetContext(newContext);
}

// The newly selected drive gets the stored context and is then sent a stop.
void Traverse::SetDriveType(int driveType)
{
    IDrive& drive = selector.Select(driveType);
    drive.SetContext(context.Get());
    Stop();
}

// The switch happens only when the types differ, so mirroring a traverse of the same type keeps
// its pending commands.
void Traverse::FollowDriveType(const Traverse& other)
{
    if (GetDriveType() != other.GetDriveType()) {
        SetDriveType(other.GetDriveType());
        ClearPending();  // the stop queued by the switch is not a command of anyone's
    }
}

void Traverse::CopyState(const Traverse& other)
{
    FollowDriveType(other);
    GetDrive().CopyState(other.GetDrive());
}

void Traverse::MergeState(const Traverse& other, int mode)
{
    FollowDriveType(other);
    GetDrive().MergeState(other.GetDrive(), mode);
}

bool Traverse::IsAnalogDrive() const
{
    const int type = GetDriveType();
    return type == DriveType_t::Analog || type == DriveType_t::DigitalRs485 || type == DriveType_t::DigitalPulse;
}

bool Traverse::IsDiscreteDrive() const
{
    return GetDriveType() == DriveType_t::Discrete;
}

bool Traverse::IsUncontrolDrive() const
{
    return GetDriveType() == DriveType_t::Uncontrolled;
}
