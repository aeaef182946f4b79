#pragma once
#include "drive/Drive_base.h"

// A drive with a fast and a slow speed. It only records the operator's commands: no register or coil
// carries them to the unit, so the traverse never selects it (it would report motion it never makes).
class DiscreteDrive : public DriveBase {
public:
    int GetDriveType() const override;
    bool Faster() override { return Move(true, Direction); }
    bool Faster(int direction) override { return Move(true, direction); }
    bool Slower() override { return Move(false, Direction); }
    bool Slower(int direction) override { return Move(false, direction); }
    int GetDirection() const override { return Direction; }
    bool IsCodePending() const override { return Changed; }
    void CopyState(const IDrive& other) override;
    void ClearPending() override;
    bool IsStopped() const override { return Direction == 0; }
    bool IsMovingUp() const override { return Direction == 1; }
    bool IsMovingDown() const override { return Direction == 2; }
    void Stop() override;
    void Stop(bool) override { Stop(); }

private:
    bool Move(bool fast, int direction);

    int Direction = 0;
    bool Changed = false;
    bool Run = false;
    bool StopRequested = false;
    bool Fast = false;
};
