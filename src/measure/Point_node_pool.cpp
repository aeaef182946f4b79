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

void* PointNodePool::Take()
{
    Lock lock(busy_);
    if (freeFirst_ < free_.size()) {
        void* node = free_[freeFirst_++];
        if (freeFirst_ == free_.size()) {
            free_.clear();
            freeFirst_ = 0;
        }
        return node;
    }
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
    void* node = carve_;
    carve_ += kNodeBytes;
    return node;
}

void PointNodePool::Give(void* node) noexcept
{
    Lock lock(busy_);
    // Room is reserved for every node carved; the taken ones at the front make room when it runs out.
    if (free_.size() == free_.capacity()) {
        free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(freeFirst_));
        freeFirst_ = 0;
    }
    free_.push_back(node);
}

std::size_t PointNodePool::ReleaseUnused()
{
    Lock lock(busy_);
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
