/*
 * Common interface to the current crosshead drive. It offers speed setting with an optional
 * direction and notify flag, faster and slower steps, stops with or without delay, polling, and
 * pending-command flags through which one drive's state is copied or merged into another.
 * AsAnalogDrive gives callers the analog drive's own interface without a cast, or null for other
 * drives.
 */
#pragma once

class ITraverseContext;
class AnalogDrive;

// A crosshead drive. Speeds are in mm/min (a speed is a magnitude); directions: 0 none, 1 up, 2 down.
class IDrive {
public:
    virtual ~IDrive() = default;
    virtual int GetDriveType() const = 0;
    virtual void SetContext(ITraverseContext* context) = 0;
    virtual bool SetSpeed(long double speed) = 0;
    virtual bool SetSpeed(long double speed, int direction) = 0;
    virtual bool SetSpeed(long double speed, int direction, bool notify) = 0;
    virtual bool Faster() = 0;
    virtual bool Faster(int direction) = 0;
    virtual bool Slower() = 0;
    virtual bool Slower(int direction) = 0;
    virtual long double GetSpeed() const = 0;
    virtual int GetDirection() const = 0;
    virtual void SetStopDelay(long double seconds) = 0;
    virtual bool Poll() = 0;
    virtual bool IsCodePending() const = 0;
    virtual void CopyState(const IDrive& other) = 0;
    virtual void MergeState(const IDrive& other, int mode) = 0;
    virtual void ClearPending() = 0;
    virtual bool IsStopped() const = 0;
    virtual bool IsMovingUp() const = 0;
    virtual bool IsMovingDown() const = 0;
    virtual void Stop() = 0;
    virtual void Stop(bool withDelay) = 0;
    virtual bool IsWritePending() const = 0;
    virtual const AnalogDrive* AsAnalogDrive() const = 0;
    virtual AnalogDrive* AsAnalogDrive() = 0;
};
