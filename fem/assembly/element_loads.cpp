/*
 * Turns the member loads and self-weight of one load case into load pieces in member axes, and
 * those pieces into nodal loads in global axes. `case_loads` converts each load with the geometry
 * of its member's element and stops at the first error. `add_equivalent_nodal_loads` takes the
 * resulting records, groups them by member, integrates them over each element and adds the negated
 * end forces to the caller's vector. The element list given to the second step must cover the
 * members of all records from the first.
 */
#include "fem/assembly/element_loads.hpp"

#include <algorithm>
#include <cmath>

#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "fem/assembly/load_groups.hpp"
#include "fem/constraints/dof_lookup.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/elements/element_data.hpp"

namespace qv::element_loads {
namespace {

// Serves two checks: how far outside the member a position may lie before it is refused, and the
// length a partial load must exceed after clamping.
constexpr double kPositionTolerance = 1e-9;  // m

struct Pair {
    double x = 0.0, y = 0.0;
};

// Components in the load's system turned into member axes (c, s of the member direction).
Pair to_member_axes(Pair q, LoadCoordinateSystem system, double c, double s) {
    if (system == LoadCoordinateSystem::Local) return q;
    // A projected load is given per metre of the member's projection, so it is scaled to the
    // member's own length before the rotation. With c = 0.8 and s = 0.6, qy = -10 becomes -8 per
    // metre of member, which turns into (-4.8, -6.4) in member axes.
    if (system == LoadCoordinateSystem::GlobalProjected) {
        q.x *= std::abs(s);
        q.y *= std::abs(c);
    }
    return {q.x * c + q.y * s, q.y * c - q.x * s};
}

// Concentrated forces treat a projected system like the global one.
Pair force_to_member_axes(Pair f, LoadCoordinateSystem system, double c, double s) {
    if (system == LoadCoordinateSystem::Local) return f;
    return {f.x * c + f.y * s, f.y * c - f.x * s};
}

// Has to run before the range checks: comparisons with NaN are false, so a NaN position would pass
// both `outside` and the minimum length test of `member_load_piece`.
bool all_finite(const MemberLoadKind& kind) {
    return std::visit(
        [](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, member_load::Uniform>) {
                return std::isfinite(k.qx) && std::isfinite(k.qy);
            } else if constexpr (std::is_same_v<K, member_load::PartialUniform>) {
                return std::isfinite(k.start) && std::isfinite(k.end) && std::isfinite(k.qx) &&
                       std::isfinite(k.qy);
            } else if constexpr (std::is_same_v<K, member_load::LinearlyVarying>) {
                return std::isfinite(k.start) && std::isfinite(k.end) && std::isfinite(k.qx_start) &&
                       std::isfinite(k.qy_start) && std::isfinite(k.qx_end) && std::isfinite(k.qy_end);
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedForce>) {
                return std::isfinite(k.position) && std::isfinite(k.fx) && std::isfinite(k.fy);
            } else if constexpr (std::is_same_v<K, member_load::Thermal>) {
                return std::isfinite(k.delta_t_uniform) && std::isfinite(k.delta_t_gradient);
            } else {
                return std::isfinite(k.position) && std::isfinite(k.mz);
            }
        },
        kind);
}

// Separates two failures: the member itself is unknown (NotFound), or it exists but its stiffness
// cannot be formed, in which case the model's own error is passed on.
std::expected<SectionStiffness, FemError> stiffness_of(const Model& model, MemberId id) {
    const auto member = model.member_by_id(id);
    if (!member) return std::unexpected(FemError::NotFound{EntityRef::of(id)});
    auto s = model.member_stiffness(**member);
    if (!s) return std::unexpected(FemError::MemberReferenceMissing{id, s.error()});
    return std::move(*s);
}

// Converts temperature changes into a free axial strain and a curvature. A load that cannot act on
// this member is refused with a reason instead of giving a zero piece.
std::expected<LoadPiece, FemError> thermal_piece(const Model& model, const MemberLoad& load,
                                                 const ElementData& element, const member_load::Thermal& t) {
    const auto stiffness = stiffness_of(model, load.member_id);
    if (!stiffness) return std::unexpected(stiffness.error());
    const double du = t.delta_t_uniform;
    const double dg = t.delta_t_gradient;
    const bool gradient = dg != 0.0 || std::isnan(dg);
    const auto* homogeneous = std::get_if<section_thermal::Homogeneous>(&stiffness->thermal);
    const auto* composite = std::get_if<section_thermal::Composite>(&stiffness->thermal);
    // `homogeneous` is dereferenced here and below whenever `composite` is null, so the code
    // relies on the section holding one of these two alternatives.
    const bool no_expansion =
        composite ? composite->has_zero_expansion : homogeneous->thermal_expansion == 0.0;
    auto refuse = [&](std::string_view reason) {
        return std::unexpected(FemError::ThermalLoadNotApplicable{load.id, reason});
    };

    double strain = 0.0, curvature = 0.0;
    // A truss takes the uniform part only. If the section does not expand either, that reason is
    // reported in preference to the truss one.
    if (element.is<ElementData::Truss>() && gradient) {
        return refuse(no_expansion ? thermal_reason::no_expansion : thermal_reason::truss_gradient);
    } else if (composite) {
        if (composite->has_zero_expansion) return refuse(thermal_reason::no_expansion);
        // In a composite section a uniform change can also bend the member and a gradient can also
        // stretch it, so both inputs enter both results.
        strain = composite->axial_strain_per_uniform * du + composite->axial_strain_per_gradient * dg;
        curvature = composite->curvature_per_uniform * du + composite->curvature_per_gradient * dg;
    } else {
        const double alpha = homogeneous->thermal_expansion;
        if (alpha == 0.0) return refuse(thermal_reason::no_expansion);
        // The depth is needed only to turn a gradient into curvature; a uniform change is accepted
        // without it. For alpha = 1.2e-5, dg = 20 and depth 0.3 the curvature is -8e-4, and du =
        // 30 gives a strain of 3.6e-4.
        if (gradient && !homogeneous->depth) return refuse(thermal_reason::no_depth);
        curvature = gradient ? -alpha * dg / *homogeneous->depth : 0.0;
        strain = alpha * du;
    }
    // Finite inputs can still overflow or be divided by a zero depth, so the results are tested as
    // well.
    if (!std::isfinite(strain) || !std::isfinite(curvature))
        return std::unexpected(FemError::NonFiniteMemberLoad{load.id});
    return LoadPiece::Thermal{strain, curvature};
}

// Checks one load against its element's length and converts it to a piece in member axes.
// Finiteness comes first because the later checks depend on it.
std::expected<LoadPiece, FemError> member_load_piece(const Model& model, const MemberLoad& load,
                                                     const ElementData& element) {
    if (!all_finite(load.kind)) return std::unexpected(FemError::NonFiniteMemberLoad{load.id});
    const double l = element.length();
    const double c = element.cos();
    const double s = element.sin();
    const auto system = load.coordinate_system;
    // Used for positions off the member and also for partial loads that are too short.
    const FemError out_of_range = FemError::MemberLoadOutOfRange{load.id, l};
    auto outside = [&](double p) { return p < -kPositionTolerance || p > l + kPositionTolerance; };
    auto clamp = [&](double p) { return std::clamp(p, 0.0, l); };

    return std::visit(
        [&](const auto& k) -> std::expected<LoadPiece, FemError> {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, member_load::Uniform>) {
                const Pair q = to_member_axes({k.qx, k.qy}, system, c, s);
                // The end values are ordered by component: start and end position, then qx at both
                // ends, then qy at both ends. A uniform load repeats each value.
                return LoadPiece::Distributed{0.0, l, q.x, q.x, q.y, q.y};
            } else if constexpr (std::is_same_v<K, member_load::PartialUniform> ||
                                 std::is_same_v<K, member_load::LinearlyVarying>) {
                if (outside(k.start) || outside(k.end)) return std::unexpected(out_of_range);
                const double s0 = clamp(k.start), e0 = clamp(k.end);
                // Measured after clamping, so a load lying wholly within the tolerance beyond an
                // end is refused. An end before the start gives a negative length and is refused
                // too.
                if (e0 - s0 <= kPositionTolerance) return std::unexpected(out_of_range);
                if constexpr (std::is_same_v<K, member_load::PartialUniform>) {
                    const Pair q = to_member_axes({k.qx, k.qy}, system, c, s);
                    return LoadPiece::Distributed{s0, e0, q.x, q.x, q.y, q.y};
                } else {
                    // Turning the two end values is enough: the member is straight, so the same
                    // linear transformation holds at every point between them.
                    const Pair a = to_member_axes({k.qx_start, k.qy_start}, system, c, s);
                    const Pair b = to_member_axes({k.qx_end, k.qy_end}, system, c, s);
                    return LoadPiece::Distributed{s0, e0, a.x, b.x, a.y, b.y};
                }
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedForce>) {
                const Pair f = force_to_member_axes({k.fx, k.fy}, system, c, s);
                if (outside(k.position)) return std::unexpected(out_of_range);
                return LoadPiece::PointForce{clamp(k.position), f.x, f.y};
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedMoment>) {
                if (outside(k.position)) return std::unexpected(out_of_range);
                // A moment about the normal of the plane is the same in member and global axes, so
                // the coordinate system plays no part.
                return LoadPiece::PointMoment{clamp(k.position), k.mz};
            } else {
                return thermal_piece(model, load, element, k);
            }
        },
        load.kind);
}

