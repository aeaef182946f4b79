#include "measure/Point_node_pool.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "platform/Page_block.h"

namespace {

constexpr std::size_t kPointPoolBlockBytes = kPageBlockAlign;

}  // namespace

// Held for a few instructions at a time: a spin on the flag, waiting on it when another thread has it.
class PointNodePool::Lock {
public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag)
    {
        while (flag_.test_and_set(std::memory_order_acquire))
            flag_.wait(true, std::memory_order_relaxed);
    }
    ~Lock()
    {
        flag_.clear(std::memory_order_release);
        flag_.notify_one();
    }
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
    if (free_ != nullptr) {
        FreeNode* node = free_;
        free_ = node->Next;
        if (free_ == nullptr)
            freeLast_ = nullptr;
        return node;
    }
    if (carve_ == carveEnd_) {
        blocks_.reserve(blocks_.size() + 1);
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
    FreeNode* freed = static_cast<FreeNode*>(node);
    freed->Next = nullptr;
    if (freeLast_ != nullptr)
        freeLast_->Next = freed;
    else
        free_ = freed;
    freeLast_ = freed;
}

std::size_t PointNodePool::ReleaseUnused()
{
    Lock lock(busy_);
    const auto blockOf = [](const void* p) {
        return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(p) & ~(kPointPoolBlockBytes - 1));
    };
    std::unordered_map<char*, std::size_t> unused;
    for (FreeNode* n = free_; n != nullptr; n = n->Next)
        unused[blockOf(n)] += kNodeBytes;
    if (carve_ != carveEnd_)
        unused[blockOf(carve_)] += static_cast<std::size_t>(carveEnd_ - carve_);
    const auto isUnused = [&](const void* p) {
        const auto it = unused.find(blockOf(p));
        return it != unused.end() && it->second == kPointPoolBlockBytes;
    };
    FreeNode** link = &free_;
    freeLast_ = nullptr;
    while (*link != nullptr) {
        if (isUnused(*link)) {
            *link = (*link)->Next;
        } else {
            freeLast_ = *link;
            link = &(*link)->Next;
        }
    }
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
