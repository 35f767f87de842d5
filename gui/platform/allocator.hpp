#pragma once
// How the process's allocator treats freed memory. A frame builds and frees the same few
// megabytes of tables every time (points, label cells, stacks, runs of segments); glibc would
// hand that memory back to the system at once (trimming the heap, unmapping large blocks) and
// every frame would then fault in fresh zeroed pages again, which costs more than the work on
// them.

namespace qv::gui::platform {

// Keeps freed memory for reuse: blocks below 32 MiB come from the heap and up to 128 MiB of free
// heap stays mapped; larger blocks are still mapped and unmapped on their own. Call once at
// start-up; does nothing where the allocator has no such settings.
void keep_freed_memory_for_reuse();

}  // namespace qv::gui::platform
