#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory/heap_room.hpp"

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

#if defined(__GLIBC__) && defined(__linux__)

// The THPeligible flag of the mapping that holds `address`, from /proc/self/smaps.
std::optional<bool> huge_page_eligible(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
        } else if (inside && line.rfind("THPeligible:", 0) == 0) {
            return line.find('1') != std::string::npos;
        }
    }
    return std::nullopt;
}

bool huge_pages_on_advice() {
    std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(enabled, modes);
    return modes.find("[madvise]") != std::string::npos || modes.find("[always]") != std::string::npos;
}

// The small blocks allocated after the room was taken lie on memory advised for huge pages; the
// advice is not dropped as dead code, nor placed where the blocks do not go.
TEST(HeapRoom, BlocksThatFollowLieOnAdvisedMemory) {
    if (!huge_pages_on_advice()) GTEST_SKIP() << "no huge pages on advice";
    // The heap as the programs that analyse keep it: large blocks on it, never trimmed.
    (void)mallopt(M_MMAP_THRESHOLD, 512 << 20);
    (void)mallopt(M_TRIM_THRESHOLD, 1 << 30);
    void* probe = std::malloc(64);
    const bool on_heap = reinterpret_cast<std::uintptr_t>(probe) < reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(probe);
    if (!on_heap) GTEST_SKIP() << "blocks do not come from the process heap";

    constexpr std::size_t room = std::size_t{32} << 20;
    memory::prepare_heap_room(room);
    std::vector<void*> blocks;
    for (std::size_t taken = 0; taken < room / 2; taken += 256) blocks.push_back(std::malloc(256));
    const std::optional<bool> eligible = huge_page_eligible(blocks[blocks.size() / 2]);
    for (void* b : blocks) std::free(b);
    ASSERT_TRUE(eligible.has_value());
    EXPECT_TRUE(*eligible);
}

#endif

}  // namespace
}  // namespace qv
