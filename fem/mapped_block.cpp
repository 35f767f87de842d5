#include "fem/mapped_block.hpp"

#include "fem/huge_pages.hpp"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv::memory {
namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t huge_block = std::size_t{4} << 20;

std::size_t rounded(std::size_t bytes, std::size_t page) { return (bytes + page - 1) & ~(page - 1); }

std::size_t small_page() {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

// Whether a block lies on whole huge pages: from 4 MiB on, and from 2 MiB on where they add at
// most an eighth to it. Its first touch then faults once per 2 MiB, about half the cost per byte.
bool on_huge_pages(std::size_t bytes) {
    return bytes >= huge_block || (bytes >= huge_page && rounded(bytes, huge_page) - bytes <= bytes / 8);
}

// The length of the mapping of a block.
std::size_t mapped_length(std::size_t bytes) {
    return on_huge_pages(bytes) ? rounded(bytes, huge_page) : rounded(bytes, small_page());
}

}  // namespace

#if defined(__linux__)

void* map_block(std::size_t bytes) {
    if (bytes == 0 || bytes > SIZE_MAX / 2) return nullptr;
    const std::size_t length = mapped_length(bytes);
    if (!on_huge_pages(bytes)) {
        void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return mapped == MAP_FAILED ? nullptr : mapped;
    }
    // One huge page more than needed, so that an aligned run of `length` lies inside; the
    // slack at both ends goes back at once.
    void* mapped =
        mmap(nullptr, length + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (begin + huge_page - 1) & ~(huge_page - 1);
    if (aligned > begin) (void)munmap(mapped, aligned - begin);
    const std::uintptr_t end = begin + length + huge_page;
    if (end > aligned + length)
        (void)munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    void* block = reinterpret_cast<void*>(aligned);
    advise_huge_pages(block, length);
    return block;
}

void unmap_block(void* block, std::size_t bytes) noexcept {
    if (block != nullptr) (void)munmap(block, mapped_length(bytes));
}

#else

void* map_block(std::size_t bytes) { return bytes == 0 ? nullptr : std::calloc(1, bytes); }

void unmap_block(void* block, std::size_t) noexcept { std::free(block); }

#endif

}  // namespace qv::memory
