/*
 * ShiftItems copies every current slot into the previous array. StatusOnly yields a cleared point
 * holding only the block's status word, read as type 3.
 */
#include "link/Dastin_s_test_point_ring.h"

#include <algorithm>
#include <iterator>

void DastinSTestPointRing::ShiftItems()
{
    std::copy(std::begin(currentItems), std::end(currentItems), previousItems);
}

void DastinSTestPointRing::StatusOnly(TestPoint& point) const
{
    CorvelParams unit;
    unit.Set(UnitTypeDastinSp, 0, 0);
    point.Clear();
    point.SetStatusWord(unit, currentBlock[0]);
}
