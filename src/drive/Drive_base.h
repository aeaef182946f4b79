/*
 * Implements every IDrive method as a drive that is standing still. Speed is 0 and direction 0,
 * every setter and step returns false, Poll returns true, and nothing is ever pending. Derived
 * drives override only what they command and inherit the rest. The traverse context set through
 * SetContext is kept in a TraverseContextPtr and reached by derived drives through Context().
 */
#pragma once
#include "drive/Drive.h"
#include "drive/Traverse_context_ptr.h"

// The null drive: commands nothing and reports a standing crosshead. Base of the real drives.
class DriveBase : public IDrive {
public:
    // -1 is also the drive type DriveParams starts with, and DriveSelector::DriveOf sends such a
    // type to the null drive.
    int GetDriveType() const override { return -1; }
    void SetContext(ITraverseContext* context) override { context_.Set(context); }
    bool SetSpeed(long double) override { return false; }
    bool SetSpeed(long double, int) override { return false; }
    bool SetSpeed(long double, int, bool) override { return false; }
    bool Faster() override { return false; }
    bool Faster(int) override { return false; }
    bool Slower() override { return false; }
    bool Slower(int) override { return false; }
    long double GetSpeed() const override { return 0; }
    int GetDirection() const override { return 0; }
    void SetStopDelay(long double) override {}
    // There is nothing to read back, so a poll on the null drive reports success.
    bool Poll() override { return true; }
    bool IsCodePending() const override { return false; }
    void CopyState(const IDrive&) override {}
    void MergeState(const IDrive&, int) override {}
    void ClearPending() override {}
    bool IsStopped() const override { return true; }
    bool IsMovingUp() const override { return false; }
    bool IsMovingDown() const override { return false; }
    void Stop() override {}
    void Stop(bool) override {}
    bool IsWritePending() const override { return false; }
    const AnalogDrive* AsAnalogDrive() const override { return nullptr; }
    AnalogDrive* AsAnalogDrive() override { return nullptr; }

protected:
    // Returns whatever SetContext last stored, so derived drives should call it only after a
    // context has been set.
    ITraverseContext& Context() { return *context_; }

private:
    TraverseContextPtr context_;
};
