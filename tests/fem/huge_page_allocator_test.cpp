#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "fem/huge_page_allocator.hpp"

namespace qv {
namespace {

using Allocator = memory::HugePageAllocator<double>;
constexpr std::size_t huge = Allocator::huge_page;

// From 2 MiB on an array starts on a huge-page boundary; smaller ones are ordinary allocations.
TEST(HugePageAllocator, LargeArraysStartOnAHugePage) {
    Allocator a;
    for (const std::size_t count :
         {huge / sizeof(double), huge / sizeof(double) + 1, 3 * huge / sizeof(double) - 5}) {
        double* p = a.allocate(count);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % huge, 0u) << count;
        p[0] = 1.0;
        p[count - 1] = 2.0;  // the whole requested range is usable
        a.deallocate(p, count);
    }
    double* small = a.allocate(100);
    small[99] = 1.0;
    a.deallocate(small, 100);
}

// A vector keeps its values when it grows across the 2 MiB line, through both kinds of memory.
TEST(HugePageAllocator, VectorsGrowAcrossTheHugePageSize) {
    std::vector<double, Allocator> v(1000);
    std::iota(v.begin(), v.end(), 0.0);
    v.resize(huge / sizeof(double) * 2);
    for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(v[i], static_cast<double>(i));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % huge, 0u);
    v.resize(10);
    v.shrink_to_fit();
    EXPECT_EQ(v[9], 9.0);
}

TEST(HugePageAllocator, RefusesSizesWithoutRoom) {
    Allocator a;
    EXPECT_THROW((void)a.allocate(std::numeric_limits<std::size_t>::max() / sizeof(double)),
                 std::bad_array_new_length);
}

}  // namespace
}  // namespace qv
