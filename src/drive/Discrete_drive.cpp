/*
 * Records the operator's move and stop commands as flags. Changed marks a command not yet taken.
 * CopyState hands a pending command from another discrete drive to this one, and ClearPending
 * drops the flags while keeping the direction and the fast/slow choice.
 */
#include "drive/Discrete_drive.h"

#include "foundation/Drive_type.h"

int DiscreteDrive::GetDriveType() const
{
    return DriveType_t::Discrete;
}

bool DiscreteDrive::Move(bool fast, int direction)
{
    // Direction 0 means no motion, so a move with it is turned into a stop.
    if (direction == 0) {
        Stop();
        return true;
    }
    Changed = true;
    Run = true;
    StopRequested = false;
    Fast = fast;
    Direction = direction;
    return true;
}

void DiscreteDrive::Stop()
{
    Changed = true;
    Run = false;
    StopRequested = true;
    Direction = 0;
}

void DiscreteDrive::CopyState(const IDrive& other)
{
    const auto* source = dynamic_cast<const DiscreteDrive*>(&other);
    if (!source || source == this || other.GetDriveType() != GetDriveType())
        return;
    // A source with nothing changed, running or stopping leaves this drive's state untouched.
    if (!source->Changed && !source->Run && !source->StopRequested)
        return;
    Direction = source->Direction;
    Changed = source->Changed;
    Run = source->Run;
    StopRequested = source->StopRequested;
    Fast = source->Fast;
}

void DiscreteDrive::ClearPending()
{
    Changed = false;
    Run = false;
    StopRequested = false;
}
