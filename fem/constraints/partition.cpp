/*
 * Collects the degrees of freedom that the elements connect into one sorted numbering, then splits
 * its indices by the supports into a free and a constrained list, noting springs and turned
 * support axes on the way. The split walks the numbering upwards, so both lists come out
 * ascending, and the bisections here rely on that. A position in one of these lists is the row
 * used by the block matrices and split vectors. Load vectors are turned into support axes before
 * they are gathered, and rotate_to_global undoes that turn on a vector in global numbering.
 */
#include "fem/constraints/partition.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/model/model.hpp"
#include "fem/elements/element_data.hpp"

namespace qv {

namespace {

// The dofs each node is reached with, one bit per Dof, gathered in an open addressing table:
// sorting the nodes afterwards is much cheaper than sorting every element end dof.
class NodeDofTable {
public:
    // Takes the smallest power of two that is at least 2 and at least twice max_nodes, so empty
    // slots remain and the probe in add comes to an end. For max_nodes = 5 the loop stops at bits
    // = 4, giving 16 slots. Precondition: max_nodes is no less than the number of distinct nodes
    // added.
    explicit NodeDofTable(std::size_t max_nodes) {
        unsigned bits = 1;
        while ((std::size_t{1} << bits) < 2 * max_nodes) ++bits;
        slots_.resize(std::size_t{1} << bits);
        mask_ = slots_.size() - 1;
        // The slot number comes from the top bits of the 64-bit product, which depend on all the
        // bits of the node id.
        shift_ = 64 - bits;
    }

    // Probes linearly from the hashed slot until it meets the node or an empty slot. Emptiness is
    // judged by the dof bits and not by the id, so a node with id 0 needs no special case. A dof
    // added again sets the same bit and changes nothing. Precondition: plain_dof(ref).
    void add(const DofRef& ref) {
        const std::uint64_t node = ref.node.value;
        std::size_t s = static_cast<std::size_t>((node * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
        while (slots_[s].dofs != 0 && slots_[s].node != node) s = (s + 1) & mask_;
        slots_[s].node = node;
        slots_[s].dofs |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(ref.dof));
    }

    // Every dof, ascending by node, then Ux, Uy, Rz.
    std::vector<DofRef> sorted_dofs() const {
        std::vector<std::pair<std::uint64_t, std::uint8_t>> nodes;
        for (const Slot& s : slots_)
            if (s.dofs != 0) nodes.emplace_back(s.node, s.dofs);
        // Each node fills one slot, so the ids are distinct and the dof bits never decide the
        // order.
        std::sort(nodes.begin(), nodes.end());
        std::vector<DofRef> dofs;
        dofs.reserve(3 * nodes.size());
        for (const auto& [node, bits] : nodes)
            for (Dof d : {Dof::Ux, Dof::Uy, Dof::Rz})
                if (bits & (1u << static_cast<unsigned>(d))) dofs.push_back({NodeId{node}, d});
        return dofs;
    }

private:
    struct Slot {
        std::uint64_t node = 0;
        std::uint8_t dofs = 0;  // 0: empty slot
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 63;
};

// The table reads back only the bits of Ux, Uy and Rz, so a dof outside that range would be lost
// there; DofMap::build then takes the general sort.
bool plain_dof(const DofRef& ref) { return static_cast<unsigned>(ref.dof) <= 2; }

}  // namespace

DofMap DofMap::build(std::span<const ElementData> elements) {
    DofMap map;
    std::vector<DofRef>& dofs = map.dofs;
    // Each dof an element connects, once: its truss ends, or its frame ends without the Rz of
    // moment-released ends.
    auto for_each_connected = [&](auto&& visit) {
        for (const ElementData& e : elements) {
            if (const auto* t = e.get_if<ElementData::Truss>()) {
                for (const DofRef& d : t->dofs) visit(d);
            } else if (const auto* f = e.get_if<ElementData::Frame>()) {
                const EndReleases& r = f->element.releases;
                for (std::size_t k = 0; k < 6; ++k) {
                    if ((k == 2 && r.start.moment) || (k == 5 && r.end.moment)) continue;
                    visit(f->dofs[k]);
                }
            }
        }
    };
    bool plain = true;
    std::size_t node_bound = 0;  // dofs whose node differs from the dof before: >= distinct nodes
    const DofRef* previous = nullptr;
    // A first pass sizes the table without a set of nodes. Elements 1–2 and 1–3 visit the nodes 1,
    // 1, 2, 2, 1, 1, 3, 3, which makes four runs for three nodes: too high is harmless, too low
    // cannot happen.
    for_each_connected([&](const DofRef& d) {
        plain = plain && plain_dof(d);
        if (previous == nullptr || previous->node != d.node) ++node_bound;
        previous = &d;
    });
    if (plain) {
        NodeDofTable table(node_bound);
        for_each_connected([&](const DofRef& d) { table.add(d); });
        dofs = table.sorted_dofs();
    } else {
        for_each_connected([&](const DofRef& d) { dofs.push_back(d); });
        std::sort(dofs.begin(), dofs.end());
        dofs.erase(std::unique(dofs.begin(), dofs.end()), dofs.end());
    }
    map.index.reserve(dofs.size());
    // Both branches above leave dofs strictly ascending, as emplace_hint demands.
    for (std::size_t i = 0; i < dofs.size(); ++i) map.index.emplace_hint(map.index.end(), dofs[i], i);
    return map;
}

void DofMap::rebuild_index() {
    index = DofIndex(false);
    index.reserve(dofs.size());
    for (std::size_t i = 0; i < dofs.size(); ++i) index.emplace_hint(index.end(), dofs[i], i);
}

DofIndex::iterator DofIndex::emplace_hint(const_iterator hint, const DofRef& dof, std::size_t i) {
    // An entry out of order would not fail here without the assertion, but find's bisection could
    // then miss dofs that are held.
    QV_ASSERT(hint == entries_.end() && (entries_.empty() || entries_.back().first < dof),
              "dofs added in ascending order");
    entries_.emplace_back(dof, i);
    return entries_.end() - 1;
}

DofIndex::const_iterator DofIndex::find(const DofRef& dof) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), dof,
                                     [](const value_type& e, const DofRef& d) { return e.first < d; });
    // The bisection stops at the first entry not below dof, which may belong to a later dof, hence
    // the test for equality.
    return it != entries_.end() && it->first == dof ? it : entries_.end();
}

