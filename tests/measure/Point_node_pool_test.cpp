#include "measure/Point_node_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "measure/Test_data.h"

namespace {

TestPoint_2 PoolPoint(uint32_t i) { return TestPoint_2{i, 0.5f * i, 0.25f * i, 0.125f * i}; }

void FillPool(TestData& data, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        data.AddPoint(PoolPoint(i));
}

bool HoldsPoolPoints(const TestData& data, uint32_t count)
{
    if (data.GetPointCount() != static_cast<int>(count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
        if (!(data.GetPoints()[i] == PoolPoint(i)))
            return false;
    return true;
}

}  // namespace

// Nodes come back to lists built after; blocks go back to the system only when none of their nodes
// is in use, and the lists still held keep their points.
TEST(PointNodePool, NodesAreReusedAndOnlyUnusedBlocksGoBack)
{
    PointNodePool& pool = PointNodePool::Instance();
    pool.ReleaseUnused();
    constexpr uint32_t kMany = 1'000'000;  // several blocks' worth
    auto held = std::make_unique<TestData>();
    FillPool(*held, 1000);
    auto freed = std::make_unique<TestData>();
    FillPool(*freed, kMany);
    const TestPoint_2* first = &freed->GetPoints().front();
    freed.reset();
    TestData again;
    FillPool(again, kMany);
    // The nodes given back first are taken first: the list starts where the freed one started.
    EXPECT_EQ(&again.GetPoints().front(), first);
    EXPECT_TRUE(HoldsPoolPoints(again, kMany));
    EXPECT_EQ(pool.ReleaseUnused(), 0u);  // every block holds a node in use
    again.ClearPoints();
    EXPECT_GT(pool.ReleaseUnused(), std::size_t{kMany} * sizeof(TestPoint_2) / 2);
    EXPECT_TRUE(HoldsPoolPoints(*held, 1000));
    FillPool(again, kMany);
    EXPECT_TRUE(HoldsPoolPoints(again, kMany));
    EXPECT_TRUE(HoldsPoolPoints(*held, 1000));
}

// A thread takes and gives back nodes in batches; what it holds comes back when it ends, so that a
// list built on one thread and freed on another leaves no block in use.
TEST(PointNodePool, AThreadsNodesComeBackWhenItEnds)
{
    PointNodePool& pool = PointNodePool::Instance();
    pool.ReleaseUnused();
    constexpr uint32_t kMany = 1'000'000;
    auto data = std::make_unique<TestData>();
    std::thread([&data] { FillPool(*data, kMany); }).join();
    EXPECT_TRUE(HoldsPoolPoints(*data, kMany));
    EXPECT_EQ(pool.ReleaseUnused(), 0u);
    std::thread([&data] { data.reset(); }).join();
    EXPECT_GE(pool.ReleaseUnused(), std::size_t{kMany} * sizeof(TestPoint_2));
    EXPECT_EQ(pool.ReleaseUnused(), 0u);
}

// Threads that build, check and free lists at once, some freeing lists another thread built, while
// another thread gives unused blocks back to the system: no node serves two lists, no list loses a
// point, and once the threads have ended every node they used is free again.
TEST(PointNodePool, ThreadsBuildingAndFreeingAtOnceShareNoNode)
{
    PointNodePool& pool = PointNodePool::Instance();
    pool.ReleaseUnused();
    constexpr int kThreads = 4;
    constexpr uint32_t kPoints = 100'000;
    // Each thread's points differ from every other thread's, so that a node shared shows.
    const auto point = [](int thread, uint32_t i) {
        return TestPoint_2{i, static_cast<float>(thread), 0.5f * i, -0.25f * i};
    };
    const auto holds = [&](const TestData& data, int thread) {
        if (data.GetPointCount() != static_cast<int>(kPoints))
            return false;
        for (uint32_t i = 0; i < kPoints; ++i)
            if (!(data.GetPoints()[i] == point(thread, i)))
                return false;
        return true;
    };
    std::vector<std::unique_ptr<TestData>> handedOver(kThreads);
    std::atomic<int> faults{0}, done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                TestData own;
                for (uint32_t i = 0; i < kPoints; ++i)
                    own.AddPoint(point(t, i));
                if (!holds(own, t))
                    ++faults;
                if (round == 2)
                    handedOver[static_cast<std::size_t>(t)] = std::make_unique<TestData>(own);
            }
            ++done;
        });
    std::thread releasing([&] {
        while (done < kThreads) {
            pool.ReleaseUnused();
            std::this_thread::yield();
        }
    });
    for (std::thread& t : threads)
        t.join();
    releasing.join();
    EXPECT_EQ(faults, 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(holds(*handedOver[static_cast<std::size_t>(t)], t)) << t;
    // Freed on threads other than the ones that built them.
    std::thread([&] { handedOver.clear(); }).join();
    EXPECT_GE(pool.ReleaseUnused(), std::size_t{kThreads} * kPoints * sizeof(TestPoint_2));
    EXPECT_EQ(pool.ReleaseUnused(), 0u);
}

// A list freed by a thread after the pool has taken back that thread's nodes (a list of the thread
// made before its first point, freed last as the thread ends, as static lists are at exit) still
// gives every node back.
TEST(PointNodePool, AListFreedAfterItsThreadsEndGivesItsNodesBack)
{
    PointNodePool& pool = PointNodePool::Instance();
    pool.ReleaseUnused();
    constexpr uint32_t kMany = 1'000'000;
    std::thread([] {
        thread_local std::optional<TestData> early;
        early.emplace();
        FillPool(*early, kMany);
    }).join();
    EXPECT_GE(pool.ReleaseUnused(), std::size_t{kMany} * sizeof(TestPoint_2));
    EXPECT_EQ(pool.ReleaseUnused(), 0u);
}
