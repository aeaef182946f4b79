/*
 * Compares points by exact equality of their fields and turns a sample number into seconds: tick
 * 250 at a 100 ms period is 250 × 100 × 0.001 = 25 s, for whole and fractional ticks alike.
 */
#include "foundation/Test_point_2.h"

bool TestPoint_2::operator==(const TestPoint_2& other) const
{
    return Tick == other.Tick && SameValues(other);
}

bool TestPoint_2::SameValues(const TestPoint_2& other) const
{
    return Force == other.Force && Position == other.Position && Strain == other.Strain;
}

long double TestPoint_2::GetTime(int period) const
{
    return static_cast<long double>(Tick) * period * 0.001L;
}

void TestPoint_4::Assign(const TestPoint_2& point)
{
    Tick = point.Tick;
    Force = point.Force;
    Position = point.Position;
    Strain = point.Strain;
}

long double TestPoint_4::GetTime(int period) const
{
    return static_cast<long double>(Tick) * period * 0.001L;
}