// Six end values (start X, Y, Mz, end X, Y, Mz) from member-axis end forces.
struct EndLoads {
    double values[6] = {};
};

// Undoes the rotation of `to_member_axes` and flips the sign, since the nodes receive the opposite
// of the fixed-end forces. For a vertical member (c = 0, s = 1), an axial 2 and a transverse 5
// become X = 5 and Y = -2.
EndLoads to_global_nodal_loads(const Vector6& f, double c, double s) {
    EndLoads out;
    for (std::size_t end = 0; end < 2; ++end) {
        const double fa = f[3 * end], ft = f[3 * end + 1], fm = f[3 * end + 2];
        out.values[3 * end] = -(fa * c - ft * s);
        out.values[3 * end + 1] = -(fa * s + ft * c);
        out.values[3 * end + 2] = -fm;
    }
    return out;
}

}  // namespace

const ElementData* find_element(std::span<const ElementData> elements, MemberId member) {
    const auto it = std::lower_bound(elements.begin(), elements.end(), member,
                                     [](const ElementData& e, MemberId m) { return e.member() < m; });
    if (it != elements.end() && it->member() == member) return &*it;
    // Fallback for a list that is not in ascending order, where the binary search can miss. A
    // member without an element therefore costs a full scan.
    for (const ElementData& e : elements)
        if (e.member() == member) return &e;
    return nullptr;
}