// Returns the number of entries removed, 0 or 1. The entries after it keep their stored global
// indices, so the numbering is not closed up.
std::size_t DofIndex::erase(const DofRef& dof) {
    const auto it = find(dof);
    if (it == entries_.end()) return 0;
    entries_.erase(it);
    return 1;
}

std::optional<std::size_t> DofMap::find(const DofRef& dof) const {
    const auto it = index.find(dof);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

namespace {

bool restrained(const Support& s, Dof dof) {
    switch (dof) {
        case Dof::Ux: return s.ux;
        case Dof::Uy: return s.uy;
        case Dof::Rz: return s.rz;
    }
    return false;
}

double spring(const Support& s, Dof dof) {
    switch (dof) {
        case Dof::Ux: return s.kx;
        case Dof::Uy: return s.ky;
        case Dof::Rz: return s.krz;
    }
    return 0.0;
}

}  // namespace

// Each index goes into exactly one of the two lists; a node without a support leaves all its dofs
// free.
DofPartition DofPartition::build(const Model& model, const DofMap& map) {
    DofPartition p;
    for (std::size_t i = 0; i < map.dofs.size(); ++i) {
        const DofRef& ref = map.dofs[i];
        const std::optional<Support> support = model.support_at(ref.node);
        if (support && restrained(*support, ref.dof)) {
            p.constrained.push_back(i);
        } else {
            p.free.push_back(i);
            // A spring counts only where the dof is not rigidly restrained, because this branch is
            // reached for free dofs alone.
            if (support && spring(*support, ref.dof) != 0.0)
                p.springs.push_back({i, spring(*support, ref.dof)});
        }
        // Testing at Ux gives one record per node. The turn is recorded whether or not the
        // translations are restrained, and only if the map also holds the node's Uy.
        if (ref.dof == Dof::Ux && support && support->angle != 0.0) {
            if (const auto j = map.find({ref.node, Dof::Uy}))
                p.rotations.push_back({i, *j, std::cos(support->angle), std::sin(support->angle)});
        }
    }
    return p;
}

DofPartition DofPartition::with_extra_free(std::size_t count) const {
    DofPartition p = *this;
    const std::size_t n = free.size() + constrained.size();
    for (std::size_t k = 0; k < count; ++k) p.free.push_back(n + k);
    return p;
}

std::expected<std::vector<double>, FemError> DofPartition::prescribed_displacements(const Model& model,
                                                                                    LoadCaseId load_case,
                                                                                    const DofMap& map) const {
    const auto lc = model.load_case_by_id(load_case);
    if (!lc) return std::unexpected(FemError::NotFound{EntityRef::of(load_case)});
    std::vector<double> u_c(constrained.size(), 0.0);
    for (const auto& [node, d] : (*lc)->support_displacements) {
        const std::pair<Dof, double> components[] = {{Dof::Ux, d.ux}, {Dof::Uy, d.uy}, {Dof::Rz, d.rz}};
        for (const auto& [dof, value] : components) {
            // Zero components are skipped before any check, so they are accepted even on a free
            // dof. NaN compares unequal to zero and goes on to the finiteness test.
            if (value == 0.0) continue;
            const DofRef ref{node, dof};
            const FemError refused = FemError::PrescribedDisplacementNotRestrained{load_case, ref};
            if (!std::isfinite(value)) return std::unexpected(refused);
            const auto g = map.find(ref);
            if (!g) return std::unexpected(refused);
            // The position found is the row in u_c: with constrained = {0, 1, 5}, global index 5
            // fills u_c[2].
            const auto it = std::lower_bound(constrained.begin(), constrained.end(), *g);
            if (it == constrained.end() || *it != *g) return std::unexpected(refused);
            u_c[static_cast<std::size_t>(it - constrained.begin())] = value;
        }
    }
    return u_c;
}

std::expected<SplitLoad, FemError> DofPartition::split_load_vector(std::vector<double> f,
                                                                   std::vector<double> u_c) const {
    const std::size_t n = free.size() + constrained.size();
    if (f.size() != n)
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::LoadVectorLength, n, f.size()});
    if (u_c.size() != constrained.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ConstrainedDisplacementsLength,
                                                           constrained.size(), u_c.size()});
    // The rotation records hold global indices, so the turn must come before the gathering below.
    // u_c is handed on as given, without a turn.
    if (!rotations.empty()) f = rotate_to_local(f);
    SplitLoad s;
    s.f_free.reserve(free.size());
    for (std::size_t g : free) s.f_free.push_back(f[g]);
    s.f_constrained.reserve(constrained.size());
    for (std::size_t g : constrained) s.f_constrained.push_back(f[g]);
    s.u_constrained = std::move(u_c);
    return s;
}

std::vector<double> DofPartition::rotate_to_local(std::span<const double> v) const {
    std::vector<double> out(v.begin(), v.end());
    for (const RotationRecord& r : rotations) {
        QV_ASSERT(r.ux < out.size() && r.uy < out.size(), "a rotated pair inside the vector");
        // Both old values are read before either is overwritten, since each result needs both.
        // With cos = 0 and sin = 1, the pair (1, 0) becomes (0, −1).
        const double vi = out[r.ux], vj = out[r.uy];
        out[r.ux] = r.cos * vi + r.sin * vj;
        out[r.uy] = r.cos * vj - r.sin * vi;
    }
    return out;
}

// Applies the transpose of the turn in rotate_to_local: with cos = 0 and sin = 1, (0, −1) goes
// back to (1, 0).
void DofPartition::rotate_to_global(std::span<double> v) const {
    for (const RotationRecord& r : rotations) {
        QV_ASSERT(r.ux < v.size() && r.uy < v.size(), "a rotated pair inside the vector");
        const double vi = v[r.ux], vj = v[r.uy];
        v[r.ux] = r.cos * vi - r.sin * vj;
        v[r.uy] = r.cos * vj + r.sin * vi;
    }
}

}  // namespace qv
