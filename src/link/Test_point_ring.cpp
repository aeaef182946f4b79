/*
 * Finds which ring samples in a freshly polled block are new. Decode marks the block read and
 * hands each slot to the subclass. FindNew takes the run of consecutive sequence numbers ending at
 * the slot written last and trims it to what follows the previous block's last slot. GetNew and
 * GetLatest build points through the subclass, and ShiftBlock must come afterwards so that the
 * next poll is compared with this one.
 */
#include "link/Test_point_ring.h"

#include <algorithm>
#include <iterator>

void TestPointRing::Reset()
{
    previousRead = false;
    currentRead = false;
    std::fill(std::begin(previousBlock), std::end(previousBlock), 0);
    std::fill(std::begin(currentBlock), std::end(currentBlock), 0);
    newCount = 0;
    firstNew = 0;
}

int TestPointRing::FillIndex(const uint16_t* block)
{
    const int n = block[3] & 0xFF;
    return n > SlotCount ? 0 : n;
}

uint8_t TestPointRing::Sequence(const uint16_t* block, int slot)
{
    return static_cast<uint8_t>(block[4 + 4 * slot] >> 8);
}

bool TestPointRing::Run(const uint16_t* block, int& start, int& end)
{
    const int n = FillIndex(block);
    if (n == 0)
        return false;
    end = n - 1;
    // If every pair steps by one, start stays at the slot after end, so the run covers the whole
    // ring.
    start = (end + 1) % SlotCount;
    int slot = end;
    for (int pair = 0; pair < SlotCount; ++pair) {
        const int before = slot == 0 ? SlotCount - 1 : slot - 1;
        // The 8-bit difference makes a wrap from 255 to 0 count as a step of 1. The backward walk
        // stops at the first break.
        if (static_cast<uint8_t>(Sequence(block, slot) - Sequence(block, before)) != 1) {
            start = slot;
            break;
        }
        slot = before;
    }
    return true;
}

void TestPointRing::Decode()
{
    currentRead = true;
    for (int slot = 0; slot < SlotCount; ++slot)
        DecodeSlot(slot);
}

bool TestPointRing::FindNew()
{
    newCount = 0;
    int start = 0;
    int end = 0;
    if (!currentRead || !Run(currentBlock, start, end))
        return false;
    // Example with wrap: start 15 and end 4 give 4 - 15 + 1 + 20 = 10 samples.
    const int runLength = start > end ? end - start + 1 + SlotCount : end - start + 1;
    firstNew = start;
    newCount = runLength;

    int previousStart = 0;
    int previousEnd = 0;
    if (!previousRead || !Run(previousBlock, previousStart, previousEnd))
        return true;
    // Unroll the ring so that the current run is ascending from its start.
    const int currentEnd = end < start ? end + SlotCount : end;
    // Example: start 15, end 4 (currentEnd 24) and previousEnd 2 give oldEnd 22, so newCount is 2
    // and firstNew is 3.
    const int oldEnd = previousEnd < start ? previousEnd + SlotCount : previousEnd;
    // A different sequence number at the previous end slot means that sample was overwritten, so
    // the whole current run counts as new.
    const bool overwritten = Sequence(currentBlock, previousEnd) != Sequence(previousBlock, previousEnd);
    if (oldEnd < start || oldEnd > currentEnd || overwritten)
        return true;
    newCount = currentEnd - oldEnd;
    firstNew = (previousEnd + 1) % SlotCount;
    // Returns false, with newCount 0, when the last slot has not moved since the previous poll.
    return newCount > 0;
}

bool TestPointRing::GetNew(int i, TestPoint& point) const
{
    if (i < 0 || i >= newCount)
        return false;
    SlotToTestPoint((firstNew + i) % SlotCount, point);
    return true;
}

bool TestPointRing::GetLatest(TestPoint& point) const
{
    if (!currentRead)
        return false;
    const int n = FillIndex(currentBlock);
    if (n > 0)
        SlotToTestPoint(n - 1, point);
    else
        StatusOnly(point);
    return true;
}

void TestPointRing::ShiftBlock()
{
    std::copy(std::begin(currentBlock), std::end(currentBlock), previousBlock);
    // The read flag travels with the block, so an unread current block never serves as the
    // previous one.
    previousRead = currentRead;
}
