// The passes over loads, load cases, combinations, imperfections and the analysis settings.

#include <cmath>
#include <type_traits>
#include <unordered_set>

#include "core/model/load_placement.hpp"
#include "core/model/section_properties.hpp"
#include "core/validation/message.hpp"
#include "core/validation/passes.hpp"
#include "core/validation/validate.hpp"

namespace qv::validation {
namespace {

using detail::add;
using detail::cat;
using detail::is_positive;
using detail::kNone;
using detail::ModelIndex;

// Taken from the load placement code instead of being repeated as a number, so the tests and texts
// below cannot drift from that constant.
constexpr double kPositionTolerance = member_load::kPositionTolerance;  // m
// A 6 m member may bow by up to about 0.12 m before it is reported.
constexpr double kMaxBowRatio = 0.02;                                   // L/50
// Exclusive bound: a magnitude of exactly 0.5 rad is already reported.
constexpr double kMaxSway = 0.5;                                        // rad
// Inclusive bound: 100 parts are accepted, 101 are reported.
constexpr std::uint32_t kMaxSubdivisions = 100;

// Gives null for an absent key. The pointer refers to the value inside the map, so it is good only
// while that entry stays there.
template <class Map, class Key>
const typename Map::mapped_type* find(const Map& map, Key key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Load cases that some load belongs to, by load case position.
using Loaded = std::vector<bool>;

// The tests do not exclude one another: a load with a missing node, a missing case and a NaN force
// yields two Fem003 findings and one Fem005.
void check_nodal_loads(const ModelIndex& index, Loaded& loaded, std::vector<Diagnostic>& out) {
    for (const auto& [id, load] : index.model.nodal_loads()) {
        const EntityRef self = EntityRef::of(id);
        const std::uint32_t load_case = index.load_cases.find(load.load_case_id);
        // The case counts as loaded even when the load proves faulty below, so a case whose only
        // load is broken is not also reported as having no loads. kNone marks a failed lookup and
        // must not be used as an index.
        if (load_case != kNone) loaded[load_case] = true;
        if (!index.nodes.contains(load.node_id)) {
            add(out, DiagnosticCode::Fem003, self,
                cat("Nodal load ", id, " acts on node ", load.node_id, ", which does not exist."));
        }
        if (load_case == kNone) {
            add(out, DiagnosticCode::Fem003, self,
                cat("Nodal load ", id, " belongs to load case ", load.load_case_id,
                    ", which does not exist."));
        }
        if (!std::isfinite(load.fx) || !std::isfinite(load.fy) || !std::isfinite(load.mz)) {
            add(out, DiagnosticCode::Fem005, self,
                cat("Nodal load ", id, " has a non-finite value (Fx = ", load.fx, " N, Fy = ", load.fy,
                    " N, Mz = ", load.mz, " N·m)."));
        }
    }
}

// Reports a load that does not lie on its member of length `length`; true when it reported.
bool check_placement(const MemberLoad& load, double length, std::vector<Diagnostic>& out) {
    // The placement test decides alone whether anything is reported; the code after it only picks
    // the wording that matches the failure.
    if (member_load::fits_on(load.kind, length)) return false;
    const EntityRef self = EntityRef::of(load.id);
    const auto span_of = [](const MemberLoadKind& kind) -> std::optional<std::pair<double, double>> {
        if (const auto* p = std::get_if<member_load::PartialUniform>(&kind)) {
            return std::pair(p->start, p->end);
        }
        if (const auto* l = std::get_if<member_load::LinearlyVarying>(&kind)) {
            return std::pair(l->start, l->end);
        }
        return std::nullopt;
    };
    // Only the two kinds with a start and an end give a span here; the others fall through to the
    // single-position text.
    if (const auto span = span_of(load.kind)) {
        const auto [s, e] = *span;
        const double tol = kPositionTolerance;
        // Tested before the order of the ends, so a span of 7 m to 3 m on a 5 m member is reported
        // as outside, not as reversed. A span of 3 m to 7 m lands here as well, because 7 exceeds
        // 5 plus the tolerance.
        if (s < -tol || e > length + tol || e < -tol || s > length + tol) {
            add(out, DiagnosticCode::Fem010, self,
                cat("Member load ", load.id, " covers ", s, " m to ", e, " m, outside member ",
                    load.member_id, " (length ", length, " m)."));
        } else if (s >= e) {
            // Both ends are on the member but reversed or equal, such as 4 m to 2 m.
            add(out, DiagnosticCode::Fem010, self,
                cat("Member load ", load.id, " covers ", s, " m to ", e,
                    " m: the end must lie beyond the start."));
        } else {
            // What remains is in order and on the member but too short, such as 2 m to
            // 2.0000000005 m.
            add(out, DiagnosticCode::Fem010, self,
                cat("Member load ", load.id, " covers ", s, " m to ", e, " m: the loaded length on member ",
                    load.member_id, " is too short (must exceed ", tol, " m)."));
        }
        return true;
    }
    double position = 0.0;
    if (const auto* f = std::get_if<member_load::ConcentratedForce>(&load.kind)) {
        position = f->position;
    } else if (const auto* m = std::get_if<member_load::ConcentratedMoment>(&load.kind)) {
        position = m->position;
    }
    add(out, DiagnosticCode::Fem010, self,
        cat("Member load ", load.id, " acts at ", position, " m, outside member ", load.member_id,
            " (length ", length, " m)."));
    return true;
}

// The first reason why a thermal load cannot act on its (existing) member, or nothing.
std::optional<std::string> thermal_problem(const ModelIndex& index, const MemberLoad& load,
                                           const member_load::Thermal& thermal, const Member& member) {
    const Model& model = index.model;
    // Either lookup may give null when the member names a missing object, so each use below tests
    // for it. A non-null built_up implies a non-null section.
    const Material* material = index.materials.get(member.material_id);
    const Section* section = index.sections.get(member.section_id);
    const auto* built_up = section ? std::get_if<shape::BuiltUp>(&section->shape) : nullptr;

    // A built-up section whose parts all name their own materials never uses the member's.
    bool member_material_unused = false;
    // An empty part list leaves the flag false, so the member's own material is still tested.
    if (built_up && !built_up->parts.empty()) {
        member_material_unused = true;
        for (const SectionPart& part : built_up->parts) {
            // One part without its own material is enough to make the member's material count
            // again.
            if (!part.material_id) member_material_unused = false;
        }
    }
    if (!member_material_unused && material && material->thermal_expansion == 0.0) {
        return cat("Thermal load ", load.id, ": material ", member.material_id, " of member ", member.id,
                   " has no thermal expansion coefficient α.");
    }
    // Parts that name no material are skipped, as the member's material was tested above. A part
    // whose named material is not found is passed over too. The text counts parts from 1.
    if (built_up) {
        for (std::size_t i = 0; i < built_up->parts.size(); ++i) {
            const auto& part_material = built_up->parts[i].material_id;
            if (!part_material) continue;
            const Material* m = index.materials.get(*part_material);
            if (m && m->thermal_expansion == 0.0) {
                return cat("Thermal load ", load.id, ": material ", *part_material, " of part ", i + 1,
                           " of section ", section->id, " (member ", member.id,
                           ") has no thermal expansion coefficient α.");
            }
        }
    }
    // A gradient needs bending stiffness and a section depth; a purely uniform change skips both
    // tests. They follow the expansion tests, so a truss whose material has zero α gets only the α
    // message.
    if (thermal.delta_t_gradient != 0.0) {
        if (member.member_type == MemberType::Truss2d || index.is_axial_bar(member)) {
            return cat("Thermal load ", load.id, ": a temperature gradient cannot act on axial bar ",
                       member.id, ", which has no bending stiffness.");
        }
        if (section && std::holds_alternative<shape::Generic>(section->shape)) {
            return cat("Thermal load ", load.id, ": a temperature gradient needs the depth of section ",
                       section->id, ", which a generic section does not have.");
        }
    }
    // From here on only overflow of the imposed strain or curvature is looked for, which needs
    // both objects and a usable axial stiffness. Without them the function ends with no finding.
    if (!material || !section) return std::nullopt;
    const auto stiffness = section->effective_stiffness(*material, model);
    if (!stiffness || !is_positive(stiffness->axial_stiffness)) return std::nullopt;

    const double du = thermal.delta_t_uniform;
    const double dg = thermal.delta_t_gradient;
    double strain = 0.0;
    // Stays empty when a gradient is present but the depth is unknown; the curvature test below is
    // then skipped.
    std::optional<double> curvature;
    if (const auto* h = std::get_if<section_thermal::Homogeneous>(&stiffness->thermal)) {
        // Ends the overflow test before multiplying, since zero times an infinite value would give
        // NaN and look like an overflow.
        if (h->thermal_expansion == 0.0) return std::nullopt;
        strain = h->thermal_expansion * du;
        if (dg == 0.0) {
            curvature = 0.0;
        } else if (h->depth) {
            // The sign is opposite to that of the gradient: α = 1.2e-5, ΔT_g = 20 and h = 0.3 m
            // give -8e-4 per metre.
            curvature = -h->thermal_expansion * dg / *h->depth;
        }
    } else {
        const auto& c = std::get<section_thermal::Composite>(stiffness->thermal);
        if (c.has_zero_expansion) return std::nullopt;
        // In a composite section a uniform change can also bend the member and a gradient can also
        // stretch it, so both results combine both temperature terms.
        strain = c.axial_strain_per_uniform * du + c.axial_strain_per_gradient * dg;
        curvature = c.curvature_per_uniform * du + c.curvature_per_gradient * dg;
    }
    // The temperatures were found finite before this call, but their product with a large
    // coefficient can still exceed the range of double.
    if (!std::isfinite(strain)) {
        return cat("Thermal load ", load.id, ": imposed axial strain α·ΔT on member ", member.id,
                   " overflows.");
    }
    // A non-finite curvature matters only where there is bending stiffness for it to act on;
    // otherwise it is not reported.
    if (curvature && !std::isfinite(*curvature) && is_positive(stiffness->bending_stiffness)) {
        return cat("Thermal load ", load.id, ": imposed thermal curvature α·ΔT_g/h on member ", member.id,
                   " overflows.");
    }
    return std::nullopt;
}

// Used for plain numbers. A call with a load variant picks the non-template overload below,
// because an equally good non-template match wins.
template <class... Values>
bool all_finite(Values... values) {
    return (std::isfinite(values) && ...);
}

// Whether every number of the load is finite: the fields `member_load::components` names, read
// without building its list.
bool all_finite(const MemberLoadKind& kind) {
    return std::visit(
        [](const auto& l) {
            using L = std::decay_t<decltype(l)>;
            namespace ml = member_load;
            if constexpr (std::is_same_v<L, ml::Uniform>) {
                // The size checks here and in the branches below tie each list to its struct: an
                // added double stops the build until this function is brought up to date, instead
                // of going unchecked.
                static_assert(sizeof(L) == 2 * sizeof(double));
                return all_finite(l.qx, l.qy);
            } else if constexpr (std::is_same_v<L, ml::PartialUniform>) {
                static_assert(sizeof(L) == 4 * sizeof(double));
                return all_finite(l.start, l.end, l.qx, l.qy);
            } else if constexpr (std::is_same_v<L, ml::LinearlyVarying>) {
                static_assert(sizeof(L) == 6 * sizeof(double));
                return all_finite(l.start, l.end, l.qx_start, l.qy_start, l.qx_end, l.qy_end);
            } else if constexpr (std::is_same_v<L, ml::ConcentratedForce>) {
                static_assert(sizeof(L) == 3 * sizeof(double));
                return all_finite(l.position, l.fx, l.fy);
            } else if constexpr (std::is_same_v<L, ml::Thermal>) {
                static_assert(sizeof(L) == 2 * sizeof(double));
                return all_finite(l.delta_t_uniform, l.delta_t_gradient);
            } else {
                static_assert(std::is_same_v<L, ml::ConcentratedMoment>);
                static_assert(sizeof(L) == 2 * sizeof(double));
                return all_finite(l.position, l.mz);
            }
        },
        kind);
}

// Runs the tests from references to values to placement to thermal effects. Each later stage
// relies on the earlier ones, so the loop moves on to the next load as soon as a stage cannot
// continue.
void check_member_loads(const ModelIndex& index, Loaded& loaded, std::vector<Diagnostic>& out) {
    for (const auto& [id, load] : index.model.member_loads()) {
        const EntityRef self = EntityRef::of(id);
        const std::uint32_t member = index.members.find(load.member_id);
        const std::uint32_t load_case = index.load_cases.find(load.load_case_id);
        if (load_case != kNone) loaded[load_case] = true;
        if (member == kNone) {
            add(out, DiagnosticCode::Fem003, self,
                cat("Member load ", id, " acts on member ", load.member_id, ", which does not exist."));
        }
        if (load_case == kNone) {
            add(out, DiagnosticCode::Fem003, self,
                cat("Member load ", id, " belongs to load case ", load.load_case_id,
                    ", which does not exist."));
        }

        // The cheap test runs for every load; the named list is built only when there is something
        // to report. With qx NaN and qy finite, the text names qx alone.
        if (!all_finite(load.kind)) {
            std::string non_finite;
            for (const auto& [name, value] : member_load::components(load.kind)) {
                if (std::isfinite(value)) continue;
                if (!non_finite.empty()) non_finite += ", ";
                non_finite += cat(name, " = ", value);
            }
            add(out, DiagnosticCode::Fem005, self,
                cat("Member load ", id, " has a non-finite value (", non_finite, ")."));
            // Placement and thermal tests compare and multiply these numbers, so they must not see
            // NaN or infinity.
            continue;
        }
        // A missing load case does not stop the tests below, but a missing member does, since they
        // need its length and properties.
        if (member == kNone) continue;

        const double length = index.length(member);  // NaN without a finite length
        // Without a finite length there is nothing to place the load on, so placement is skipped
        // but the thermal test still runs. A placement finding ends the work on this load.
        if (std::isfinite(length) && check_placement(load, length, out)) continue;

        if (const auto* thermal = std::get_if<member_load::Thermal>(&load.kind)) {
            if (auto problem = thermal_problem(index, load, *thermal, *index.members.at(member))) {
                add(out, DiagnosticCode::Fem010, self, std::move(*problem));
            }
        }
    }
}

// Reads the flags set by the two load passes, so it must run after both.
void check_load_cases(const ModelIndex& index, const Loaded& loaded, std::vector<Diagnostic>& out) {
    index.load_cases.for_each([&](std::uint32_t slot, const LoadCase& c) {
        const LoadCaseId id = c.id;
        const EntityRef self = EntityRef::of(id);
        // Gravity is ignored unless self-weight is switched on, so a NaN left in an unused field
        // does no harm.
        if (c.include_self_weight && (!std::isfinite(c.gravity.x) || !std::isfinite(c.gravity.y))) {
            add(out, DiagnosticCode::Fem005, self,
                cat("Load case ", id, " (", c.name, ") includes self-weight with a non-finite gravity (gx = ",
                    c.gravity.x, " m/s², gy = ", c.gravity.y, " m/s²)."));
        }
        // Inactivity comes first, so a case that is both inactive and empty gets one Fem103, not
        // two. An active case counts as empty only without self-weight, support displacements and
        // loads.
        if (!c.active) {
            add(out, DiagnosticCode::Fem103, self, cat("Load case ", id, " (", c.name, ") is inactive."));
        } else if (!c.include_self_weight && c.support_displacements.empty() && !loaded[slot]) {
            add(out, DiagnosticCode::Fem103, self, cat("Load case ", id, " (", c.name, ") has no loads."));
        }
    });
}

// Which degrees of freedom the members provide at a node.
struct NodeDofs {
    bool translation = false;  // some member starts or ends here
    bool rotation = false;     // some frame member is attached here with its moment held
};

// By node slot.
std::vector<NodeDofs> provided_dofs(const ModelIndex& index) {
    // Each node slot starts with nothing provided and gains from every member end that meets it.
    // Ends at missing nodes are skipped.
    std::vector<NodeDofs> dofs(index.nodes.slots());
    index.members.for_each([&](std::uint32_t, const Member& m) {
        const bool frame = m.member_type == MemberType::Frame2d;
        if (const std::uint32_t k = index.nodes.find(m.start_node); k != kNone) {
            dofs[k].translation = true;
            // One held frame end is enough to provide rotation, so the flag is combined with its
            // earlier value and a later truss or released end cannot clear it.
            dofs[k].rotation = dofs[k].rotation || (frame && !m.releases.start.moment);
        }
        if (const std::uint32_t k = index.nodes.find(m.end_node); k != kNone) {
            dofs[k].translation = true;
            dofs[k].rotation = dofs[k].rotation || (frame && !m.releases.end.moment);
        }
    });
    return dofs;
}

}  // namespace

namespace detail {

void check_loads(const ModelIndex& index, std::vector<Diagnostic>& out) {
    // One flag per load case slot, shared by the three passes. The size must cover every slot that
    // a lookup can return.
    Loaded loaded(index.load_cases.slots(), false);
    check_nodal_loads(index, loaded, out);
    check_member_loads(index, loaded, out);
    check_load_cases(index, loaded, out);
}

// A prescribed value is accepted only if a support holds that direction and a member supplies it.
// The node must exist and all three values be finite before either question is asked.
void check_prescribed_displacements(const ModelIndex& index, std::vector<Diagnostic>& out) {
    const Model& model = index.model;
    std::optional<std::vector<NodeDofs>> dofs;  // built on first need
    index.load_cases.for_each([&](std::uint32_t, const LoadCase& c) {
        const LoadCaseId case_id = c.id;
        const EntityRef self = EntityRef::of(case_id);
        for (const auto& [node, d] : c.support_displacements) {
            const std::uint32_t at_node = index.nodes.find(node);
            if (at_node == kNone) {
                add(out, DiagnosticCode::Fem003, self,
                    cat("Load case ", case_id, " prescribes a displacement of node ", node,
                        ", which does not exist."));
                // The slot is needed to look up the degrees of freedom, so nothing more can be
                // tested for this node.
                continue;
            }
            if (!std::isfinite(d.ux) || !std::isfinite(d.uy) || !std::isfinite(d.rz)) {
                const double values[] = {d.ux, d.uy, d.rz};
                add(out, DiagnosticCode::Fem005, self,
                    cat("Load case ", case_id, " prescribes a non-finite displacement of node ", node, " (",
                        text::debug_list(values), ")."));
                continue;
            }
            const Support* support = find(model.supports(), node);
            // The table covers the whole model and does not depend on the load case, so it is
            // built once and reused. Models without prescribed displacements skip the cost.
            if (!dofs) dofs = provided_dofs(index);
            const NodeDofs& at = (*dofs)[at_node];
            // No support at the node means that no direction is restrained. Both translations
            // share one flag, as a connected member of either type supplies both.
            const struct {
                const char* name;
                double value;
                bool restrained;
                bool provided;
            } components[] = {
                {"Δx", d.ux, support && support->ux, at.translation},
                {"Δy", d.uy, support && support->uy, at.translation},
                {"Δθ", d.rz, support && support->rz, at.rotation},
            };
            for (const auto& k : components) {
                // Zero means nothing is prescribed in this direction, so it needs no support.
                if (k.value == 0.0) continue;
                // Restraint is asked first, so each component gives at most one finding. With Δθ =
                // 0.01 on a support that holds rotation where only truss members meet, this test
                // passes and the next one reports it.
                if (!k.restrained) {
                    add(out, DiagnosticCode::Fem010, self,
                        cat("Load case ", case_id, " prescribes ", k.name, " = ", k.value, " at node ", node,
                            ", but that degree of freedom is not rigidly restrained there."));
                } else if (!k.provided) {
                    add(out, DiagnosticCode::Fem010, self,
                        cat("Load case ", case_id, " prescribes ", k.name, " = ", k.value, " at node ", node,
                            ", but no connected member provides that degree of freedom there."));
                }
            }
        }
    });
}

void check_load_combinations(const ModelIndex& index, std::vector<Diagnostic>& out) {
    std::unordered_set<LoadCaseId> seen;
    for (const auto& [id, combination] : index.model.load_combinations()) {
        const EntityRef self = EntityRef::of(id);
        // Builds the text only when called, so faultless combinations cost no string work.
        const auto label = [&] { return cat("Load combination ", id, " (", combination.name, ")"); };
        if (combination.factors.empty()) {
            add(out, DiagnosticCode::Fem103, self, cat(label(), " has no load cases."));
            continue;
        }
        // The set is reused to save allocations but must be emptied for each combination, because
        // different combinations may share a load case.
        seen.clear();
        for (const CombinationFactor& term : combination.factors) {
            if (!index.load_cases.contains(term.load_case_id)) {
                add(out, DiagnosticCode::Fem003, self,
                    cat(label(), " uses load case ", term.load_case_id, ", which does not exist."));
            }
            if (!std::isfinite(term.factor)) {
                add(out, DiagnosticCode::Fem005, self,
                    cat(label(), " has a non-finite factor ", term.factor, " for load case ",
                        term.load_case_id, "."));
            }
            // insert reports false for a case already in the set: for cases 1, 2, 1 the third term
            // is reported. Missing cases are entered too, so a repeated unknown case brings both
            // findings.
            if (!seen.insert(term.load_case_id).second) {
                add(out, DiagnosticCode::Fem006, self,
                    cat(label(), " lists load case ", term.load_case_id, " more than once."));
            }
        }
    }
}

// The slot must belong to the given member, as the length is looked up by slot while the texts use
// the member's id and values. At most one finding results.
void check_bow_imperfection(const ModelIndex& index, std::uint32_t slot, const Member& m,
                            std::vector<Diagnostic>& out) {
    const MemberId id = m.id;
    const EntityRef self = EntityRef::of(id);
    const double e = m.bow_imperfection;
    if (!std::isfinite(e)) {
        add(out, DiagnosticCode::Fem005, self,
            cat("Member ", id, " has a non-finite bow imperfection (", e, ")."));
    } else if (e == 0.0) {
        // No bow is the normal state, so it ends here before an axial bar could be warned about
        // it.
        return;
    } else if (index.is_axial_bar(m)) {
        add(out, DiagnosticCode::Fem106, self,
            cat("Member ", id, " is an axial bar; its bow imperfection of ", e, " m is ignored."));
    } else if (const double length = index.length(slot);
               length > 0.0 && std::abs(e) / length > kMaxBowRatio) {
        // Reached only when the length is above zero, which also rules out NaN and avoids dividing
        // by zero. The sign of the bow does not matter: 0.15 m or -0.15 m on 6 m gives 0.025,
        // above 0.02.
        add(out, DiagnosticCode::Fem106, self,
            cat("Member ", id, " has a bow imperfection of ", e, " m, more than L/50 of its ", length,
                " m."));
    }
}

void check_sway_imperfections(const ModelIndex& index, std::vector<Diagnostic>& out) {
    // Shared by load cases and combinations; the reference supplies the name in the text.
    // Finiteness is tested first, so an infinite value gets Fem005 and not the size message.
    const auto sway = [&](EntityRef self, double phi) {
        if (!std::isfinite(phi)) {
            add(out, DiagnosticCode::Fem005, self,
                cat(self, " has a non-finite sway imperfection (", phi, ")."));
        } else if (std::abs(phi) >= kMaxSway) {
            add(out, DiagnosticCode::Fem004, self,
                cat(self, " has a sway imperfection of ", phi, " rad; it must be smaller than ", kMaxSway,
                    " rad in magnitude."));
        }
    };
    index.load_cases.for_each(
        [&](std::uint32_t, const LoadCase& c) { sway(EntityRef::of(c.id), c.sway_imperfection); });
    for (const auto& [id, c] : index.model.load_combinations()) {
        sway(EntityRef::of(id), c.sway_imperfection);
    }
}

}  // namespace detail

void check_loads(const Model& model, std::vector<Diagnostic>& out) {
    // Declared before the index that uses its tables, so it is destroyed after it. The other
    // wrappers below keep the same order.
    Scratch scratch;
    detail::check_loads(ModelIndex(model, scratch.tables()), out);
}

void check_prescribed_displacements(const Model& model, std::vector<Diagnostic>& out) {
    Scratch scratch;
    detail::check_prescribed_displacements(ModelIndex(model, scratch.tables()), out);
}

void check_load_combinations(const Model& model, std::vector<Diagnostic>& out) {
    Scratch scratch;
    detail::check_load_combinations(ModelIndex(model, scratch.tables()), out);
}

// These findings carry no entity, because the settings belong to the model as a whole. Every
// setting is tested, whatever the others gave.
void check_analysis_settings(const Model& model, std::vector<Diagnostic>& out) {
    const AnalysisSettings& s = model.analysis();
    const auto tolerance = [&](std::string_view name, double value) {
        if (!std::isfinite(value)) {
            // Tested apart from the range so that NaN and infinity get their own code and text.
            add(out, DiagnosticCode::Fem005, std::nullopt,
                cat("The second-order ", name, " is ", value, "; it must be a finite number."));
        } else if (!(value > 0.0 && value < 1.0)) {
            // Both ends are excluded: 0 and 1 are reported, 1e-6 passes.
            add(out, DiagnosticCode::Fem004, std::nullopt,
                cat("The second-order ", name, " is ", value, "; it must lie between 0 and 1 (exclusive)."));
        }
    };
    tolerance("displacement tolerance", s.displacement_tolerance);
    tolerance("residual tolerance", s.residual_tolerance);
    if (s.max_iterations == 0) {
        add(out, DiagnosticCode::Fem004, std::nullopt,
            "The second-order iteration limit is 0; at least 1 iteration is needed.");
    }
    if (s.member_subdivisions < 1 || s.member_subdivisions > kMaxSubdivisions) {
        add(out, DiagnosticCode::Fem004, std::nullopt,
            cat("Second-order analysis is set to divide every member into ", s.member_subdivisions,
                " parts; use 1 to ", kMaxSubdivisions, "."));
    }
}

void check_imperfections(const Model& model, std::vector<Diagnostic>& out) {
    Scratch scratch;
    // One index serves both halves: the bow test for each member, then the sway test for load
    // cases and combinations.
    const ModelIndex index(model, scratch.tables());
    index.members.for_each(
        [&](std::uint32_t slot, const Member& m) { detail::check_bow_imperfection(index, slot, m, out); });
    detail::check_sway_imperfections(index, out);
}

}  // namespace qv::validation
