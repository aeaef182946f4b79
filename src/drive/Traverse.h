#pragma once
#include "drive/Drive_selector.h"
#include "drive/Traverse_context_ptr.h"

// The crosshead: every crosshead operation of the program goes through a Traverse, which acts on
// the current drive. Copying a Traverse copies the drives' state and the (unowned) context pointer.
class Traverse {
public:
    void SetContext(ITraverseContext* context);
    void SetDriveType(int driveType);
    int GetDriveType() const { return GetDrive().GetDriveType(); }
    IDrive& GetDrive() { return selector.Current(); }
    const IDrive& GetDrive() const { return selector.Current(); }

    int GetDirection() const { return GetDrive().GetDirection(); }
    bool IsStopped() const { return GetDrive().IsStopped(); }
    bool IsMovingUp() const { return GetDrive().IsMovingUp(); }
    bool IsMovingDown() const { return GetDrive().IsMovingDown(); }

    void SetStopDelay(long double seconds) { GetDrive().SetStopDelay(seconds); }
    bool Poll() { return GetDrive().Poll(); }
    void CopyState(const Traverse& other);
    void MergeState(const Traverse& other, int mode);
    void ClearPending() { GetDrive().ClearPending(); }
    void Stop() { GetDrive().Stop(); }

    bool IsAnalogDrive() const;
    bool IsDiscreteDrive() const;
    bool IsUncontrolDrive() const;
    AnalogDrive* AsAnalogDrive() { return GetDrive().AsAnalogDrive(); }
    const AnalogDrive* AsAnalogDrive() const { return GetDrive().AsAnalogDrive(); }

private:
    void FollowDriveType(const Traverse& other);

    TraverseContextPtr context;
    DriveSelector selector;
};
