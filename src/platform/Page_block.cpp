/*
 * Allocates anonymous memory aligned to 2 MiB by mapping extra and unmapping the parts before and
 * after the aligned range. It then asks for large pages where the system offers MADV_HUGEPAGE.
 * FreePageBlock must get the same byte count used at allocation, because munmap releases exactly
 * that range.
 */
#include "platform/Page_block.h"

#include <cstdint>
#include <sys/mman.h>

void* AllocatePageBlock(std::size_t bytes)
{
    // Mapped with room to spare, then trimmed to the alignment.
    const std::size_t mapped = bytes + kPageBlockAlign;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    // For example, with bytes = 2 MiB, mapped = 4 MiB and raw at 1 MiB, aligned is 2 MiB. The
    // first 1 MiB is unmapped, and the tail is 1 + 4 − (2 + 2) = 1 MiB, which is also unmapped.
    const std::uintptr_t aligned = (at + kPageBlockAlign - 1) & ~(kPageBlockAlign - 1);
    if (aligned > at)
        munmap(raw, aligned - at);
    const std::uintptr_t tail = at + mapped - (aligned + bytes);
    if (tail > 0)
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // The result of this advice is ignored; without large pages, the block is still usable memory.
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void FreePageBlock(void* block, std::size_t bytes)
{
    if (block != nullptr)
        munmap(block, bytes);
}
