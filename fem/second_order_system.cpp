/*
 * Gathers, from the first pass, what stays fixed between second-order passes: dof places, value
 * slots, springs, nodal loads and integrals of the member loads. Later passes then refill the same
 * sparse blocks and load vector without searching the pattern or integrating loads again.
 * from_first_pass builds the cache, or returns nullopt when the model or its numbering does not
 * fit. The other methods only read it and take the current elements, which must keep the order of
 * the first pass because all per-element data is matched by position.
 */
#include "fem/second_order_system.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <variant>

#include "core/assert.hpp"
#include "core/model/model.hpp"
#include "fem/assembly/load_groups.hpp"
#include "fem/assembly/sparse.hpp"
#include "fem/constraints/block_position.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/recovery.hpp"

namespace qv::second_order {
namespace {

// A slot is one 32-bit number: the block index sits above this shift, the offset into that block's
// values below it.
constexpr unsigned kBlockShift = BlockPartition::EntryPlaces::block_shift;
constexpr std::uint32_t kOffsetMask = (std::uint32_t{1} << kBlockShift) - 1;

using Position = BlockPosition;

// Free or constrained position of every global index; empty unless the two lists together
// number the map's indices once each.
std::vector<Position> positions_of(const DofPartition& p, std::size_t n) {
    // With the sizes adding up to n, rejecting out-of-range and repeated indices below is enough
    // to prove that no index was missed.
    if (p.free.size() + p.constrained.size() != n) return {};
    std::vector<Position> out(n);
    std::vector<bool> seen(n, false);
    const std::span<const std::size_t> lists[2] = {p.free, p.constrained};
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t k = 0; k < lists[side].size(); ++k) {
            const std::size_t g = lists[side][k];
            if (g >= n || seen[g]) return {};
            seen[g] = true;
            out[g] = {side == 1, k};
        }
    return out;
}

// The bits of a piece's values: equal bits integrate to equal bits.
std::uint64_t piece_hash(std::uint64_t h, const LoadPiece& piece) {
    const auto mix = [&](double v) { h = (h ^ std::bit_cast<std::uint64_t>(v)) * 0x100000001B3ull; };
    // Keeps two load kinds apart when their fields hold the same bits.
    mix(static_cast<double>(piece.detail.index()));
    std::visit(
        [&](const auto& k) {
            // The bit_cast compiles only if every load kind is trivially copyable and exactly a
            // whole number of doubles in size, so a new kind with padding or a small field stops
            // here.
            for (double v : std::bit_cast<std::array<double, sizeof(k) / sizeof(double)>>(k)) mix(v);
        },
        piece.detail);
    return h;
}

// Negated member-axis end forces as global nodal loads (start X, Y, Mz, end X, Y, Mz).
std::array<double, 6> to_global_nodal_loads(const Vector6& f, double c, double s) {
    // Rotates by the member's cosine and sine and flips the sign. For a vertical member (c = 0, s
    // = 1) with fa = 5 and ft = 2, the global loads are X = 2 and Y = -5.
    std::array<double, 6> out{};
    for (std::size_t end = 0; end < 2; ++end) {
        const double fa = f[3 * end], ft = f[3 * end + 1], fm = f[3 * end + 2];
        out[3 * end] = -(fa * c - ft * s);
        out[3 * end + 1] = -(fa * s + ft * c);
        out[3 * end + 2] = -fm;
    }
    return out;
}

}  // namespace

