#include "measure/Point_node_pool.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <thread>
#include <unordered_map>

#include "platform/Page_block.h"

namespace {

constexpr std::size_t kPointPoolBlockBytes = kPageBlockAlign;

}  // namespace

// Held for a few instructions at a time: a spin on the flag that lets other threads run while
// another thread has it.
class PointNodePool::Lock {
public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag)
    {
        while (flag_.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~Lock() { flag_.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::atomic_flag& flag_;
};

PointNodePool& PointNodePool::Instance()
{
    static PointNodePool* pool = new PointNodePool;
    return *pool;
}

// A thread's nodes between two visits to the shared lists: a batch taken, of which the ones from
// TakenAt on are not used yet, and the ones given back since. Without a destructor, so that lists
// freed after the thread's end of it (static ones at exit) still find it: from then on every node
// goes straight to the shared lists.
struct PointNodePool::ThreadNodes {
    void* Taken[kBatch];
    std::size_t TakenAt = 0, TakenCount = 0;
    void* Given[kBatch];
    std::size_t GivenCount = 0;
    bool Ended = false;
};

// Returns the thread's nodes when it ends.
struct PointNodePool::ThreadEnd {
    ThreadNodes& Nodes;
    ~ThreadEnd()
    {
        PointNodePool& pool = Instance();
        Lock lock(pool.busy_);
        Nodes.Ended = true;
        pool.Return(Nodes);
    }
};

PointNodePool::ThreadNodes& PointNodePool::Local()
{
    thread_local ThreadNodes nodes;
    thread_local ThreadEnd end{nodes};
    (void)end;
    return nodes;
}

void PointNodePool::Return(ThreadNodes& local)
{
    // Room is reserved for every node carved; the taken ones at the front make room when it runs out.
    const std::size_t count = local.GivenCount + local.TakenCount - local.TakenAt;
    if (free_.size() + count > free_.capacity()) {
        free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(freeFirst_));
        freeFirst_ = 0;
    }
    // In the order they came back; the unused ones after them.
    free_.insert(free_.end(), local.Given, local.Given + local.GivenCount);
    free_.insert(free_.end(), local.Taken + local.TakenAt, local.Taken + local.TakenCount);
    local.GivenCount = local.TakenAt = local.TakenCount = 0;
}

void PointNodePool::Refill(ThreadNodes& local)
{
    Return(local);
    while (local.TakenCount < kBatch && freeFirst_ < free_.size())
        local.Taken[local.TakenCount++] = free_[freeFirst_++];
    if (freeFirst_ == free_.size()) {
        free_.clear();
        freeFirst_ = 0;
    }
    if (local.TakenCount > 0)
        return;
    if (carve_ == carveEnd_) {
        blocks_.reserve(blocks_.size() + 1);
        free_.reserve((blocks_.size() + 1) * (kPointPoolBlockBytes / kNodeBytes));
        char* block = static_cast<char*>(AllocatePageBlock(kPointPoolBlockBytes));
        if (block == nullptr)
            throw std::bad_alloc();
        blocks_.push_back(block);
        carve_ = block;
        carveEnd_ = block + kPointPoolBlockBytes;
    }
    while (local.TakenCount < kBatch && carve_ != carveEnd_) {
        local.Taken[local.TakenCount++] = carve_;
        carve_ += kNodeBytes;
    }
}

void* PointNodePool::Take()
{
    ThreadNodes& local = Local();
    if (local.TakenAt == local.TakenCount) {
        Lock lock(busy_);
        Refill(local);
    }
    void* node = local.Taken[local.TakenAt++];
    if (local.Ended) {
        Lock lock(busy_);
        Return(local);
    }
    return node;
}

void PointNodePool::Give(void* node) noexcept
{
    ThreadNodes& local = Local();
    local.Given[local.GivenCount++] = node;
    if (local.GivenCount == kBatch || local.Ended) {
        Lock lock(busy_);
        Return(local);
    }
}

std::size_t PointNodePool::ReleaseUnused()
{
    Lock lock(busy_);
    Return(Local());
    const auto blockOf = [](const void* p) {
        return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(p) & ~(kPointPoolBlockBytes - 1));
    };
    free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(freeFirst_));
    freeFirst_ = 0;
    std::unordered_map<char*, std::size_t> unused;
    for (void* node : free_)
        unused[blockOf(node)] += kNodeBytes;
    if (carve_ != carveEnd_)
        unused[blockOf(carve_)] += static_cast<std::size_t>(carveEnd_ - carve_);
    const auto isUnused = [&](const void* p) {
        const auto it = unused.find(blockOf(p));
        return it != unused.end() && it->second == kPointPoolBlockBytes;
    };
    free_.erase(std::remove_if(free_.begin(), free_.end(), isUnused), free_.end());
    if (carve_ != carveEnd_ && isUnused(carve_))
        carve_ = carveEnd_ = nullptr;
    std::size_t released = 0;
    const auto kept = std::remove_if(blocks_.begin(), blocks_.end(), [&](char* block) {
        if (!isUnused(block))
            return false;
        FreePageBlock(block, kPointPoolBlockBytes);
        released += kPointPoolBlockBytes;
        return true;
    });
    blocks_.erase(kept, blocks_.end());
    return released;
}
