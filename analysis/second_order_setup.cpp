/*
 * Prepares the refined model for a second-order solve and translates solver errors back to the
 * user's members. A combination becomes one load case of factored copies, a sway angle becomes
 * horizontal loads derived from the vertical ones in the case, and member bows become initial end
 * displacements of the parts. The sway step reads the loads and gravity that the case holds at
 * that moment, so a combined case has to be filled first.
 */
#include "analysis/second_order_setup.hpp"

#include "core/units/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <variant>
#include <vector>

namespace qv::analysis {
namespace {

using Edit = std::expected<void, ModelError>;

// Merges several lambdas into one visitor, so std::visit picks the one for the load kind held; a
// kind without a matching lambda stops the build.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};

// Multiplies magnitudes by f and leaves positions alone: with f = 1.5, a partial load from 1 to 3
// with qy = -10 becomes -15 over the same stretch.
MemberLoadKind scaled(const MemberLoadKind& kind, double f) {
    using namespace member_load;
    return std::visit(Overload{
                          [f](const Uniform& k) -> MemberLoadKind {
                              return Uniform{f * k.qx, f * k.qy};
                          },
                          [f](const PartialUniform& k) -> MemberLoadKind {
                              return PartialUniform{k.start, k.end, f * k.qx, f * k.qy};
                          },
                          [f](const LinearlyVarying& k) -> MemberLoadKind {
                              return LinearlyVarying{k.start,        k.end,        f * k.qx_start,
                                                     f * k.qy_start, f * k.qx_end, f * k.qy_end};
                          },
                          [f](const ConcentratedForce& k) -> MemberLoadKind {
                              return ConcentratedForce{k.position, f * k.fx, f * k.fy};
                          },
                          [f](const Thermal& k) -> MemberLoadKind {
                              return Thermal{f * k.delta_t_uniform, f * k.delta_t_gradient};
                          },
                          [f](const ConcentratedMoment& k) -> MemberLoadKind {
                              return ConcentratedMoment{k.position, f * k.mz};
                          },
                      },
                      kind);
}

// The global vertical component of a vector given in the load's coordinate system; concentrated
// forces are never projected.
double vertical(double qx, double qy, LoadCoordinateSystem system, Vec2 dir, bool projectable) {
    // dir is the member's unit direction. For dir (0.6, 0.8), a local load (5, -10) gives 5·0.8 -
    // 10·0.6 = -2. A projected qy of -10 acts per horizontal length, so per length of member it is
    // -6; the absolute value makes the result independent of which end is the start.
    switch (system) {
        case LoadCoordinateSystem::Local: return qx * dir.y + qy * dir.x;
        case LoadCoordinateSystem::Global: return qy;
        case LoadCoordinateSystem::GlobalProjected: return projectable ? qy * std::abs(dir.x) : qy;
    }
    return qy;
}

// The horizontal sway load of one member load, or nothing for thermal loads and moments.
std::optional<MemberLoadKind> sway_kind(const MemberLoadKind& kind, LoadCoordinateSystem system, Vec2 dir,
                                        double phi) {
    using namespace member_load;
    // A downward load is negative, so -phi turns it into a push towards +x for positive phi: -10
    // with phi = 0.005 gives 0.05. Thermal loads and moments have no vertical force to tilt.
    return std::visit(
        Overload{
            [&](const Uniform& k) -> std::optional<MemberLoadKind> {
                return Uniform{-phi * vertical(k.qx, k.qy, system, dir, true), 0.0};
            },
            [&](const PartialUniform& k) -> std::optional<MemberLoadKind> {
                return PartialUniform{k.start, k.end, -phi * vertical(k.qx, k.qy, system, dir, true), 0.0};
            },
            [&](const LinearlyVarying& k) -> std::optional<MemberLoadKind> {
                return LinearlyVarying{k.start,
                                       k.end,
                                       -phi * vertical(k.qx_start, k.qy_start, system, dir, true),
                                       0.0,
                                       -phi * vertical(k.qx_end, k.qy_end, system, dir, true),
                                       0.0};
            },
            [&](const ConcentratedForce& k) -> std::optional<MemberLoadKind> {
                return ConcentratedForce{k.position, -phi * vertical(k.fx, k.fy, system, dir, false), 0.0};
            },
            [](const Thermal&) -> std::optional<MemberLoadKind> { return std::nullopt; },
            [](const ConcentratedMoment&) -> std::optional<MemberLoadKind> { return std::nullopt; },
        },
        kind);
}

std::expected<Vec2, ModelError> unit_direction(const Model& model, MemberId member) {
    const auto ends = model.member_end_points(member);
    if (!ends) {
        return std::unexpected(ends.error());
    }
    const double dx = ends->end.x - ends->start.x;
    const double dy = ends->end.y - ends->start.y;
    const double length = std::hypot(dx, dy);
    return Vec2{dx / length, dy / length};
}

}  // namespace

// Works in two phases: it first reads the terms and builds factored copies, then edits the model.
// Earlier adds are not undone when a later one is refused, so after an error refined may hold part
// of the case.
std::expected<LoadCaseId, ModelError> combination_load_case(Model& refined, LoadCombinationId combination) {
    const auto found = refined.load_combination_by_id(combination);
    if (!found) {
        return std::unexpected(found.error());
    }
    const LoadCombination combo = **found;

    LoadCase combined;
    combined.id = refined.next_load_case_id();
    combined.name = combo.name + " (combined)";
    combined.active = true;
    combined.include_self_weight = false;
    combined.gravity = Vec2{0.0, 0.0};
    // The sway values of the terms' cases are not read here; sway on the new case is a separate
    // step, add_sway_imperfection.
    combined.sway_imperfection = 0.0;

    // Loads are gathered per term in one pass over each collection; a case may appear in two terms.
    std::map<LoadCaseId, std::vector<const NodalLoad*>> nodal;
    std::map<LoadCaseId, std::vector<const MemberLoad*>> member;
    for (const CombinationFactor& term : combo.factors) {
        const auto lc = refined.load_case_by_id(term.load_case_id);
        if (!lc) {
            return std::unexpected(lc.error());
        }
        const LoadCase& c = **lc;
        if (c.include_self_weight) {
            combined.include_self_weight = true;
            // Gravity adds up over the self-weight terms alone: factors 1.35 and 1.0 on gravity.y
            // = -10 give -23.5.
            combined.gravity.x += term.factor * c.gravity.x;
            combined.gravity.y += term.factor * c.gravity.y;
        }
        for (const auto& [node, d] : c.support_displacements) {
            // Creates the node's entry on first use; later terms that move the same node add to
            // it.
            SupportDisplacement& sum = combined.support_displacements[node];
            sum.ux += term.factor * d.ux;
            sum.uy += term.factor * d.uy;
            sum.rz += term.factor * d.rz;
        }
        // Makes an entry even for a case without loads, so that at() below finds it; a case named
        // by two terms shares one list.
        nodal.try_emplace(term.load_case_id);
        member.try_emplace(term.load_case_id);
    }
    for (const auto& [id, load] : refined.nodal_loads()) {
        if (const auto it = nodal.find(load.load_case_id); it != nodal.end()) {
            it->second.push_back(&load);
        }
    }
    for (const auto& [id, load] : refined.member_loads()) {
        if (const auto it = member.find(load.load_case_id); it != member.end()) {
            it->second.push_back(&load);
        }
    }
    // The gathered pointers lead into refined, so the factored copies are finished before the
    // first add changes its collections.
    std::vector<NodalLoad> new_nodal;
    std::vector<MemberLoad> new_member;
    for (const CombinationFactor& term : combo.factors) {
        const double f = term.factor;
        // A case in two terms is copied twice: with factors 1.0 and 0.5, a load of 10 arrives as
        // 10 and 5, in total 15.
        for (const NodalLoad* load : nodal.at(term.load_case_id)) {
            NodalLoad copy = *load;
            copy.load_case_id = combined.id;
            copy.fx *= f;
            copy.fy *= f;
            copy.mz *= f;
            new_nodal.push_back(copy);
        }
        for (const MemberLoad* load : member.at(term.load_case_id)) {
            MemberLoad copy = *load;
            copy.load_case_id = combined.id;
            copy.kind = scaled(load->kind, f);
            new_member.push_back(std::move(copy));
        }
    }

    if (Edit added = refined.add_load_case(combined); !added) {
        return std::unexpected(added.error());
    }
    for (NodalLoad& load : new_nodal) {
        // Asked for anew in each round, because the add before it has taken the previous id.
        load.id = refined.next_nodal_load_id();
        if (Edit added = refined.add_nodal_load(load); !added) {
            return std::unexpected(added.error());
        }
    }
    for (MemberLoad& load : new_member) {
        load.id = refined.next_member_load_id();
        if (Edit added = refined.add_member_load(std::move(load)); !added) {
            return std::unexpected(added.error());
        }
    }
    return combined.id;
}

std::expected<void, ModelError> add_sway_imperfection(Model& refined, LoadCaseId c, double phi) {
    if (phi == 0.0) {
        return {};
    }
    // Copied out first, because adding sway loads inside the loop would change the collection
    // being walked.
    std::vector<NodalLoad> vertical_nodal;
    for (const auto& [id, load] : refined.nodal_loads()) {
        if (load.load_case_id == c && load.fy != 0.0) {
            vertical_nodal.push_back(load);
        }
    }
    for (const NodalLoad& load : vertical_nodal) {
        NodalLoad sway;
        sway.id = refined.next_nodal_load_id();
        sway.load_case_id = c;
        sway.node_id = load.node_id;
        // A force of -200000 N with phi = 0.005 becomes +1000 N sideways at the same node.
        sway.fx = -phi * load.fy;
        if (Edit added = refined.add_nodal_load(sway); !added) {
            return std::unexpected(added.error());
        }
    }

    std::vector<MemberLoad> member_loads;
    for (const auto& [id, load] : refined.member_loads()) {
        if (load.load_case_id == c) {
            member_loads.push_back(load);
        }
    }
    for (const MemberLoad& load : member_loads) {
        const auto dir = unit_direction(refined, load.member_id);
        if (!dir) {
            return std::unexpected(dir.error());
        }
        // The direction matters for local and projected loads; an empty result means that this
        // load has no sway counterpart.
        auto kind = sway_kind(load.kind, load.coordinate_system, *dir, phi);
        if (!kind) {
            continue;
        }
        MemberLoad sway;
        sway.id = refined.next_member_load_id();
        sway.load_case_id = c;
        sway.member_id = load.member_id;
        // sway_kind has already brought the load to global axes and to the member's own length, so
        // it must not be rotated or projected again.
        sway.coordinate_system = LoadCoordinateSystem::Global;
        sway.kind = std::move(*kind);
        if (Edit added = refined.add_member_load(std::move(sway)); !added) {
            return std::unexpected(added.error());
        }
    }

    const auto found = refined.load_case_by_id(c);
    if (!found) {
        return std::unexpected(found.error());
    }
    LoadCase tilted = **found;
    // Tilts the self-weight in the same way: (0, -10) with phi = 0.005 becomes (0.05, -10). The y
    // component stays, so the vertical load is not reduced.
    tilted.gravity.x = tilted.gravity.x - phi * tilted.gravity.y;
    if (auto replaced = refined.replace_load_case(std::move(tilted)); !replaced) {
        return std::unexpected(replaced.error());
    }
    return {};
}

// The positions below take a member's parts as equally long and listed from its start.
std::expected<ImperfectionMap, ModelError> bow_imperfections(const Model& user,
                                                             const refine::MemberPartMap& parts) {
    ImperfectionMap out;
    for (const auto& [id, member] : user.members()) {
        const double e0 = member.bow_imperfection;
        // Parts of these members get no entry in the map, so a lookup has to allow for a missing
        // part.
        if (e0 == 0.0 || user.is_axial_bar(member)) {
            continue;
        }
        const auto length = user.member_length(id);
        if (!length) {
            return std::unexpected(length.error());
        }
        const auto entry = parts.find(id);
        if (entry == parts.end()) {
            return std::unexpected(ModelError::not_found(EntityRef::of(id)));
        }
        const double L = *length;
        const std::vector<MemberId>& list = entry->second;
        const double np = static_cast<double>(list.size());
        const double k_pi = std::numbers::pi / L;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const double x0 = static_cast<double>(k) * L / np;
            // The last part ends at L itself, not at a rounded multiple of L/np.
            const double x1 = k + 1 == list.size() ? L : static_cast<double>(k + 1) * L / np;
            // The slope is the derivative e0·π/L·cos(πx/L). For L = 6, e0 = 0.02 and two parts,
            // the first runs from v = 0 with slope 0.01047 to v = 0.02 with slope near 0, and the
            // second goes back to about 0 with slope -0.01047. Neighbouring parts thus agree at
            // their shared node.
            out[list[k]] = {0.0,
                            e0 * std::sin(std::numbers::pi * x0 / L),
                            e0 * k_pi * std::cos(std::numbers::pi * x0 / L),
                            0.0,
                            e0 * std::sin(std::numbers::pi * x1 / L),
                            e0 * k_pi * std::cos(std::numbers::pi * x1 / L)};
        }
    }
    return out;
}

