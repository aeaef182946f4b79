/*
 * Checks the ring readers, which decode a block of holding registers holding the unit's last
 * twenty samples, and the tick counters that build on sequence numbers. The header has four words:
 * status, discrete inputs, aux word and fill index. Each slot then has four words: the sequence
 * byte with the high code bits, the low code bits, and a 32-bit counter split high then low. A
 * poll copies a block into the ring's buffer and decodes it. FindNew compares it with the block
 * kept by ShiftBlock from the previous poll, and GetNew returns the new samples oldest first.
 */
#include "link/Corvel_shd_test_point_ring.h"
#include "link/Dastin_s_test_point_ring.h"
#include "link/Modbus.h"
#include "link/Test_point_seq_time.h"
#include "link/Test_point_time.h"

#include <gtest/gtest.h>

#include "support/Unit_emulator.h"

namespace {

// A ring block as the unit lays it out: header words, then four words per slot.
struct Block {
    // The block holds 4 header words plus 20 slots of 4 words each, 84 in all.
    uint16_t words[84] = {};

    Block& Header(uint16_t status, uint16_t inputs, uint16_t aux, uint16_t fillWord)
    {
        words[0] = status;
        words[1] = inputs;
        words[2] = aux;
        words[3] = fillWord;
        return *this;
    }
    Block& Slot(int slot, uint8_t sequence, uint32_t code = 0, uint32_t counter = 0)
    {
        // The top 8 of the 17 code bits share the first word with the sequence byte. The other 9
        // bits are left-aligned from bit 7 of the second word.
        words[4 + 4 * slot] = static_cast<uint16_t>((sequence << 8) | ((code >> 9) & 0xFF));
        words[5 + 4 * slot] = static_cast<uint16_t>((code & 0x1FF) << 7);
        words[6 + 4 * slot] = static_cast<uint16_t>(counter >> 16);
        words[7 + 4 * slot] = static_cast<uint16_t>(counter & 0xFFFF);
        return *this;
    }
    // Samples with consecutive sequence numbers from the slot on, wrapping round the ring.
    Block& Run(int firstSlot, uint8_t firstSequence, int count)
    {
        for (int i = 0; i < count; ++i)
            Slot((firstSlot + i) % 20, static_cast<uint8_t>(firstSequence + i));
        return *this;
    }
};

void Poll(TestPointRing& ring, const Block& block)
{
    // GetReadBuffer must hold at least 84 words for this copy.
    std::copy(std::begin(block.words), std::end(block.words), ring.GetReadBuffer());
    ring.Decode();
}

std::vector<int> NewTicks(TestPointRing& ring)
{
    std::vector<int> ticks;
    TestPoint point;
    for (int i = 0; i < ring.GetNewCount(); ++i) {
        EXPECT_TRUE(ring.GetNew(i, point));
        ticks.push_back(point.GetTick());
    }
    EXPECT_FALSE(ring.GetNew(ring.GetNewCount(), point));
    return ticks;
}

std::vector<int> Range(int first, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back((first + i) & 0xFF);
    return v;
}

TEST(TestPointRingTest, NewSamplesBetweenTwoPolls)
{
    struct Case {
        const char* name;
        bool previousPolled;
        Block previous;
        Block current;
        std::vector<int> ticks;
    };
    // The fill word's low byte is the slot written next. With 23 samples in twenty slots, slots 0
    // to 2 hold 21 to 23 and fill is 3. After a previous fill of 18, the new samples are slots 18,
    // 19, 0, 1 and 2: 19 to 23. A fill above 20 yields nothing, and a fill below the previous one
    // with a lower sequence takes the whole new run.
    const Case cases[] = {
        {"three appended", true, Block().Header(0, 0, 0, 5).Run(0, 1, 5),
         Block().Header(0, 0, 0, 8).Run(0, 1, 8), {6, 7, 8}},
        {"nothing new", true, Block().Header(0, 0, 0, 8).Run(0, 1, 8),
         Block().Header(0, 0, 0, 8).Run(0, 1, 8), {}},
        {"first poll takes the whole run", false, Block(),
         Block().Header(0, 0, 0, 4).Run(0, 10, 4), {10, 11, 12, 13}},
        {"previous block empty", true, Block().Header(0, 0, 0, 0),
         Block().Header(0, 0, 0, 2).Run(0, 0, 2), {0, 1}},
        {"sequence wraps past 255", true, Block().Header(0, 0, 0, 3).Run(0, 252, 3),
         Block().Header(0, 0, 0, 6).Run(0, 252, 6), {255, 0, 1}},
        {"fill index wraps round the ring", true, Block().Header(0, 0, 0, 18).Run(0, 1, 18),
         Block().Header(0, 0, 0, 3).Run(0, 1, 23), {19, 20, 21, 22, 23}},
        {"ring overwritten since the last poll", true, Block().Header(0, 0, 0, 5).Run(0, 1, 5),
         Block().Header(0, 0, 0, 10).Run(0, 1, 30), Range(11, 20)},
        {"unit restarted with a shorter run", true, Block().Header(0, 0, 0, 9).Run(0, 1, 9),
         Block().Header(0, 0, 0, 2).Run(0, 0, 2), {0, 1}},
        {"fill index above 20 counts as empty", true, Block().Header(0, 0, 0, 5).Run(0, 1, 5),
         Block().Header(0, 0, 0, 25).Run(0, 1, 8), {}},
        {"high byte of the fill word ignored", true, Block().Header(0, 0, 0, 0xA505).Run(0, 1, 5),
         Block().Header(0, 0, 0, 0x5A07).Run(0, 1, 7), {6, 7}},
    };
    for (const auto& c : cases) {
        DastinSTestPointRing ring;
        if (c.previousPolled) {
            // This is the per-poll order: decode, FindNew, then ShiftBlock and ShiftItems keep
            // this block as the reference for the next comparison.
            Poll(ring, c.previous);
            ring.FindNew();
            ring.ShiftBlock();
            ring.ShiftItems();
        }
        Poll(ring, c.current);
        EXPECT_EQ(ring.FindNew(), !c.ticks.empty()) << c.name;
        EXPECT_EQ(NewTicks(ring), c.ticks) << c.name;
    }
}

TEST(TestPointRingTest, UnreadBlockHasNoSamples)
{
    DastinSTestPointRing ring;
    TestPoint point;
    // Before any block is decoded there is neither a new sample nor a latest one.
    EXPECT_FALSE(ring.FindNew());
    EXPECT_FALSE(ring.GetLatest(point));
}

TEST(TestPointRingTest, Type3SampleDecoding)
{
    DastinSTestPointRing ring;
    // The status, inputs and aux words are all nonzero, yet the sample keeps only the status. The
    // counter 0x89ABCDEF lands low word first in words 7 and 8.
    Poll(ring, Block().Header(0x8042, 0x0007, 0x0003, 2).Slot(0, 9, 0x00001, 5).Slot(1, 10, 0x1ABCD, 0x89ABCDEF));
    ASSERT_TRUE(ring.FindNew());
    TestPoint point;
    ASSERT_TRUE(ring.GetNew(1, point));
    TestPoint expected;
    expected.SetTick(10);
    expected.SetWord(4, 0xD5E6);       // 17-bit code 0x1ABCD: upper 16 bits
    expected.SetWord(15, 0x0008);      // and its lowest bit at the top of channel 0's nibble
    expected.SetWord(7, 0xCDEF);
    expected.SetWord(8, 0x89AB);
    expected.SetWord(0, 0x8042);       // type-3 status word; no discrete inputs, no aux word
    EXPECT_EQ(point, expected);
    ASSERT_TRUE(ring.GetNew(0, point));
    EXPECT_EQ(point.GetAdcCode17(0), 1u);
}

TEST(TestPointRingTest, LatestSampleOrStatusOnly)
{
    DastinSTestPointRing ring;
    const Block block = Block().Header(0x0100, 0, 0, 3).Run(0, 4, 3);
    Poll(ring, block);
    ring.FindNew();
    ring.ShiftBlock();
    Poll(ring, block);
    // Polling the same block again finds nothing new, but GetLatest still returns the newest slot,
    // sequence 6 of the run 4, 5, 6.
    EXPECT_FALSE(ring.FindNew());
    TestPoint point;
    ASSERT_TRUE(ring.GetLatest(point));
    EXPECT_EQ(point.GetTick(), 6);

    // With a fill of 0, GetLatest returns a sample that carries only the status word.
    Poll(ring, Block().Header(0x8000, 0, 0, 0));
    ASSERT_TRUE(ring.GetLatest(point));
    TestPoint statusOnly;
    statusOnly.SetWord(0, 0x8000);
    EXPECT_EQ(point, statusOnly);
}

TEST(TestPointRingTest, Type4SamplesFollowTheModel)
{
    struct Case { int model; uint16_t aux; uint32_t channel0; uint32_t channel1; uint16_t auxWord; };
    // For model 17, channel 0 gets the code whatever the aux word says, and the aux word is not
    // stored. For model 16, aux bits 0 and 1 pick which channels receive the code, and the aux
    // word goes to word 2.
    const Case cases[] = {
        {17, 0x0003, 0x12345, 0, 0},
        {16, 0x0001, 0x12345, 0, 1},
        {16, 0x0002, 0, 0x12345, 2},
        {16, 0x0003, 0x12345, 0x12345, 3},
        {16, 0x0000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CorvelParams unit;
        unit.Set(4, c.model, 0x10);
        CorvelShdTestPointRing ring;
        ring.SetCorvelParams(unit);
        Poll(ring, Block().Header(0x0800, 0x0005, c.aux, 1).Slot(0, 77, 0x12345, 0x00010002));
        ASSERT_TRUE(ring.FindNew());
        TestPoint point;
        ASSERT_TRUE(ring.GetNew(0, point));
        EXPECT_EQ(point.GetAdcCode17(0), c.channel0) << c.model << "/" << c.aux;
        EXPECT_EQ(point.GetAdcCode17(1), c.channel1) << c.model << "/" << c.aux;
        EXPECT_EQ(point.GetWord(2), c.auxWord) << c.model << "/" << c.aux;
        EXPECT_EQ(point.GetWord(1), 0x0800);
        EXPECT_EQ(point.GetDiscreteInputs(), 0x0005);
        EXPECT_EQ(point.GetCounter(0), 0x00010002u);
        // Status 0x0800 sets bit 11, which raises the drive fault for this unit type.
        EXPECT_TRUE(point.IsDriveFault(unit));
    }
}

TEST(TestPointRingTest, Type4StatusOnlyCarriesInputsAndAux)
{
    CorvelParams unit;
    unit.Set(4, 16, 0x10);
    CorvelShdTestPointRing ring;
    ring.SetCorvelParams(unit);
    // Even without samples, the type-4 reader puts the status in word 1, the inputs in word 13 and
    // the aux word in word 2.
    Poll(ring, Block().Header(0x8000, 0x0002, 0x0001, 0));
    TestPoint point;
    ASSERT_TRUE(ring.GetLatest(point));
    TestPoint expected;
    expected.SetWord(1, 0x8000);
    expected.SetWord(13, 0x0002);
    expected.SetWord(2, 0x0001);
    EXPECT_EQ(point, expected);
}

// The ring read from the emulated unit over the line, poll after poll.
TEST(TestPointRingTest, RingOfTheEmulatedUnit)
{
    UnitEmulator::Identity id;
    id.identCode = 3;
    id.version = 0x1026;
    id.model = 17;
    UnitEmulator unit(id);
    CModbus modbus;
    ASSERT_TRUE(modbus.Open(unit.PortName(), 19200));
    DastinSTestPointRing ring;
    TestPointSeqTime seqTime;
    std::vector<int> ticks;
    auto poll = [&] {
        // The read goes to unit address 1 from FirstRegister, for as many registers as the ring's
        // buffer expects.
        EXPECT_TRUE(modbus.ReadHoldingRegisters(1, TestPointRing::FirstRegister,
                                                static_cast<uint16_t>(ring.GetReadCount()), ring.GetReadBuffer()));
        ring.Decode();
        std::vector<int> found;
        if (ring.FindNew()) {
            TestPoint point;
            for (int i = 0; i < ring.GetNewCount(); ++i) {
                ring.GetNew(i, point);
                seqTime.Update(static_cast<uint8_t>(point.GetTick()));
                found.push_back(seqTime.GetTick());
            }
        }
        ring.ShiftBlock();
        ring.ShiftItems();
        return found;
    };
    // The unit starts at sequence 250 and the counter is primed at 249. The first sample then
    // counts as 250, and the wrap past 255 continues as 256 onward.
    unit.SetNextSequence(250);
    seqTime.Update(249);
    for (int i = 0; i < 4; ++i)
        unit.PushRingSample(0x10000 + i, i);
    EXPECT_EQ(poll(), (std::vector<int>{250, 251, 252, 253}));
    EXPECT_EQ(poll(), std::vector<int>{});
    for (int i = 0; i < 8; ++i)
        unit.PushRingSample(0, 0);
    EXPECT_EQ(poll(), (std::vector<int>{254, 255, 256, 257, 258, 259, 260, 261}));
    for (int i = 0; i < 30; ++i)
        unit.PushRingSample(0, 0);
    // After 261, thirty more samples (262 to 291) exceed the twenty slots. Only 272 to 291 remain
    // to be read.
    const std::vector<int> afterOverwrite = poll();
    ASSERT_EQ(afterOverwrite.size(), 20u);
    EXPECT_EQ(afterOverwrite.front(), 272);
    EXPECT_EQ(afterOverwrite.back(), 291);
}

TEST(TestPointSeqTimeTest, SequenceStepsWrapAt256)
{
    TestPointSeqTime seqTime;
    seqTime.Update(250);
    EXPECT_EQ(seqTime.GetTick(), 250);
    // The step from 250 to 3 is (3 − 250) mod 256 = 9, so the tick becomes 259.
    seqTime.Update(3);
    EXPECT_EQ(seqTime.GetTick(), 259);
    seqTime.Reset();
    EXPECT_EQ(seqTime.GetTick(), 0);
}

TEST(TestPointTimeTest, GapsCountAtMostOneSecond)
{
    struct Case { int period; uint16_t start; uint16_t tick; uint32_t total; };
    // The largest counted step works out as 1000 divided by the period, at least 1. Period 10
    // allows 100, so a jump of 500 counts 100. Period 100 allows 10, and 65530 to 4 is exactly 10
    // across the wrap. Start's second argument sets the initial total of 7.
    const Case cases[] = {
        {10, 0, 500, 100},      // largest step 100
        {10, 0, 60, 60},
        {2000, 0, 5, 1},        // largest step at least 1
        {100, 65530, 4, 10},    // the tick wraps at 65536
        {0, 0, 50, 10},         // period 0 keeps the largest step of 10
        {-5, 0, 3, 3},
    };
    for (const auto& c : cases) {
        TestPointTime time;
        time.SetPeriod(c.period);
        time.Start(c.start, 7);
        time.Update(c.tick);
        EXPECT_EQ(time.GetTotal(), 7 + c.total) << c.period << " " << c.tick;
    }
    TestPointTime time;
    time.Start(100);
    time.Update(103);
    // Repeating the same tick adds nothing; Start without a total begins at 0.
    time.Update(103);
    EXPECT_EQ(time.GetTotal(), 3u);
}

}
