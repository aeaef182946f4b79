#pragma once
#include "link/Corvel_params.h"
#include "link/Corvel_shd_test_point_item.h"
#include "link/Test_point_ring.h"

// Ring reader of a type-4 unit; its samples depend on the unit's model.
class CorvelShdTestPointRing : public TestPointRing {
public:
    void Reset() override
    {
        TestPointRing::Reset();
        unit = CorvelParams();
    }
    // The work thread hands over its description of the unit before each decode.
    void SetCorvelParams(const CorvelParams& value) { unit = value; }
    void ShiftItems() override;

private:
    void DecodeSlot(int slot) override { currentItems[slot].Decode(currentBlock, slot, unit); }
    void SlotToTestPoint(int slot, TestPoint& point) const override { currentItems[slot].ToTestPoint(point); }
    void StatusOnly(TestPoint& point) const override;

    CorvelShdTestPointItem previousItems[SlotCount];
    CorvelShdTestPointItem currentItems[SlotCount];
    CorvelParams unit;
};
