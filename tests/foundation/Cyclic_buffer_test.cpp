/*
 * Exercises TCyclicBuffer, a fixed-capacity ring where Push adds a value and RefOnPrev(k) reads
 * the value pushed k steps before the newest. Once the ring is full, each Push drops the oldest
 * value while Count stays at the capacity. Ages below zero or at least Count throw
 * CyclicBufferException, whose message these tests check too.
 */
#include "foundation/Cyclic_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CyclicBufferTest, OnePush)
{
    TCyclicBuffer<int, 50> ring;
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_THROW(ring.RefOnPrev(0), CyclicBufferException);
    ring.Push(17);
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring.RefOnPrev(0), 17);
    EXPECT_THROW(ring.RefOnPrev(1), CyclicBufferException);
    EXPECT_THROW(ring.RefOnPrev(-1), CyclicBufferException);
}

TEST(CyclicBufferTest, FullRingOverwritesTheOldest)
{
    TCyclicBuffer<int, 50> ring;
    for (int i = 1; i <= 50; ++i)
        ring.Push(i);
    EXPECT_EQ(ring.Count(), 50);
    EXPECT_EQ(ring.RefOnPrev(0), 50);
    // With exactly 50 values, age 49 is the oldest, the first pushed.
    EXPECT_EQ(ring.RefOnPrev(49), 1);
    ring.Push(51);
    EXPECT_EQ(ring.Count(), 50);
    EXPECT_EQ(ring.RefOnPrev(0), 51);
    // After the 51st push, value 1 is gone, so age 49 now reads 2.
    EXPECT_EQ(ring.RefOnPrev(49), 2);
    EXPECT_THROW(ring.RefOnPrev(50), CyclicBufferException);
}

TEST(CyclicBufferTest, ReadsByAgeAcrossTheWrap)
{
    TCyclicBuffer<int, 3> ring;
    // Seven pushes into three slots wrap twice; only 5, 6 and 7 remain, read newest first.
    for (int i = 1; i <= 7; ++i)
        ring.Push(i);
    EXPECT_EQ(ring.RefOnPrev(0), 7);
    EXPECT_EQ(ring.RefOnPrev(1), 6);
    EXPECT_EQ(ring.RefOnPrev(2), 5);
}

TEST(CyclicBufferTest, ClearForgetsTheValues)
{
    TCyclicBuffer<int, 4> ring;
    ring.Push(1);
    ring.Push(2);
    // Clear resets the count, so after one new push the old value 2 is no longer reachable at age
    // 1.
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_THROW(ring.RefOnPrev(0), CyclicBufferException);
    ring.Push(3);
    EXPECT_EQ(ring.RefOnPrev(0), 3);
    EXPECT_THROW(ring.RefOnPrev(1), CyclicBufferException);
}

TEST(CyclicBufferTest, ExceptionTexts)
{
    TCyclicBuffer<int, 2> ring;
    try {
        ring.RefOnPrev(0);
        FAIL();
    } catch (const CyclicBufferException& e) {
        // rfind from position 0 checks that the message starts with the prefix naming the method;
        // the empty-buffer reason may appear anywhere after it.
        EXPECT_EQ(std::string(e.what()).rfind("Исключение в \"const ValueType & TCyclicBuffer<>::RefOnPrev", 0), 0u);
        EXPECT_NE(std::string(e.what()).find("Циклический буфер пуст"), std::string::npos);
    }
    // A null detail gives only the generic class message.
    EXPECT_STREQ(CyclicBufferException(nullptr).what(), "Исключение в классе TCyclicBuffer<>.");
}

}  // namespace
