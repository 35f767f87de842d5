#pragma once
// Advice for large arrays written once right after allocation.

#include <cstddef>

namespace qv::memory {

// Asks for huge pages on the whole 2 MiB pages inside [data, data + bytes): they save most of
// the page faults of the first writes. Only advice; nothing happens where the system has none.
void advise_huge_pages(void* data, std::size_t bytes);

}  // namespace qv::memory
