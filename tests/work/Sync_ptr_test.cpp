/*
 * Tests CSyncPtr, a pointer whose copies share one data block and one lock per block. A thread
 * tries the lock with a wait in milliseconds and may take it again while it holds it. A lock left
 * by a thread that has ended can be taken by another thread. The first pointer deletes the block
 * when it is destroyed: it waits until no other thread holds the lock, and from then on every
 * copy's Lock fails. Later tests check SyncData's starting values, its ResetFlags and its message
 * queues inside such a block.
 */
#include "link/Sync_ptr.h"

#include "link/Main_thread_msg.h"
#include "work/Sync_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// Long enough that a lock which should be obtained always is, even on a busy machine.
constexpr int Generous = 10000;

// A block that reports its destruction.
struct TracedBlock {
    // The destructor writes through the pointer without checking it, so each test that uses
    // TracedBlock sets destroyed before the block can die.
    ~TracedBlock() { (*destroyed) = true; }
    std::atomic<bool>* destroyed = nullptr;
    int value = 0;
};

// Whether another thread obtains the lock within the generous wait; it releases it again.
bool LockedAndReleasedByAnotherThread(CSyncPtr<SyncData>& ptr)
{
    // std::launch::async runs the lambda on a new thread, so the lock is tried by a thread other
    // than the caller; get() waits for that thread's answer. Unlock runs even when Lock failed;
    // the held-lock test shows that this releases nothing.
    return std::async(std::launch::async, [&] {
        const bool locked = ptr.Lock(Generous);
        ptr.Unlock();
        return locked;
    }).get();
}

TEST(SyncPtrTest, CopySharesTheBlockAndTheLock)
{
    CSyncPtr<SyncData> owner;
    CSyncPtr<SyncData> copy(owner);
    // The copy points at the same block, not at a block of its own.
    EXPECT_EQ(copy.Get(), owner.Get());
    ASSERT_TRUE(owner.Lock(0));
    // The owner holds the lock, so a zero wait from another thread fails, even through the copy:
    // the lock belongs to the block, not to the pointer object.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return copy.Lock(0); }).get());
    owner.Unlock();
    // Once the owner's single Lock is matched by one Unlock, another thread takes the lock within
    // the generous wait.
    EXPECT_TRUE(LockedAndReleasedByAnotherThread(copy));
}

TEST(SyncPtrTest, HeldLockTimesOutForTheOtherThreadUntilReleased)
{
    CSyncPtr<SyncData> owner;
    CSyncPtr<SyncData> copy(owner);
    std::promise<void> held;
    std::promise<void> release;
    // The worker holds the lock through the copy until release is set, so the main thread's
    // attempts below meet a lock held by another thread.
    std::thread worker([&] {
        EXPECT_TRUE(copy.Lock(Generous));
        held.set_value();
        release.get_future().wait();
        copy.Unlock();
    });
    // Waiting on held makes sure the worker owns the lock before the main thread tries it.
    held.get_future().wait();
    // A 10 ms wait runs out because the worker keeps the lock until release is set.
    EXPECT_FALSE(owner.Lock(10));
    owner.Unlock();  // not held by this thread: releases nothing
    // The lock stays with the worker after the stray Unlock, so a zero wait still fails.
    EXPECT_FALSE(owner.Lock(0));
    release.set_value();
    worker.join();
    // The worker has released the lock and ended, so the generous wait succeeds.
    EXPECT_TRUE(owner.Lock(Generous));
    owner.Unlock();
}

TEST(SyncPtrTest, HolderMayLockAgainAndMustUnlockAsOften)
{
    CSyncPtr<SyncData> owner;
    CSyncPtr<SyncData> copy(owner);
    ASSERT_TRUE(owner.Lock(0));
    // The holding thread may take the lock a second time without blocking itself.
    ASSERT_TRUE(owner.Lock(0));
    owner.Unlock();
    // After two Locks and one Unlock the thread still holds the lock, so another thread's zero
    // wait fails.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return copy.Lock(0); }).get());
    owner.Unlock();
    // The second Unlock balances the count and frees the lock for other threads.
    EXPECT_TRUE(LockedAndReleasedByAnotherThread(copy));
}

TEST(SyncPtrTest, LockLeftByAnEndedThreadIsAcquired)
{
    CSyncPtr<SyncData> owner;
    CSyncPtr<SyncData> copy(owner);
    // The thread ends while still holding the lock and never calls Unlock.
    std::thread([&] { EXPECT_TRUE(copy.Lock(Generous)); }).join();
    // The abandoned lock is taken rather than waited on until the time runs out.
    EXPECT_TRUE(owner.Lock(Generous));
    owner.Unlock();
}

TEST(SyncPtrTest, EveryLockFailsOnceTheOwnerIsGone)
{
    std::atomic<bool> destroyed = false;
    auto owner = std::make_unique<CSyncPtr<TracedBlock>>();
    owner->Get()->destroyed = &destroyed;
    CSyncPtr<TracedBlock> copy(*owner);
    // Destroying the first pointer deletes the block even though a copy still exists.
    owner.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(copy.Lock(0));
    EXPECT_FALSE(copy.Lock(Generous));
    // Waits of 0, the generous limit and -1 all fail at once, because the block is gone.
    EXPECT_FALSE(copy.Lock(-1));
    // A pointer copied from an orphaned copy is orphaned as well.
    CSyncPtr<TracedBlock> copyOfCopy(copy);
    EXPECT_FALSE(copyOfCopy.Lock(-1));
}

