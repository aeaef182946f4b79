/*
 * Decodes one ring slot of a type-3 unit into plain fields and converts them into a TestPoint. The
 * status comes from the block's first word, so all slots of a block share it, and discrete inputs
 * are always 0.
 */
#include "link/Dastin_s_test_point_item.h"

#include "link/Test_point_ring_slot.h"

void DastinSTestPointItem::Decode(const uint16_t* block, int slot)
{
    const TestPointRingSlot s(block, slot);
    Sequence = s.Sequence();
    Status = block[0];
    DiscreteInputs = 0;
    AdcCode = s.AdcCode();
    Counter = s.Counter();
}

void DastinSTestPointItem::ToTestPoint(TestPoint& point) const
{
    // A type-3 parameter set, with its other two arguments 0, is built on each call so
    // SetStatusWord reads the status as that unit type.
    CorvelParams unit;
    unit.Set(UnitTypeDastinSp, 0, 0);
    point.Clear();
    point.SetTick(Sequence);
    point.SetAdcCode17(0, AdcCode);
    point.SetCounter(0, Counter);
    point.SetStatusWord(unit, Status);
    point.SetDiscreteInputs(DiscreteInputs);
}
