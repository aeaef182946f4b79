#include "support/Failing_allocations.h"

#include <gtest/gtest.h>

#include <new>

// The nothrow form is counted with the rest: it fails by giving null when no allocation is left,
// and what it gives otherwise is freed by the plain delete (a sort's temporary buffer takes it).
TEST(FailingAllocationsTest, ANothrowAllocationIsCountedAndPairsWithThePlainDelete)
{
    {
        FailingAllocations limit(0);
        EXPECT_EQ(::operator new(16, std::nothrow), nullptr);
        EXPECT_EQ(::operator new[](16, std::nothrow), nullptr);
    }
    void* p = ::operator new(16, std::nothrow);
    ASSERT_NE(p, nullptr);
    ::operator delete(p);
    void* a = ::operator new[](16, std::nothrow);
    ASSERT_NE(a, nullptr);
    ::operator delete[](a);
}
