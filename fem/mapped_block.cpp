#include "fem/mapped_block.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv::memory {
namespace {

std::size_t rounded(std::size_t bytes, std::size_t page) { return (bytes + page - 1) & ~(page - 1); }

std::size_t small_page() {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

// The length of the mapping of a block.
std::size_t mapped_length(std::size_t bytes) { return rounded(bytes, small_page()); }

}  // namespace

#if defined(__linux__)

namespace {

// The address ranges freed while a ReuseFreedBlocks scope is open on this thread, still mapped
// and so still resident, to be handed out again. A fixed table: freeing never allocates.
struct KeptRanges {
    struct Range {
        std::uintptr_t begin = 0;
        std::size_t length = 0;
    };
    static constexpr std::size_t capacity = 64;
    Range ranges[capacity];
    std::size_t count = 0;
    int scopes = 0;

    // The start of `length` bytes cut from the front of the smallest range that holds them, or 0.
    std::uintptr_t take(std::size_t length) {
        std::size_t best = count;
        for (std::size_t k = 0; k < count; ++k)
            if (ranges[k].length >= length && (best == count || ranges[k].length < ranges[best].length))
                best = k;
        if (best == count) return 0;
        Range& r = ranges[best];
        const std::uintptr_t begin = r.begin;
        r.begin += length;
        r.length -= length;
        if (r.length == 0) r = ranges[--count];
        return begin;
    }

    // Keeps the range, joined with the kept ones it touches. False when the table is full.
    bool keep(std::uintptr_t begin, std::size_t length) {
        for (std::size_t k = 0; k < count;) {
            Range& r = ranges[k];
            if (r.begin + r.length == begin || begin + length == r.begin) {
                begin = std::min(begin, r.begin);
                length += r.length;
                r = ranges[--count];
            } else {
                ++k;
            }
        }
        if (count == capacity) return false;
        ranges[count++] = {begin, length};
        return true;
    }

    void unmap_all() noexcept {
        for (std::size_t k = 0; k < count; ++k)
            (void)munmap(reinterpret_cast<void*>(ranges[k].begin), ranges[k].length);
        count = 0;
    }
};

thread_local KeptRanges kept;

}  // namespace

ReuseFreedBlocks::ReuseFreedBlocks() noexcept { ++kept.scopes; }

ReuseFreedBlocks::~ReuseFreedBlocks() {
    if (--kept.scopes == 0) kept.unmap_all();
}

void* map_block(std::size_t bytes, bool zeroed) {
    if (bytes == 0 || bytes > SIZE_MAX / 2) return nullptr;
    const std::size_t length = mapped_length(bytes);
    if (kept.scopes > 0)
        if (const std::uintptr_t begin = kept.take(length); begin != 0) {
            // Pages faulted in before: writing them again costs a fraction of new ones.
            void* block = reinterpret_cast<void*>(begin);
            if (zeroed) std::memset(block, 0, bytes);
            return block;
        }
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapped == MAP_FAILED ? nullptr : mapped;
}

void unmap_block(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    const std::size_t length = mapped_length(bytes);
    if (kept.scopes > 0 && kept.keep(reinterpret_cast<std::uintptr_t>(block), length)) return;
    (void)munmap(block, length);
}

#else

ReuseFreedBlocks::ReuseFreedBlocks() noexcept = default;
ReuseFreedBlocks::~ReuseFreedBlocks() = default;

void* map_block(std::size_t bytes, bool) { return bytes == 0 ? nullptr : std::calloc(1, bytes); }

void unmap_block(void* block, std::size_t) noexcept { std::free(block); }

#endif

}  // namespace qv::memory
