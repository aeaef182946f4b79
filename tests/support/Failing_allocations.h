#pragma once

// Makes the program's allocations fail on purpose, for tests of what code does when memory runs
// out: while an object lives, the first `allowed` allocations of this thread succeed and every
// later one throws std::bad_alloc (a nothrow one gives null). Linking this peer into a test
// program replaces the global operator new of that program; outside such an object it allocates
// as usual.
class FailingAllocations {
public:
    explicit FailingAllocations(long allowed);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};
