#pragma once
// Ordering a frame's queued strokes by the screen line they lie on, then along it: the few
// hundred lines of tens of thousands of strokes are counted into place in two passes, and each
// line's strokes, which come mostly in order, are sorted only where they are not.

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::gui::viewport::canvas {

// A float's bits as an unsigned number in the float's order (−0 as +0; NaNs beyond the infinities).
inline std::uint32_t ordered_bits(float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v + 0.0f);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Reused storage of group_order.
struct GroupOrderScratch {
    std::vector<std::uint64_t> keys;  // an open-addressing table of the distinct groups
    std::vector<std::uint32_t> ids;   // … their numbers
    std::vector<std::uint64_t> distinct;
    std::vector<std::uint32_t> by_key, rank, start, next, item_group;
};

// Writes into `order` the indices of the items ordered by `group`, then by `along` (both
// ascending); items equal in both keep their index order. The spans have one key an item.
void group_order(std::span<const std::uint64_t> group, std::span<const std::uint64_t> along,
                 std::vector<std::uint32_t>& order, GroupOrderScratch& scratch);

}  // namespace qv::gui::viewport::canvas
