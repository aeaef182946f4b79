#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "measure/Point_node_pool.h"

// The allocator of point lists: blocks of a node's size come from the point node pool, any other
// size (the list's index of its nodes) from the heap.
template <class T>
struct PointNodeAllocator {
    using value_type = T;

    PointNodeAllocator() = default;
    template <class U>
    PointNodeAllocator(const PointNodeAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n * sizeof(T) == PointNodePool::kNodeBytes)
            return static_cast<T*>(PointNodePool::Instance().Take());
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) == PointNodePool::kNodeBytes)
            PointNodePool::Instance().Give(p);
        else
            std::allocator<T>().deallocate(p, n);
    }

    friend bool operator==(const PointNodeAllocator&, const PointNodeAllocator&) { return true; }
};

// Calls visit(p, n) for the count elements from the iterator on, in runs of n elements stored one
// after another from p (writable through a list's iterator, not through its const_iterator). A run
// ends at the end of a pool node, or after one element where the list keeps its elements otherwise.
template <class Iterator, class Visit>
void ForEachStoredRun(Iterator from, std::size_t count, Visit visit)
{
    using Element = std::remove_reference_t<decltype(*from)>;
    while (count > 0) {
        Element* p = &*from;
        const std::size_t offset = reinterpret_cast<std::uintptr_t>(p) & (PointNodePool::kNodeBytes - 1);
        std::size_t n = std::min(count, (PointNodePool::kNodeBytes - offset) / sizeof(Element));
        if (n == 0 || (n > 1 && &*(from + static_cast<std::ptrdiff_t>(n - 1)) != p + (n - 1)))
            n = 1;
        visit(p, n);
        from += static_cast<std::ptrdiff_t>(n);
        count -= n;
    }
}
