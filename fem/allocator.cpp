#include "fem/allocator.hpp"

#include <cstdlib>  // defines __GLIBC__ with glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv::memory {

void keep_freed_memory() {
#if defined(__GLIBC__)
    constexpr int heap_limit = 512 << 20;
    // A fixed threshold also ends glibc's own adjustment of it.
    (void)mallopt(M_MMAP_THRESHOLD, heap_limit);
    (void)mallopt(M_TRIM_THRESHOLD, 2 * heap_limit);
#endif
}

void release_free_heap() {
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}

}  // namespace qv::memory
