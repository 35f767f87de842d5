#pragma once
// Where a global dof sits in the partitioned stiffness, and the order of an element's dofs as the
// rows of one stored column.

#include <array>
#include <cstddef>

#include "fem/constraints/dof_lookup.hpp"

namespace qv {

// Free or constrained, and the index within that kind.
struct BlockPosition {
    bool constrained = false;
    std::size_t index = 0;
};

// The element dofs g[0..n) that exist (DofLookup::none skipped) in the order a column stores its
// rows: free ones first, each kind ascending by index. pos[a] receives the position of g[a] and
// order[0..count) the element indices in that order; returns count.
template <std::size_t N>
std::size_t order_element_rows(const std::array<std::size_t, 6>& g, std::size_t n,
                               const BlockPosition* positions, BlockPosition (&pos)[N],
                               std::size_t (&order)[N]) {
    std::size_t count = 0;
    for (std::size_t a = 0; a < n; ++a) {
        if (g[a] == DofLookup::none) continue;
        pos[a] = positions[g[a]];
        std::size_t k = count++;
        for (; k > 0; --k) {
            const BlockPosition& q = pos[order[k - 1]];
            if (q.constrained < pos[a].constrained ||
                (q.constrained == pos[a].constrained && q.index <= pos[a].index))
                break;
            order[k] = order[k - 1];
        }
        order[k] = a;
    }
    return count;
}

}  // namespace qv
