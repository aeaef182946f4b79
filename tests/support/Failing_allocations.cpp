#include "support/Failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {
// Allocations left before the next one fails; negative: none fails.
thread_local long allowedAllocations = -1;
}  // namespace

FailingAllocations::FailingAllocations(long allowed) { allowedAllocations = allowed; }

FailingAllocations::~FailingAllocations() { allowedAllocations = -1; }

// Every unaligned form that can reach the delete below allocates through the counted one, so
// memory from any of them is freed the way it was taken (a sanitizer's own nothrow or array form
// would not pair with free). The aligned forms stay the library's, each with its own delete.
void* operator new(std::size_t size)
{
    if (allowedAllocations == 0)
        throw std::bad_alloc();
    if (allowedAllocations > 0)
        --allowedAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

void operator delete[](void* p) noexcept { std::free(p); }

void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
