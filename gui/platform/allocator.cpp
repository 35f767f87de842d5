#include "gui/platform/allocator.hpp"

#include <cstdlib>  // defines __GLIBC__ with glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv::gui::platform {

void keep_freed_memory_for_reuse() {
#if defined(__GLIBC__)
    // Setting either also turns off glibc's own adjustment of the mmap threshold.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

}  // namespace qv::gui::platform