std::optional<PassCache> PassCache::from_first_pass(const Model& model, LoadCaseId load_case,
                                                    std::span<const ElementData> elements, const DofMap& map,
                                                    const DofPartition& partition,
                                                    const BlockPartition& blocks,
                                                    std::span<const ElementLoad> element_loads,
                                                    BlockPartition::EntryPlaces places) {
    if (!partition.rotations.empty()) return std::nullopt;
    const std::vector<Position> positions = positions_of(partition, map.size());
    if (positions.size() != map.size()) return std::nullopt;
    // Checked here because the indices are used below to look up positions.
    for (const SpringRecord& s : partition.springs)
        if (s.index >= map.size()) return std::nullopt;

    std::vector<MemberId> members;
    members.reserve(elements.size());
    for (const ElementData& e : elements) members.push_back(e.member());
    std::sort(members.begin(), members.end());
    // Loads are grouped by member id, so two elements of one member would each receive the full
    // load.
    if (std::adjacent_find(members.begin(), members.end()) != members.end()) return std::nullopt;

    PassCache cache;
    cache.dofs_ = std::move(places.element_dofs);
    cache.slots_ = std::move(places.slots);
    if (cache.dofs_.size() != elements.size()) return std::nullopt;
    // One slot per entry of every element and per spring on a free dof, in assembly order.
    std::size_t entries = 0;
    for (const std::array<std::size_t, 6>& g : cache.dofs_) {
        const auto used = static_cast<std::size_t>(
            std::count_if(g.begin(), g.end(), [](std::size_t d) { return d != none; }));
        // An element without some dofs contributes fewer entries: a frame with one `none` has 5 ×
        // 5 = 25, a truss with four dofs has 16.
        entries += used * used;
    }
    // Springs on constrained dofs get no slot, so they are dropped here and stiffness() never sees
    // them.
    for (const SpringRecord& s : partition.springs)
        if (!positions[s.index].constrained) cache.springs_.push_back(s);
    // stiffness() walks the slots with a bare pointer, so this count must match exactly what it
    // consumes.
    if (cache.slots_.size() != entries + cache.springs_.size()) return std::nullopt;
    cache.nnz_ = {blocks.k_ff.nnz(), blocks.k_fc.nnz(), blocks.k_cf.nnz(), blocks.k_cc.nnz()};

    // The nodal loads as global::load_vector adds them first (the first pass checked them).
    cache.nodal_.assign(map.size(), 0.0);
    for (const auto& [id, load] : model.nodal_loads()) {
        if (load.load_case_id != load_case) continue;
        const std::pair<Dof, double> components[] = {
            {Dof::Ux, load.fx}, {Dof::Uy, load.fy}, {Dof::Rz, load.mz}};
        for (const auto& [dof, value] : components) {
            // A zero component needs no dof: a node without a rotation may still carry a load
            // record with mz = 0.
            if (value == 0.0) continue;
            const auto g = map.find({load.node_id, dof});
            if (!g) return std::nullopt;
            cache.nodal_[*g] += value;
        }
    }

    cache.element_loads_.assign(element_loads.begin(), element_loads.end());
    element_loads::PieceGroups groups(cache.element_loads_);
    if (groups.first_without_element(elements)) return std::nullopt;
    cache.integral_of_.resize(elements.size());
    cache.loaded_.resize(elements.size());
    cache.axial_load_mean_.resize(elements.size());
    // Distinct (length, pieces) by hash: entry and the element whose pieces it integrates.
    std::unordered_multimap<std::uint64_t, std::pair<std::size_t, std::span<const LoadPiece>>> distinct;
    std::vector<double> axial_integrals;  // per entry: ∫N_load dx over its length
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::span<const LoadPiece> pieces = groups.of(elements[e].member());
        const double l = elements[e].length();
        std::uint64_t h = 0xCBF29CE484222325ull ^ std::bit_cast<std::uint64_t>(l);
        for (const LoadPiece& p : pieces) h = piece_hash(h, p);
        std::optional<std::size_t> entry;
        // The hash only finds candidates; length and pieces are then compared bit by bit, so a
        // collision cannot share a wrong integral.
        for (auto [it, end] = distinct.equal_range(h); it != end && !entry; ++it) {
            const std::size_t k = it->second.first;
            if (std::bit_cast<std::uint64_t>(cache.integrals_[k].length) == std::bit_cast<std::uint64_t>(l) &&
                member_loads::same_bits(it->second.second, pieces))
                entry = k;
        }
        // Unloaded elements share entries too: lengths 5, 5 and 6 without loads give integral_of_
        // = 0, 0, 1 and two integrals.
        if (!entry) {
            entry = cache.integrals_.size();
            cache.integrals_.push_back(member_loads::integrate_loads(pieces, l));
            axial_integrals.push_back(cache.integrals_.back().axial.definite_integral());
            distinct.emplace(h, std::pair{*entry, pieces});
        }
        cache.integral_of_[e] = *entry;
        cache.loaded_[e] = pieces.empty() ? 0 : 1;
        cache.axial_load_mean_[e] = axial_integrals[*entry] / l;
    }
    return cache;
}

// One pointer per element, repeated where elements share an integral. They point into integrals_,
// so the cache must outlive them.
std::vector<const MemberLoadIntegral*> PassCache::element_integrals() const {
    std::vector<const MemberLoadIntegral*> out;
    out.reserve(integral_of_.size());
    for (const std::size_t k : integral_of_) out.push_back(&integrals_[k]);
    return out;
}

