#include "core/memory/heap_room.hpp"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with glibc

#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv::memory {

void prepare_heap_room(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    if (bytes < 2 * huge) return;
    // A block of that size, freed at once, leaves free room where the next blocks are carved
    // from: mostly the heap's top, which the block extends when it is too small. volatile: the
    // pair is not dropped as dead code.
    void* volatile block = std::malloc(bytes);
    if (block == nullptr) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(static_cast<void*>(block));
    std::free(block);
    // Only room inside the process heap that is still there after the free: a block of another
    // thread's arena or of its own mapping lies above the heap's end, and a heap that hands back
    // its free top ends below the block's end.
    const auto heap_end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (begin >= heap_end || heap_end - begin < bytes) return;
    const std::uintptr_t first = (begin + huge - 1) & ~(huge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(huge - 1);
    if (last > first) (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}

}  // namespace qv::memory
