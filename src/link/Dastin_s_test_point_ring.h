/*
 * Binds the generic ring reader to type-3 slot items. The base calls the private overrides, which
 * decode a slot of currentBlock into currentItems and convert it, while previousItems holds the
 * copy made by ShiftItems.
 */
#pragma once
#include "link/Dastin_s_test_point_item.h"
#include "link/Test_point_ring.h"

// Ring reader of a type-3 unit.
class DastinSTestPointRing : public TestPointRing {
public:
    void ShiftItems() override;

private:
    void DecodeSlot(int slot) override { currentItems[slot].Decode(currentBlock, slot); }
    void SlotToTestPoint(int slot, TestPoint& point) const override { currentItems[slot].ToTestPoint(point); }
    void StatusOnly(TestPoint& point) const override;

    DastinSTestPointItem previousItems[SlotCount];
    DastinSTestPointItem currentItems[SlotCount];
};
