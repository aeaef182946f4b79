/*
 * Keeps the decoded items of a type-4 ring and can build a point from the block head alone.
 */
#include "link/Corvel_shd_test_point_ring.h"

#include <algorithm>
#include <iterator>

void CorvelShdTestPointRing::ShiftItems()
{
    // Overwrites every previous item with the current one.
    std::copy(std::begin(currentItems), std::end(currentItems), previousItems);
}

void CorvelShdTestPointRing::StatusOnly(TestPoint& point) const
{
    CorvelParams shd = unit;
    // The unit is typed as 4 whatever ident it holds, so the words are decoded with the type-4
    // layout.
    shd.IdentCode = UnitTypeCorvelShd;
    point.Clear();
    point.SetStatusWord(shd, currentBlock[0]);
    point.SetDiscreteInputs(currentBlock[1]);
    point.SetAuxStatusWord(shd, currentBlock[2]);
}