// Searches the lists one by one, so the cost grows with the model; second_order_error calls it at
// most once per error.
MemberId user_member(const refine::MemberPartMap& parts, MemberId part) {
    for (const auto& [id, list] : parts) {
        for (const MemberId p : list) {
            if (p == part) {
                return id;
            }
        }
    }
    return part;
}

std::map<NodeId, FemError::InnerNode> inner_nodes(const refine::SubdividedModel& refined) {
    std::map<NodeId, FemError::InnerNode> out;
    for (const auto& [member, list] : refined.parts) {
        if (list.size() < 2) continue;
        const auto first = refined.model.member_by_id(list.front());
        if (!first) continue;
        const auto start = refined.model.node_by_id((*first)->start_node);
        if (!start) continue;
        // Stops before the last part, whose end node is the member's own end: a straight 4 m
        // member in four equal parts gives nodes at 1, 2 and 3 m.
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            const auto part = refined.model.member_by_id(list[i]);
            // A failed lookup skips the node, so a gap here does not replace the error being
            // reported.
            if (!part) continue;
            const auto node = refined.model.node_by_id((*part)->end_node);
            if (!node) continue;
            const double x = std::hypot((*node)->x - (*start)->x, (*node)->y - (*start)->y);
            out.emplace((*part)->end_node, FemError::InnerNode{member, x});
        }
    }
    return out;
}

