#include "fem/constraints/unreleased.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "fem/constraints/dof_lookup.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/elements/releases.hpp"

namespace qv {
namespace {

// The hinge unknowns of one element: a contiguous run of the hinge list, found by bisection.
std::span<const HingeDof> hinges_of(const UnreleasedSystem& system, std::size_t index, std::size_t& first) {
    const auto by_element = [](const HingeDof& h, std::size_t e) { return h.element < e; };
    const auto begin = std::lower_bound(system.hinges.begin(), system.hinges.end(), index, by_element);
    auto end = begin;
    while (end != system.hinges.end() && end->element == index) ++end;
    first = static_cast<std::size_t>(begin - system.hinges.begin());
    return {begin, end};
}

// Lookup: DofMap, or a DofLookup built from it (the same answers in constant time).
template <std::size_t N, class Lookup>
std::expected<ElementMap, FemError> map_with(const UnreleasedSystem& system, std::size_t index,
                                             const SmallMatrix<N, N>& t, const std::array<bool, N>& released,
                                             const std::array<DofRef, N>& dofs, const Lookup& map) {
    std::size_t first = 0;
    const std::span<const HingeDof> own = hinges_of(system, index, first);

    // Node columns first, in slot order; each holds T[m][k] in the kept rows.
    std::array<std::size_t, N> slots{};
    std::size_t count = 0;
    ElementMap out;
    out.columns.reserve(N + own.size());
    for (std::size_t k = 0; k < N; ++k) {
        bool needed = false;
        for (std::size_t m = 0; m < N && !needed; ++m) needed = !released[m] && t(m, k) != 0.0;
        if (!needed) continue;
        const auto g = map.find(dofs[k]);
        if (!g) return std::unexpected(FemError::DofMissing{dofs[k]});
        out.columns.push_back(*g);
        slots[count++] = k;
    }
    for (std::size_t h = 0; h < own.size(); ++h) out.columns.push_back(system.n + first + h);

    out.a = DenseMatrix(N, out.columns.size());
    for (std::size_t c = 0; c < count; ++c)
        for (std::size_t m = 0; m < N; ++m)
            if (!released[m]) out.a(m, c) = t(m, slots[c]);
    for (std::size_t h = 0; h < own.size(); ++h) out.a(own[h].local, count + h) = 1.0;
    return out;
}

// Aᵀ · k · A formed as (Aᵀ · k) · A, sums in ascending index order.
template <std::size_t N>
DenseMatrix congruence(const DenseMatrix& a, const SmallMatrix<N, N>& k) {
    const std::size_t c = a.cols;
    DenseMatrix atk(c, N);
    for (std::size_t i = 0; i < c; ++i)
        for (std::size_t j = 0; j < N; ++j) {
            double s = 0.0;
            for (std::size_t m = 0; m < N; ++m) s += a(m, i) * k(m, j);
            atk(i, j) = s;
        }
    DenseMatrix out(c, c);
    for (std::size_t i = 0; i < c; ++i)
        for (std::size_t j = 0; j < c; ++j) {
            double s = 0.0;
            for (std::size_t m = 0; m < N; ++m) s += atk(i, m) * a(m, j);
            out(i, j) = s;
        }
    return out;
}

Matrix4 truss_elastic(const TrussElement& t) {
    Matrix4 k;
    const double a = t.ea / t.length;
    k(0, 0) = a;
    k(2, 2) = a;
    k(0, 2) = -a;
    k(2, 0) = -a;
    return k;
}

Matrix4 truss_geometric(const TrussElement& t, double n) {
    Matrix4 k;
    const double g = n / t.length;
    k(1, 1) = g;
    k(3, 3) = g;
    k(1, 3) = -g;
    k(3, 1) = -g;
    return k;
}

template <class Lookup>
std::expected<ElementMap, FemError> element_map_with(const UnreleasedSystem& system, std::size_t index,
                                                     const ElementData& element, const Lookup& map) {
    if (const auto* t = element.get_if<ElementData::Truss>())
        return map_with<4>(system, index, t->element.transformation(), {}, t->dofs, map);
    const auto& f = *element.get_if<ElementData::Frame>();
    return map_with<6>(system, index, f.element.transformation(), release_flags(f.element.releases), f.dofs,
                       map);
}

template <class Lookup>
std::expected<Vector6, FemError> end_displacements_with(const UnreleasedSystem& system,
                                                        std::span<const ElementData> elements,
                                                        std::size_t index, const Lookup& map,
                                                        std::span<const double> extended) {
    if (extended.size() != system.extended_size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ExtendedDisplacements,
                                                           system.extended_size(), extended.size()});
    if (index >= elements.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ElementIndex, elements.size(), index});
    const ElementData& element = elements[index];
    auto m = element_map_with(system, index, element, map);
    if (!m) return std::unexpected(m.error());
    std::vector<double> u(m->a.rows, 0.0);
    for (std::size_t r = 0; r < m->a.rows; ++r) {
        double s = 0.0;
        for (std::size_t c = 0; c < m->a.cols; ++c) s += m->a(r, c) * extended[m->columns[c]];
        u[r] = s;
    }
    if (element.is<ElementData::Frame>()) return Vector6{u[0], u[1], u[2], u[3], u[4], u[5]};
    return Vector6{u[0], u[1], 0.0, u[2], u[3], 0.0};
}

