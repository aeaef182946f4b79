#pragma once
#include <cstddef>

// Memory straight from the system in whole pages, for stores of millions of small records. The
// system is asked to back the block with large pages where it can: touching fresh memory costs a
// fault per page, and a large page takes one where small ones take five hundred.
//
// A block of bytes aligned to kPageBlockAlign (bytes a multiple of it); null when the system has
// none to give.
inline constexpr std::size_t kPageBlockAlign = std::size_t{2} << 20;
void* AllocatePageBlock(std::size_t bytes);
void FreePageBlock(void* block, std::size_t bytes);