// Takes over the previous pass's blocks, overwrites their values in place and hands them back; the
// sparsity pattern is reused.
std::expected<BlockPartition, FemError> PassCache::stiffness(std::span<const ElementData> elements,
                                                             BlockPartition previous) const {
    SparseMatrix* blocks[4] = {&previous.k_ff, &previous.k_fc, &previous.k_cf, &previous.k_cc};
    double* values[4];
    for (std::size_t b = 0; b < 4; ++b) {
        const std::span<double> v = assembly::sparse::rewritable_values(*blocks[b]);
        QV_ASSERT(v.size() == nnz_[b], "blocks with the first pass's pattern");
        // Adding to -0.0 returns the addend unchanged, even when it is -0.0, whereas +0.0 would
        // lose that sign. The first addition thus acts as an assignment.
        std::fill(v.begin(), v.end(), -0.0);
        values[b] = v.data();
    }
    const auto add = [&](std::uint32_t slot, double v) {
        values[slot >> kBlockShift][slot & kOffsetMask] += v;
    };

    // Slots are consumed in assembly order, element by element and row by row, then springs.
    // Skipping or adding one entry would shift every later value.
    const std::uint32_t* slot = slots_.data();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::array<std::size_t, 6>& g = dofs_[e];
        if (const auto* t = elements[e].get_if<ElementData::Truss>()) {
            const Matrix4 k = t->element.global_stiffness();
            for (std::size_t a = 0; a < 4; ++a)
                for (std::size_t b = 0; b < 4; ++b) add(*slot++, k(a, b));
        } else if (const auto* f = elements[e].get_if<ElementData::Frame>()) {
            const Matrix6 k = f->element.global_stiffness();
            for (std::size_t a = 0; a < 6; ++a) {
                if (g[a] == none) continue;
                for (std::size_t b = 0; b < 6; ++b)
                    if (g[b] != none) add(*slot++, k(a, b));
            }
        }
    }
    for (const SpringRecord& s : springs_) add(*slot++, s.stiffness);
    return previous;
}

std::expected<std::vector<double>, FemError> PassCache::load_vector(
    std::span<const ElementData> elements) const {
    // Starts from the nodal loads and adds elements in order, since floating-point sums depend on
    // the order.
    std::vector<double> f = nodal_;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::array<std::size_t, 6>& g = dofs_[e];
        const MemberLoadIntegral& in = integrals_[integral_of_[e]];
        if (const auto* t = elements[e].get_if<ElementData::Truss>()) {
            if (!loaded_[e]) continue;
            const double l = elements[e].length();
            // Axial force at the start of the fully held bar: with a load integral of 8, l = 4, EA
            // = 1000 and strain 0.001, n0 = 2 - 1 = 1. If total_fx = 3, the end forces are -1 and
            // -2, which balance the load.
            const double n0 = in.axial.definite_integral() / l - t->element.ea * in.thermal_strain;
            const Vector6 fe{-n0, -in.moment_end / l, 0.0, n0 - in.total_fx, in.moment_end / l - in.total_fy,
                             0.0};
            const std::array<double, 6> nodal =
                to_global_nodal_loads(fe, elements[e].cos(), elements[e].sin());
            // Skips the two moments, as a truss has only translations; its dofs fill the first
            // four places of g.
            const double values[4] = {nodal[0], nodal[1], nodal[3], nodal[4]};
            for (std::size_t k = 0; k < 4; ++k) f[g[k]] += values[k];
        } else if (const auto* fr = elements[e].get_if<ElementData::Frame>()) {
            const FrameElement& el = fr->element;
            // Initial displacements under an axial force produce end forces even without member
            // loads, so such an element cannot be skipped.
            if (!loaded_[e] && !(el.axial_force != 0.0 && el.initial_displacements != Vector6{})) continue;
            const std::array<double, 6> nodal = to_global_nodal_loads(el.condensed_fixed_end_forces(in),
                                                                      elements[e].cos(), elements[e].sin());
            for (std::size_t k = 0; k < 6; ++k)
                if (g[k] != none) f[g[k]] += nodal[k];
        }
    }
    return f;
}

std::expected<std::vector<double>, FemError> PassCache::mean_axial_forces(
    std::span<const ElementData> elements, std::span<const ElementEndForces> records) const {
    QV_ASSERT(records.size() == elements.size(), "one record per element");
    std::vector<double> out;
    out.reserve(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        QV_ASSERT(records[e].member == elements[e].member(), "the records in element order");
        // The start end force is negated to make tension positive, then the mean of the load's own
        // axial part is taken off: an end force of -50 and a mean of 3 give 47.
        const double n = -records[e].end_forces[0] - axial_load_mean_[e];
        // Stops at the first NaN or infinity, so it cannot enter the next tangent stiffness.
        if (!std::isfinite(n))
            return std::unexpected(
                FemError::Element{elements[e].member(), ElementError::NonFiniteAxialForce{n}});
        out.push_back(n);
    }
    return out;
}

}  // namespace qv::second_order
