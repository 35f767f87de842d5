#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "fem/mapped_block.hpp"

namespace qv {
namespace mapped_block_test {

constexpr std::size_t MiB = std::size_t{1} << 20;

// Resident pages of the process, in bytes; 0 where the system does not tell.
std::size_t resident_bytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return read == 2 ? resident * 4096 : 0;
}

// Every size is usable end to end, comes zeroed and starts on a page.
TEST(MappedBlock, ZeroedUsableAndPageAligned) {
    for (const std::size_t bytes :
         {std::size_t{1}, std::size_t{4097}, 2 * MiB - 1, 2 * MiB, 7 * MiB / 2, 5 * MiB + 3}) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<unsigned char*>(memory::map_block(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 4096, 0u);
        EXPECT_EQ(p[0], 0);
        EXPECT_EQ(p[bytes - 1], 0);
        std::memset(p, 0xab, bytes);
        memory::unmap_block(p, bytes);
    }
    EXPECT_EQ(memory::map_block(0), nullptr);
    memory::unmap_block(nullptr, 10);
}

// Unlike freed heap memory, an unmapped block leaves the process at once.
TEST(MappedBlock, HandsItsPagesBack) {
    constexpr std::size_t bytes = 64 * MiB;
    if (resident_bytes() == 0) GTEST_SKIP() << "no resident set to read";
    auto* p = static_cast<unsigned char*>(memory::map_block(bytes));
    ASSERT_NE(p, nullptr);
    std::memset(p, 1, bytes);
    const std::size_t touched = resident_bytes();
    memory::unmap_block(p, bytes);
    EXPECT_GE(touched - resident_bytes(), bytes / 2);
}

// Inside a scope a freed range serves the next blocks that fit in it, zeroed again where asked,
// and neighbours freed apart serve a block as large as both; the blocks cut from it are freed
// after the scope like any other, and what is still kept leaves the process when it ends.
TEST(ReuseFreedBlocks, FreedRangesServeTheNextBlocksUntilTheScopeEnds) {
    if (resident_bytes() == 0) GTEST_SKIP() << "no resident set to read";
    unsigned char* outlives = nullptr;
    std::size_t kept_resident = 0;
    {
        const memory::ReuseFreedBlocks reuse;
        auto* big = static_cast<unsigned char*>(memory::map_block(32 * MiB));
        ASSERT_NE(big, nullptr);
        std::memset(big, 0xab, 32 * MiB);
        memory::unmap_block(big, 32 * MiB);

        auto* first = static_cast<unsigned char*>(memory::map_block(8 * MiB));
        auto* second = static_cast<unsigned char*>(memory::map_block(8 * MiB, false));
        EXPECT_EQ(first, big);
        EXPECT_EQ(second, big + 8 * MiB);
        EXPECT_EQ(first[0], 0);
        EXPECT_EQ(first[8 * MiB - 1], 0);
        EXPECT_EQ(second[0], 0xab);  // not asked to be zeroed: as it was left
        std::memset(first, 1, 8 * MiB);
        memory::unmap_block(first, 8 * MiB);
        memory::unmap_block(second, 8 * MiB);
        auto* joined = static_cast<unsigned char*>(memory::map_block(24 * MiB));
        EXPECT_EQ(joined, big);
        EXPECT_EQ(joined[8 * MiB + 5], 0);
        memory::unmap_block(joined, 24 * MiB);

        outlives = static_cast<unsigned char*>(memory::map_block(MiB));
        EXPECT_EQ(outlives, big);
        kept_resident = resident_bytes();
    }
    EXPECT_GE(kept_resident - resident_bytes(), 16 * MiB);
    outlives[MiB - 1] = 1;
    memory::unmap_block(outlives, MiB);
    // Without a scope every block is unmapped at once again.
    auto* a = static_cast<unsigned char*>(memory::map_block(4 * MiB));
    std::memset(a, 1, 4 * MiB);
    const std::size_t touched = resident_bytes();
    memory::unmap_block(a, 4 * MiB);
    EXPECT_GE(touched - resident_bytes(), 2 * MiB);
}

// A vector keeps its values as it grows across the 1 MiB line and moves between the kinds of
// memory; the kind travels with the vector when it moves, and a copy is on the heap.
TEST(MappedAllocator, VectorsGrowAndMoveAcrossKinds) {
    using Vector = std::vector<double, memory::MappedAllocator<double>>;
    for (const bool mapped : {true, false}) {
        SCOPED_TRACE(mapped);
        Vector v{memory::MappedAllocator<double>(mapped)};
        v.resize(1000);
        std::iota(v.begin(), v.end(), 0.0);
        v.resize(2 * MiB / sizeof(double));
        for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(v[i], static_cast<double>(i));
        // Mapped blocks are whole pages; a heap block may be page-aligned too, by chance.
        if (mapped) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % 4096, 0u);
        }

        Vector other{memory::MappedAllocator<double>(!mapped)};
        other.assign(3 * MiB / sizeof(double), 7.0);
        other = std::move(v);
        EXPECT_EQ(other.get_allocator().mapped, mapped);
        EXPECT_EQ(other[999], 999.0);
        const Vector copy = other;  // made later, for longer: on the heap
        EXPECT_FALSE(copy.get_allocator().mapped);
        EXPECT_EQ(copy.size(), other.size());
        EXPECT_EQ(copy[999], 999.0);
    }
    EXPECT_THROW((void)memory::MappedAllocator<double>().allocate(SIZE_MAX / 4), std::bad_array_new_length);
}

}  // namespace mapped_block_test
}  // namespace qv
