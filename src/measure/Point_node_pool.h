#pragma once
#include <atomic>
#include <cstddef>
#include <vector>

// The storage of recorded points, in nodes of one size carved from large blocks of the system's
// memory. A node given back is kept for the next list that grows, so that a test opened after
// another (or the same one opened again) reuses memory already touched instead of faulting in
// fresh pages; nodes are carved from a block only as they are first taken. Shared by every
// thread; each thread takes and gives back nodes in batches, so that a list of millions of points
// visits the shared lists once per batch and not once per node. A thread holds at most two
// batches apart, until it ends or calls ReleaseUnused.
class PointNodePool {
public:
    static constexpr std::size_t kNodeBytes = 512;

    // The one pool of the program; never destroyed, so that lists freed at exit still find it.
    static PointNodePool& Instance();

    // A node of kNodeBytes aligned to kNodeBytes; throws std::bad_alloc when the system has none.
    void* Take();
    void Give(void* node) noexcept;
    // Gives back to the system every block of which no node is in use; returns the bytes given back.
    std::size_t ReleaseUnused();

private:
    class Lock;
    struct ThreadNodes;
    static constexpr std::size_t kBatch = 64;

    struct ThreadEnd;
    static ThreadNodes& Local();
    // Under the lock: the thread's given nodes and the ones it took and did not use go to the
    // shared lists.
    void Return(ThreadNodes& local);
    // Under the lock: the thread's nodes returned, and a batch taken.
    void Refill(ThreadNodes& local);

    std::atomic_flag busy_;
    // Nodes given back, taken again from the first on in the order they came: a list freed from
    // front to back is built again in rising addresses, which the processor reads ahead best. Kept
    // apart from the nodes, so that giving one back does not touch its memory; room for every node
    // carved is reserved as its block is carved.
    std::vector<void*> free_;
    std::size_t freeFirst_ = 0;
    char* carve_ = nullptr;     // the part of the newest block never taken yet
    char* carveEnd_ = nullptr;
    std::vector<char*> blocks_;
};
