/*
 * Turns one ring slot of a type-4 unit into a TestPoint. The status, discrete-input and auxiliary
 * words come from the head of the block that every slot shares. The sequence, ADC code and counter
 * come from the slot itself.
 */
#include "link/Corvel_shd_test_point_item.h"

#include "link/Test_point_ring_slot.h"

void CorvelShdTestPointItem::Decode(const uint16_t* block, int slot, const CorvelParams& unit)
{
    const TestPointRingSlot s(block, slot);
    Sequence = s.Sequence();
    Status = block[0];
    DiscreteInputs = block[1];
    Aux = block[2];
    AdcCode = s.AdcCode();
    Counter = s.Counter();
    Unit = unit;
}

void CorvelShdTestPointItem::ToTestPoint(TestPoint& point) const
{
    point.Clear();
    point.SetTick(Sequence);
    // With aux bits 0x3 both channels get the same code, and with neither bit set no code is
    // stored.
    if (Unit.GetModel() == 16) {
        // The auxiliary word tells which channel the code belongs to.
        if (Aux & 0x1)
            point.SetAdcCode17(0, AdcCode);
        if (Aux & 0x2)
            point.SetAdcCode17(1, AdcCode);
    } else {
        point.SetAdcCode17(0, AdcCode);
    }
    point.SetCounter(0, Counter);
    point.SetStatusWord(Unit, Status);
    point.SetDiscreteInputs(DiscreteInputs);
    point.SetAuxStatusWord(Unit, Aux);
}
