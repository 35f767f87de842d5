#pragma once
// Process-wide settings of the C allocator, made once at start-up by the application and by every
// program that analyses or paints as it does.

namespace qv::memory {

// Keeps freed memory in the process for the next allocations instead of handing it back to the
// system and faulting it in again: an analysis frees its factor (tens of megabytes) just before it
// builds the results of about the same size, and every canvas frame builds and frees the same
// few megabytes of tables. Blocks up to 512 MiB come from the heap, and the
// heap is never trimmed. Call before the first large allocation; calling it again does nothing
// more. Without glibc it does nothing.
void keep_freed_memory();

// Hands the whole free pages inside the heap back to the system; the heap keeps its addresses and
// faults them in again where it reuses them. For a step that has just freed much data whose holes
// the next step's large blocks cannot use. Without glibc it does nothing.
void release_free_heap();

}  // namespace qv::memory
