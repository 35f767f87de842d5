/*
 * Sorts item indices by group key and then by position within the group. A hash table numbers the
 * distinct groups, those numbers are ranked by key, a counting pass drops the items into their
 * group's run, and a run is then sorted by `along` if it is out of order. No result of an earlier
 * call is read from the scratch storage; its capacity alone carries over.
 */
#include "gui/canvas/group_sort.hpp"

#include <algorithm>

namespace qv::gui::viewport::canvas {

void group_order(std::span<const std::uint64_t> group, std::span<const std::uint64_t> along,
                 std::vector<std::uint32_t>& order, GroupOrderScratch& s) {
    const std::size_t n = group.size();
    order.resize(n);
    // A power of two lets size - 1 mask a hash into a slot, and a table at most half full
    // guarantees that the probing below meets an empty slot.
    std::size_t size = 64;
    while (size < 2 * n) size *= 2;
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    // A slot's key is read only where its id is set.
    s.keys.resize(size);
    s.ids.assign(size, kNone);
    s.distinct.clear();
    s.item_group.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t h = group[i] ^ (group[i] >> 33);
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        std::size_t slot = static_cast<std::size_t>(h) & (size - 1);
        while (s.ids[slot] != kNone && s.keys[slot] != group[i]) slot = (slot + 1) & (size - 1);
        if (s.ids[slot] == kNone) {
            s.keys[slot] = group[i];
            s.ids[slot] = static_cast<std::uint32_t>(s.distinct.size());
            s.distinct.push_back(group[i]);
        }
        s.item_group[i] = s.ids[slot];
    }
    // The groups in key order, then each item counted into its group's place, in index order.
    const std::size_t groups = s.distinct.size();
    s.by_key.resize(groups);
    for (std::uint32_t g = 0; g < groups; ++g) s.by_key[g] = g;
    std::sort(s.by_key.begin(), s.by_key.end(),
              [&](std::uint32_t a, std::uint32_t b) { return s.distinct[a] < s.distinct[b]; });
    s.rank.resize(groups);
    for (std::uint32_t r = 0; r < groups; ++r) s.rank[s.by_key[r]] = r;
    // For groups {7, 3, 7} the ranks are {1, 0}, start becomes {0, 1, 3} and order {1, 0, 2}.
    s.start.assign(groups + 1, 0);
    for (std::size_t i = 0; i < n; ++i) ++s.start[s.rank[s.item_group[i]] + 1];
    for (std::size_t r = 1; r <= groups; ++r) s.start[r] += s.start[r - 1];
    s.next.assign(s.start.begin(), s.start.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        order[s.next[s.rank[s.item_group[i]]]++] = static_cast<std::uint32_t>(i);
    const auto less = [&](std::uint32_t a, std::uint32_t b) { return along[a] < along[b]; };
    for (std::size_t r = 0; r < groups; ++r) {
        const auto first = order.begin() + s.start[r], last = order.begin() + s.start[r + 1];
        if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
    }
}

}  // namespace qv::gui::viewport::canvas
