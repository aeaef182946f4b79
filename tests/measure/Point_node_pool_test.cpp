#include "measure/Point_node_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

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
