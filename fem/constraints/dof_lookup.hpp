#pragma once
// Constant-time lookup of global dof indices for the assembly and recovery loops: one open
// addressing table keyed by node, built from a DofMap's index. Answers exactly as
// DofMap::find does; built per use, so it holds no state beyond the map it was built from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fem/constraints/partition.hpp"
#include "fem/dof.hpp"

namespace qv {

class DofLookup {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    explicit DofLookup(const DofMap& map);

    // The global index of the dof, or none when the map does not hold it.
    std::size_t index(const DofRef& dof) const {
        const std::size_t d = static_cast<std::size_t>(dof.dof);
        if (d > 2 || slots_.empty()) return none;
        for (std::size_t s = home(dof.node.value);; s = (s + 1) & mask_) {
            const Slot& slot = slots_[s];
            if (slot.node == dof.node.value && slot.used) return slot.index[d];
            if (!slot.used) return none;
        }
    }

    std::optional<std::size_t> find(const DofRef& dof) const {
        const std::size_t g = index(dof);
        if (g == none) return std::nullopt;
        return g;
    }

private:
    struct Slot {
        std::uint64_t node = 0;
        std::size_t index[3] = {none, none, none};
        bool used = false;
    };

    std::size_t home(std::uint64_t node) const {
        return static_cast<std::size_t>((node * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 63;
};

inline DofLookup::DofLookup(const DofMap& map) {
    // From the index itself, so that the answers are DofMap::find's even for a map whose two
    // halves disagree. The tree is ordered by node, so each node's dofs come together.
    std::size_t nodes = 0;
    const DofRef* previous = nullptr;
    for (const auto& [ref, i] : map.index) {
        if (previous == nullptr || ref.node != previous->node) ++nodes;
        previous = &ref;
    }
    if (nodes == 0) return;
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < 2 * nodes) ++bits;
    slots_.resize(std::size_t{1} << bits);
    mask_ = slots_.size() - 1;
    shift_ = 64 - bits;
    std::size_t s = 0;
    previous = nullptr;
    for (const auto& [ref, i] : map.index) {
        if (previous == nullptr || ref.node != previous->node) {
            s = home(ref.node.value);
            while (slots_[s].used) s = (s + 1) & mask_;
            slots_[s].used = true;
            slots_[s].node = ref.node.value;
        }
        previous = &ref;
        const std::size_t d = static_cast<std::size_t>(ref.dof);
        if (d <= 2) slots_[s].index[d] = i;
    }
}

}  // namespace qv