TEST(SyncPtrTest, OwnerWaitsForTheOtherThreadToLeaveTheBlock)
{
    std::atomic<bool> destroyed = false;
    auto owner = std::make_unique<CSyncPtr<TracedBlock>>();
    owner->Get()->destroyed = &destroyed;
    CSyncPtr<TracedBlock> copy(*owner);
    ASSERT_TRUE(copy.Lock(Generous));

    // The owner is destroyed on another thread while this thread holds the lock, so the main
    // thread is free to watch the destroyer wait.
    std::thread destroyer([&] { owner.reset(); });
    // The holder locks again (it may: it holds the mutex) until the owner's abandon shows.
    while (copy.Lock(0))
        copy.Unlock();
    // The loop ends only after the owner's abandon has shown, yet the block still exists: the
    // owner waits for the holder to let go.
    EXPECT_FALSE(destroyed);  // the owner cannot delete the block while it is held
    // The holder may still write to the block after Lock has started to fail.
    copy.Get()->value = 5;
    // This last Unlock lets the waiting owner finish and delete the block.
    copy.Unlock();
    destroyer.join();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(copy.Lock(Generous));
}

TEST(SyncPtrTest, CopyLeavesTheBlockAlive)
{
    std::atomic<bool> destroyed = false;
    CSyncPtr<TracedBlock> owner;
    owner.Get()->destroyed = &destroyed;
    {
        // Destroying a copy does not delete the block; only the first pointer does that.
        CSyncPtr<TracedBlock> copy(owner);
    }
    EXPECT_FALSE(destroyed);
    ASSERT_TRUE(owner.Lock(0));
    owner.Unlock();
}

TEST(SyncDataTest, NewBlock)
{
    CSyncPtr<SyncData> owner;
    const SyncData& data = *owner.Get();
    // A new block starts with 57600 baud and an end reason of -1, with both queues empty.
    EXPECT_EQ(data.BaudRate, 57600);
    EXPECT_EQ(data.EndReason, -1);
    EXPECT_TRUE(data.PortName.empty());
    EXPECT_EQ(data.DeviceLink.Get(), 0);
    EXPECT_EQ(data.TestData.RunState, 0);
    EXPECT_FALSE(data.MeasuredSpeedValid);
    EXPECT_FALSE(data.ForceRateValid);
    EXPECT_TRUE(data.ToWorkThread.IsEmpty());
    EXPECT_TRUE(data.ToMainThread.IsEmpty());
}

TEST(SyncDataTest, ResetFlagsClearsEveryRequest)
{
    SyncData data;
    // Each request flag is listed by address, so the loop can check that it starts false, set it,
    // and then check that ResetFlags clears it again.
    bool* flags[] = {&data.ProjectConfigChanged, &data.ForceSensorChanged, &data.AdcSensorChanged,
                     &data.TableStrainSensorChanged, &data.SpeedListChanged, &data.SpeedCharChanged,
                     &data.SpeedRangeChanged, &data.PortChanged, &data.ElongParamsChanged,
                     &data.StrainParamsChanged, &data.DecelerationChanged, &data.ZeroPointsChanged,
                     &data.UpdatePeriodChanged, &data.IdentRequested, &data.DeviceConfigRequested};
    for (bool* flag : flags) {
        EXPECT_FALSE(*flag);
        *flag = true;
    }
    // BaudRate is a setting, not a request; setting it before ResetFlags shows that the reset
    // leaves settings alone.
    data.BaudRate = 9600;
    data.ResetFlags();
    for (bool* flag : flags)
        EXPECT_FALSE(*flag);
    EXPECT_EQ(data.BaudRate, 9600);
}

TEST(SyncDataTest, QueuedMessagesOutliveTheSenderAndAreDeletedWithTheBlock)
{
    auto owner = std::make_unique<CSyncPtr<SyncData>>();
    CSyncPtr<SyncData> copy(*owner);
    {
        // The message is queued in a list that lives only in this scope.
        CommandList<IMainThreadCommands> outgoing;
        outgoing.AddClone(MainThreadMsg(MainThreadMsgTestEnded));
        ASSERT_TRUE(copy.Lock(Generous));
        // TakeFrom moves the queued message into the shared block while the lock is held; the
        // message outlives outgoing at the end of the scope.
        copy.Get()->ToMainThread.TakeFrom(outgoing);
        copy.Unlock();
    }
    ASSERT_TRUE(owner->Lock(Generous));
    EXPECT_FALSE(owner->Get()->ToMainThread.IsEmpty());
    owner->Unlock();
    // Destroying the first pointer deletes the block together with its queued message; the copy's
    // lock fails from then on.
    owner.reset();
    EXPECT_FALSE(copy.Lock(0));
}

}  // namespace
