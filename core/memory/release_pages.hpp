#pragma once
// Whole pages of a block that stays allocated handed back to the system, for blocks of which only
// a part is read again.

#include <cstddef>

namespace qv::memory {

// Drops the whole pages inside [data, data + size) from the process's memory; the bytes of pages
// only partly inside stay. Afterwards a dropped page of private anonymous memory (the heap, a
// mapping of its own) reads as zeros, and one of a file mapped read-only reads the file again.
// Only for memory nothing reads again, or reads as it is on its file; nothing without Linux.
void release_pages(const void* data, std::size_t size);

}  // namespace qv::memory
