/*
 * Rounds a block inward to page boundaries and lets the kernel drop what lies between them;
 * without Linux it does nothing.
 */
#include "core/memory/release_pages.hpp"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv::memory {

void release_pages(const void* data, std::size_t size) {
#if defined(__linux__)
    const long page_size = sysconf(_SC_PAGESIZE);
    if (data == nullptr || page_size <= 0) return;
    const auto page = static_cast<std::uintptr_t>(page_size);
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    if (size > UINTPTR_MAX - begin) return;
    // With 4096-byte pages, a block from 5000 to 13000 gives 8192 and 12288, so one page goes.
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + size) & ~(page - 1);
    if (last > first) (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace qv::memory