std::expected<std::vector<ElementLoad>, FemError> case_loads(const Model& model, LoadCaseId load_case,
                                                             std::span<const ElementData> elements) {
    const auto lc = model.load_case_by_id(load_case);
    if (!lc) return std::unexpected(FemError::NotFound{EntityRef::of(load_case)});
    std::vector<ElementLoad> out;
    // Reserved exactly: the loads of a large model are megabytes, kept until the recovery.
    std::size_t count = (*lc)->include_self_weight ? elements.size() : 0;
    // The comparison counts as 0 or 1.
    for (const auto& [id, load] : model.member_loads()) count += load.load_case_id == load_case;
    out.reserve(count);
    // Loads in ascending id mostly name members in ascending order: on a list sorted by member
    // without repeats, try the element after the last one found before searching.
    bool sorted = true;
    // Strictly ascending also means no repeats, so the shortcut below and the search find the same
    // element.
    for (std::size_t k = 1; k < elements.size() && sorted; ++k)
        sorted = elements[k - 1].member() < elements[k].member();
    // Index after the last element found. For loads on members 1, 1, 2 and elements 1, 2, the
    // first load hits directly, the second needs a search that sets the index back to 1, and the
    // third hits again.
    std::size_t next = 0;
    auto element_of = [&](MemberId member) -> const ElementData* {
        if (!sorted) return find_element(elements, member);
        if (next < elements.size() && elements[next].member() == member) return &elements[next++];
        const ElementData* e = find_element(elements, member);
        if (e != nullptr) next = static_cast<std::size_t>(e - elements.data()) + 1;
        return e;
    };
    for (const auto& [id, load] : model.member_loads()) {
        // Skipped before the lookup, so a load of another case on a missing member does not fail
        // this one.
        if (load.load_case_id != load_case) continue;
        const ElementData* e = element_of(load.member_id);
        if (e == nullptr) return std::unexpected(FemError::MemberLoadOnMissingMember{id, load.member_id});
        auto piece = member_load_piece(model, load, *e);
        if (!piece) return std::unexpected(piece.error());
        out.push_back({ElementLoadSource::MemberLoad{id}, std::move(*piece), load.member_id});
    }
    if ((*lc)->include_self_weight) {
        const Vec2 g = (*lc)->gravity;
        for (const ElementData& e : elements) {
            const auto stiffness = stiffness_of(model, e.member());
            if (!stiffness) return std::unexpected(stiffness.error());
            // Gravity times mass per length gives a force per length in global axes. With g.y =
            // -9.81, w = 100, c = 0.8 and s = 0.6, this yields qx = -588.6 and qy = -784.8.
            const double w = stiffness->mass_per_length;
            const double gx = g.x * w, gy = g.y * w;
            if (!std::isfinite(gx) || !std::isfinite(gy))
                return std::unexpected(FemError::NonFiniteSelfWeight{e.member()});
            const double c = e.cos(), s = e.sin();
            const double qx = gx * c + gy * s;
            const double qy = gy * c - gx * s;
            out.push_back({ElementLoadSource::SelfWeight{},
                           LoadPiece::Distributed{0.0, e.length(), qx, qx, qy, qy}, e.member()});
        }
    }
    return out;
}