// Element by element: the map, the unreleased local matrix chosen by `local`, then Aᵀ·k·A.
template <class Local>
std::expected<void, FemError> assemble(const UnreleasedSystem& system, std::span<const ElementData> elements,
                                       const DofMap& dof_map, StiffnessSink& sink, const Local& local) {
    const DofLookup map(dof_map);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        auto m = element_map_with(system, e, elements[e], map);
        if (!m) return std::unexpected(m.error());
        const DenseMatrix ke = std::visit(
            [&](const auto& d) { return congruence(m->a, local(e, d.element)); }, elements[e].detail);
        for (std::size_t a = 0; a < ke.rows; ++a)
            for (std::size_t b = 0; b < ke.cols; ++b) sink.add(m->columns[a], m->columns[b], ke(a, b));
    }
    return {};
}

std::expected<void, FemError> check_axial_forces(std::span<const ElementData> elements,
                                                 std::span<const double> axial_forces) {
    if (axial_forces.size() != elements.size())
        return std::unexpected(
            FemError::DimensionMismatch{SizeCheck::AxialForceCount, elements.size(), axial_forces.size()});
    return {};
}

}  // namespace

std::expected<UnreleasedSystem, FemError> UnreleasedSystem::build(std::span<const ElementData> elements,
                                                                  const DofMap& map,
                                                                  const DofPartition& partition) {
    const std::size_t covered = partition.free.size() + partition.constrained.size();
    if (covered != map.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::PartitionSize, map.size(), covered});
    UnreleasedSystem s;
    s.n = map.size();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto* f = elements[e].get_if<ElementData::Frame>();
        if (!f) continue;
        const std::array<bool, 6> flags = release_flags(f->element.releases);
        for (std::size_t j = 0; j < 6; ++j)
            if (flags[j]) s.hinges.push_back({e, j});
    }
    s.partition = partition.with_extra_free(s.hinges.size());
    return s;
}

std::expected<ElementMap, FemError> UnreleasedSystem::element_map(const UnreleasedSystem& system,
                                                                  std::size_t index,
                                                                  const ElementData& element,
                                                                  const DofMap& map) {
    return element_map_with(system, index, element, map);
}

std::expected<void, FemError> UnreleasedSystem::assemble_elastic(const UnreleasedSystem& system,
                                                                 std::span<const ElementData> elements,
                                                                 const DofMap& map, StiffnessSink& sink) {
    const auto local = [](std::size_t, const auto& element) {
        if constexpr (std::is_same_v<std::decay_t<decltype(element)>, TrussElement>)
            return truss_elastic(element);
        else
            return element.elastic_stiffness();
    };
    return assemble(system, elements, map, sink, local);
}

std::expected<void, FemError> UnreleasedSystem::assemble_geometric(const UnreleasedSystem& system,
                                                                   std::span<const ElementData> elements,
                                                                   const DofMap& map, StiffnessSink& sink,
                                                                   std::span<const double> axial_forces) {
    if (auto c = check_axial_forces(elements, axial_forces); !c) return c;
    const auto local = [&](std::size_t e, const auto& element) {
        if constexpr (std::is_same_v<std::decay_t<decltype(element)>, TrussElement>)
            return truss_geometric(element, axial_forces[e]);
        else
            return element.geometric_stiffness(axial_forces[e]);
    };
    return assemble(system, elements, map, sink, local);
}

std::expected<BlockPartition, FemError> UnreleasedSystem::elastic_blocks(
    const UnreleasedSystem& system, std::span<const ElementData> elements, const DofMap& map) {
    return BlockPartition::build_with(
        system.partition, [&](StiffnessSink& sink) { return assemble_elastic(system, elements, map, sink); },
        true, 36 * elements.size());
}

std::expected<BlockPartition, FemError> UnreleasedSystem::geometric_blocks(
    const UnreleasedSystem& system, std::span<const ElementData> elements, const DofMap& map,
    std::span<const double> axial_forces) {
    if (auto c = check_axial_forces(elements, axial_forces); !c) return std::unexpected(c.error());
    for (std::size_t e = 0; e < elements.size(); ++e)
        if (!std::isfinite(axial_forces[e]))
            return std::unexpected(FemError::Element{
                elements[e].member(), ElementError{ElementError::NonFiniteAxialForce{axial_forces[e]}}});
    return BlockPartition::build_with(
        system.partition,
        [&](StiffnessSink& sink) { return assemble_geometric(system, elements, map, sink, axial_forces); },
        false, 36 * elements.size());
}

std::expected<Vector6, FemError> UnreleasedSystem::element_end_displacements(
    const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
    const DofMap& map, std::span<const double> extended) {
    return end_displacements_with(system, elements, index, map, extended);
}

std::expected<Vector6, FemError> UnreleasedSystem::element_end_displacements(
    const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
    const DofLookup& map, std::span<const double> extended) {
    return end_displacements_with(system, elements, index, map, extended);
}

}  // namespace qv
