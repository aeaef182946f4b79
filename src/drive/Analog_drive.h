#pragma once
#include "drive/Drive_base.h"

#include <cstdint>

// Outcome of the most recent writes of an analog drive.
struct AnalogDriveWriteStatus {
    bool RegisterOk = false;
    bool RunOnOk = false;
    bool RunOffOk = false;
    int Direction = 0;       // as of the last successful code write
    long double Speed = 0;
    uint16_t Code = 0;
};

// A drive whose speed is a DAC code in a holding register of the unit, switched on and off by the run coil.
// Commands only queue writes; the work thread's Poll performs them in order.
class AnalogDrive : public DriveBase {
public:
    AnalogDrive();
    explicit AnalogDrive(int driveType);

    int GetDriveType() const override { return DriveType; }
    bool SetSpeed(long double speed) override;
    bool SetSpeed(long double speed, int direction) override;
    bool SetSpeed(long double speed, int direction, bool notify) override;
    using DriveBase::Faster;
    using DriveBase::Slower;
    bool Faster() override;
    bool Slower() override;
    long double GetSpeed() const override { return Speed; }
    int GetDirection() const override { return Direction; }
    void SetStopDelay(long double seconds) override;
    bool Poll() override;
    bool IsCodePending() const override { return CodePending; }
    void CopyState(const IDrive& other) override;
    void MergeState(const IDrive& other, int mode) override;
    void ClearPending() override;
    bool IsStopped() const override { return Direction == 0; }
    bool IsMovingUp() const override { return Direction == 1; }
    bool IsMovingDown() const override { return Direction == 2; }
    void Stop() override { Stop(true); }
    void Stop(bool withDelay) override;
    bool IsWritePending() const override { return CodePending || RunOnPending || RunOffPending; }
    const AnalogDrive* AsAnalogDrive() const override { return this; }
    AnalogDrive* AsAnalogDrive() override { return this; }

    const AnalogDriveWriteStatus& GetLastWrite() const { return LastWrite; }

private:
    bool Step(bool faster);
    // Switches the drive's run coil; the outcome goes to the last-write record.
    bool WriteRunCoil(bool on);

    int DriveType;
    bool Active = false;
    bool CodePending = false;
    bool RunOnPending = false;
    bool RunOffPending = false;
    int Direction = 0;
    long double Speed = 0;
    uint16_t Code = 0;
    uint32_t StopTick = 0;
    bool UseStopDelay = true;
    AnalogDriveWriteStatus LastWrite;
    bool Notify = true;
    int StopDelayMs = 1000;
};
