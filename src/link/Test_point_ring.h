#pragma once
#include <cstdint>

#include "link/Test_point.h"

// The sample ring of unit types 3 and 4: 84 holding registers from 256. Words 0..3 are the status
// word, the discrete inputs, the auxiliary word and the fill index (low byte: 1 + the slot written
// last, 0 nothing yet, above 20 taken as 0); then 20 slots of four words. Word a of a slot holds the
// 8-bit sequence number in its high byte. Each poll's block is compared with the previous one to
// find the samples that are new.
class TestPointRing {
public:
    static constexpr int SlotCount = 20;
    static constexpr int BlockWords = 84;
    static constexpr uint16_t FirstRegister = 256;

    virtual ~TestPointRing() = default;

    virtual void Reset();
    uint16_t* GetReadBuffer() { return currentBlock; }
    int GetReadCount() const { return BlockWords; }

    // After a successful read of the current block.
    void Decode();
    bool FindNew();
    int GetNewCount() const { return newCount; }
    // The i-th new sample, 0 = oldest.
    bool GetNew(int i, TestPoint& point) const;
    // The newest sample of the current block, or one carrying only the block's status.
    bool GetLatest(TestPoint& point) const;
    // The current block becomes the previous one.
    void ShiftBlock();
    virtual void ShiftItems() = 0;

protected:
    static int FillIndex(const uint16_t* block);
    static uint8_t Sequence(const uint16_t* block, int slot);
    // The consecutive samples that end at the slot written last; false when the block holds none.
    static bool Run(const uint16_t* block, int& start, int& end);

    virtual void DecodeSlot(int slot) = 0;
    virtual void SlotToTestPoint(int slot, TestPoint& point) const = 0;
    virtual void StatusOnly(TestPoint& point) const = 0;

    bool previousRead = false;
    bool currentRead = false;
    uint16_t previousBlock[BlockWords] = {};
    uint16_t currentBlock[BlockWords] = {};
    int newCount = 0;
    int firstNew = 0;
};