// Edits its own copy of the error through the get_if pointers and moves it into the result at the
// end; kinds not handled here pass through unchanged.
AnalysisError second_order_error(const AnalysisTarget& target, const refine::SubdividedModel& refined,
                                 FemError error) {
    const refine::MemberPartMap& parts = refined.parts;
    if (auto* element = std::get_if<FemError::Element>(&error.detail)) {
        element->member = user_member(parts, element->member);
    } else if (auto* tangent = std::get_if<FemError::TangentNotPositiveDefinite>(&error.detail)) {
        if (tangent->member) {
            tangent->member = user_member(parts, *tangent->member);
        }
    } else if (auto* singular = std::get_if<FemError::Singular>(&error.detail)) {
        singular->inner_nodes = inner_nodes(refined);
        // Keeps just the inner nodes that the singular dofs refer to, out of all those in the
        // refined model.
        std::erase_if(singular->inner_nodes, [&](const auto& entry) {
            return std::ranges::none_of(singular->dofs,
                                        [&](const DofRef& d) { return d.node == entry.first; });
        });
    }
    return AnalysisError{AnalysisError::Fem{target, std::move(error)}};
}

std::optional<Diagnostic> large_rotation_warning(double rotation, MemberId member) {
    // A rotation of exactly 0.1 gives no warning, while 0.12 does.
    if (!(rotation > kRotationLimit)) {
        return std::nullopt;
    }
    return Diagnostic::make(
        DiagnosticCode::Fem105, EntityRef::of(member),
        "A rotation of " + text::fixed(rotation, 3) + " rad exceeds the " + text::plain(kRotationLimit) +
            " rad limit of second-order theory (moderate rotations); the results are outside "
            "its validity.");
}

}  // namespace qv::analysis