// Keeps the order of the records within each member and drops their source; a member without loads
// gets no entry.
GroupedElementLoads group_by_member(std::span<const ElementLoad> loads) {
    GroupedElementLoads groups;
    for (const ElementLoad& l : loads) groups[l.member].push_back(l.piece);
    return groups;
}

std::expected<void, FemError> add_equivalent_nodal_loads(std::span<double> f,
                                                         std::span<const ElementData> elements,
                                                         std::span<const ElementLoad> loads,
                                                         const DofMap& map) {
    // Checked before anything is written, so F is still untouched when a record names a member
    // without an element.
    PieceGroups groups(loads);
    if (const auto missing = groups.first_without_element(elements))
        return std::unexpected(FemError::NotFound{EntityRef::of(*missing)});

    const DofLookup lookup(map);
    for (const ElementData& e : elements) {
        const std::span<const LoadPiece> pieces = groups.of(e.member());
        const double l = e.length();

        auto add = [&](const DofRef& dof, double value) -> std::expected<void, FemError> {
            const std::size_t g = lookup.index(dof);
            if (g == DofLookup::none) return std::unexpected(FemError::DofMissing{dof});
            // Accumulates, because elements share nodes and F may already hold nodal loads.
            f[g] += value;
            return {};
        };

        if (const auto* t = e.get_if<ElementData::Truss>()) {
            if (pieces.empty()) continue;
            const MemberLoadIntegral in = member_loads::integrate_loads(pieces, l);
            // Axial force at the start of the bar with both ends held. With no axial load, ea =
            // 1000 and a thermal strain of 0.001, n0 is -1, and the nodal loads push the two ends
            // apart with 1 each.
            const double n0 = in.axial.definite_integral() / l - t->element.ea * in.thermal_strain;
            // The axial entries sum to -total_fx and the transverse ones to -total_fy, so after
            // the sign flip the nodes carry exactly the applied load.
            const Vector6 fe{-n0, -in.moment_end / l, 0.0, n0 - in.total_fx, in.moment_end / l - in.total_fy,
                             0.0};
            const EndLoads nodal = to_global_nodal_loads(fe, e.cos(), e.sin());
            // The moment entries 2 and 5 are left out, as the truss has four translational dofs.
            const double values[4] = {nodal.values[0], nodal.values[1], nodal.values[3], nodal.values[4]};
            for (std::size_t k = 0; k < 4; ++k)
                if (auto r = add(t->dofs[k], values[k]); !r) return r;
        } else if (const auto* fr = e.get_if<ElementData::Frame>()) {
            const FrameElement& el = fr->element;
            // An unloaded frame element is still processed when it has both an axial force and
            // nonzero initial displacements, because its fixed-end forces may then not vanish.
            if (pieces.empty() && !(el.axial_force != 0.0 && el.initial_displacements != Vector6{})) continue;
            const MemberLoadIntegral in = member_loads::integrate_loads(pieces, l);
            const EndLoads nodal = to_global_nodal_loads(el.condensed_fixed_end_forces(in), e.cos(), e.sin());
            for (std::size_t k = 0; k < 6; ++k) {
                // Skipped rather than added as zero: `add` would look the dof up and fail if the
                // map does not hold it.
                if ((k == 2 && el.releases.start.moment) || (k == 5 && el.releases.end.moment)) continue;
                if (auto r = add(fr->dofs[k], nodal.values[k]); !r) return r;
            }
        }
    }
    return {};
}

}  // namespace qv::element_loads
