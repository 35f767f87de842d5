#include "core/memory/release_pages.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv {
namespace release_pages_test {

#if defined(__linux__)

// Over a mapping of its own, for a table of ranges: the whole pages inside a range read as zeros
// afterwards, and every other byte, the partly covered pages' included, keeps its value.
TEST(ReleasePages, DropsTheWholePagesInsideTheRangeOnly) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = 8;
    struct Case {
        std::size_t begin, size;
    };
    const Case cases[] = {
        {0, 8 * page},             // all
        {page / 2, 3 * page},      // from inside the first page: pages 1 and 2
        {page, page},              // exactly page 1
        {page + 1, page},          // no whole page
        {3 * page + 7, 0},         // empty
        {5 * page - 1, page + 2},  // page 5 only
    };
    for (const Case& c : cases) {
        void* mapped =
            mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* bytes = static_cast<unsigned char*>(mapped);
        for (std::size_t i = 0; i < pages * page; ++i) bytes[i] = 0x5A;
        memory::release_pages(bytes + c.begin, c.size);
        for (std::size_t i = 0; i < pages * page; ++i) {
            const std::size_t p = i / page;
            const bool dropped = p * page >= c.begin && (p + 1) * page <= c.begin + c.size;
            if (bytes[i] != (dropped ? 0 : 0x5A)) {
                ADD_FAILURE() << "range " << c.begin << " + " << c.size << ", byte " << i;
                break;
            }
        }
        munmap(mapped, pages * page);
    }
    memory::release_pages(nullptr, 4 * page);  // nothing happens
}

#endif

}  // namespace release_pages_test
}  // namespace qv
