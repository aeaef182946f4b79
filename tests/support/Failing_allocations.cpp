#include "support/Failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {
// Allocations left before the next one fails; negative: none fails.
thread_local long allowedAllocations = -1;
}  // namespace

FailingAllocations::FailingAllocations(long allowed) { allowedAllocations = allowed; }

FailingAllocations::~FailingAllocations() { allowedAllocations = -1; }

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

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
