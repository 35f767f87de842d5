#pragma once
// The load pieces of one case gathered per member for the loops over the element list: the
// same grouping as element_loads::group_by_member (ascending member, input order within a
// member) in one flat array instead of a tree of vectors.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/elements/element_data.hpp"

namespace qv::element_loads {

class PieceGroups {
public:
    explicit PieceGroups(std::span<const ElementLoad> loads) {
        std::vector<std::size_t> order(loads.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto by_member = [&](std::size_t a, std::size_t b) {
            return loads[a].member < loads[b].member;
        };
        if (!std::is_sorted(order.begin(), order.end(), by_member))
            std::stable_sort(order.begin(), order.end(), by_member);
        pieces_.reserve(loads.size());
        for (std::size_t k : order) {
            if (members_.empty() || members_.back() != loads[k].member) {
                members_.push_back(loads[k].member);
                starts_.push_back(pieces_.size());
            }
            pieces_.push_back(loads[k].piece);
        }
        starts_.push_back(pieces_.size());
    }

    // The loaded members, ascending.
    std::span<const MemberId> members() const { return members_; }

    // The pieces of the member, empty when it has none. Quickest when asked in ascending order.
    std::span<const LoadPiece> of(MemberId member) {
        std::size_t g = next_;
        if (g >= members_.size() || members_[g] != member) {
            const auto it = std::lower_bound(members_.begin(), members_.end(), member);
            if (it == members_.end() || *it != member) return {};
            g = static_cast<std::size_t>(it - members_.begin());
        }
        next_ = g + 1;
        return std::span<const LoadPiece>(pieces_).subspan(starts_[g], starts_[g + 1] - starts_[g]);
    }

    // The first loaded member (ascending) that has no element in the list, if any.
    std::optional<MemberId> first_without_element(std::span<const ElementData> elements) const {
        std::size_t e = 0;
        for (MemberId m : members_) {
            while (e < elements.size() && elements[e].member() < m) ++e;
            if (e < elements.size() && elements[e].member() == m) continue;
            if (find_element(elements, m) == nullptr) return m;  // the list may not be sorted
        }
        return std::nullopt;
    }

private:
    std::vector<MemberId> members_;
    std::vector<std::size_t> starts_;
    std::vector<LoadPiece> pieces_;
    std::size_t next_ = 0;
};

}  // namespace qv::element_loads
