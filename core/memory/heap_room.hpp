#pragma once
// Advice for the heap ahead of a step that fills much of it at once with blocks it writes right
// away and keeps (the model of a large file).

#include <cstddef>

namespace qv::memory {

// Takes room for about `bytes` on the process heap and advises its whole 2 MiB pages for huge
// pages, so that the allocations that fill it fault once per 2 MiB instead of once per 4 KiB page.
// Only advice, for large steps: nothing happens for less than 4 MiB, nor where the calling thread
// does not allocate from the process heap or the heap hands freed memory back (see
// keep_freed_memory), nor without glibc on Linux. A huge page is resident as a whole once touched,
// so the room should not be much larger than what the step will write.
void prepare_heap_room(std::size_t bytes);

}  // namespace qv::memory
