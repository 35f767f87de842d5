// The passes over the structure itself: members, materials, sections, supports, nodes and
// their connectivity, member profiles and built-up parts; and the driver that runs all passes.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

constexpr double kZeroLength = 1e-9;  // m
constexpr double kMaxSlenderness = 300.0;

void duplicate(std::vector<Diagnostic>& out, const Member& m, MemberId first) {
    const auto key = std::minmax(m.start_node.value, m.end_node.value);
    add(out, DiagnosticCode::Fem104, EntityRef::of(m.id),
        cat("Member ", m.id, " connects the same nodes (", key.first, ", ", key.second, ") as member ", first,
            "."));
}

// Every member after the first (in ascending id) that joins the same unordered pair of end-node
// ids. Members that start and end at the same node take no part. Each member gets at most one
// such finding, so where they go in the production order does not matter.
void check_duplicates(const ModelIndex& index, std::vector<Diagnostic>& out) {
    // Members between two existing nodes, listed at the lower of their two node slots in
    // ascending member slot: head by node slot, next by member slot.
    std::vector<std::uint32_t>& head = index.scratch.node_words_a;
    std::vector<std::uint32_t>& next = index.scratch.member_words;
    std::vector<std::uint32_t>& first = index.scratch.node_words_b;  // by the upper node slot
    head.assign(index.nodes.slots(), kNone);
    next.assign(index.members.slots(), kNone);
    first.assign(index.nodes.slots(), kNone);
    // Members with a missing end node (rare) can only match each other.
    std::map<std::pair<std::uint64_t, std::uint64_t>, MemberId> dangling;
    for (std::uint32_t slot = 0; slot < index.members.slots(); ++slot) {
        const auto [a, b] = index.ends(slot);
        if (a != kNone && b != kNone) continue;
        const Member* m = index.members.at(slot);
        if (!m || m->start_node == m->end_node) continue;
        const auto [it, inserted] =
            dangling.try_emplace(std::minmax(m->start_node.value, m->end_node.value), m->id);
        if (!inserted) duplicate(out, *m, it->second);
    }
    for (std::uint32_t slot = index.members.slots(); slot-- > 0;) {
        const auto [a, b] = index.ends(slot);
        if (a == kNone || b == kNone || a == b) continue;  // also the empty slots
        const std::uint32_t lower = std::min(a, b);
        next[slot] = head[lower];
        head[lower] = slot;
    }
    const auto upper = [&](std::uint32_t slot) {
        return std::max(index.ends(slot).start, index.ends(slot).end);
    };
    for (std::uint32_t node = 0; node < index.nodes.slots(); ++node) {
        if (head[node] == kNone) continue;
        for (std::uint32_t slot = head[node]; slot != kNone; slot = next[slot]) {
            std::uint32_t& seen = first[upper(slot)];
            if (seen == kNone) {
                seen = slot;
            } else {
                duplicate(out, *index.members.at(slot), index.members.at(seen)->id);
            }
        }
        for (std::uint32_t slot = head[node]; slot != kNone; slot = next[slot]) first[upper(slot)] = kNone;
    }
}

// References, same end nodes, length and slenderness of one member.
void check_member_first(const ModelIndex& index, std::uint32_t slot, const Member& m,
                        std::vector<Diagnostic>& out) {
    const MemberId id = m.id;
    const EntityRef self = EntityRef::of(id);
    const auto missing = [&](EntityRef what) {
        add(out, DiagnosticCode::Fem003, self,
            cat("Member ", id, " references ", what, ", which does not exist."));
    };
    const auto [start, end] = index.ends(slot);
    if (start == kNone) missing(EntityRef::of(m.start_node));
    if (end == kNone && m.end_node != m.start_node) missing(EntityRef::of(m.end_node));
    if (!index.materials.contains(m.material_id)) missing(EntityRef::of(m.material_id));
    const std::uint32_t section = index.sections.find(m.section_id);
    if (section == kNone) missing(EntityRef::of(m.section_id));

    if (m.start_node == m.end_node) {
        add(out, DiagnosticCode::Fem006, self,
            cat("Member ", id, " starts and ends at the same node ", m.start_node, "."));
        return;
    }
    if (!index.has_finite_ends(slot)) return;
    const double length = index.end_distance(slot);
    if (!std::isfinite(length)) {
        add(out, DiagnosticCode::Fem005, self,
            cat("Member ", id, " has non-finite length (end-node coordinates are too far apart)."));
    } else if (length <= kZeroLength) {
        add(out, DiagnosticCode::Fem001, self,
            cat("Member ", id, " has length ", length, " m, at or below the zero-length tolerance of ",
                text::exponent(kZeroLength), " m."));
    } else if (section != kNone) {
        const double area = index.section_facts(section).area;
        const double inertia = index.section_facts(section).bending_inertia;
        if (is_positive(area) && is_positive(inertia)) {
            const double slenderness = length / std::sqrt(inertia / area);
            if (slenderness > kMaxSlenderness) {
                add(out, DiagnosticCode::Fem102, self,
                    cat("Member ", id, " has slenderness L/r = ", text::fixed(slenderness, 0), ", above ",
                        kMaxSlenderness, "."));
            }
        }
    }
}

void check_materials(const ModelIndex& index, std::vector<Diagnostic>& out) {
    index.materials.for_each([&](std::uint32_t, const Material& material) {
        for (const std::string& problem : material.validate()) {
            add(out, DiagnosticCode::Fem004, EntityRef::of(material.id),
                cat("Material ", material.id, " has ", problem, "."));
        }
    });
}

void check_sections(const ModelIndex& index, std::vector<Diagnostic>& out) {
    // Members by section slot, each list in ascending member id; built only when a section
    // needs it.
    std::vector<std::vector<const Member*>> users;
    index.sections.for_each([&](std::uint32_t slot, const Section& section) {
        const SectionId id = section.id;
        if (auto problem = section.validate()) {
            add(out, DiagnosticCode::Fem004, EntityRef::of(id), cat("Section ", id, " has ", *problem, "."));
            return;
        }
        if (index.section_facts(slot).bending_inertia > 0.0) return;
        if (users.empty()) {
            users.resize(index.sections.slots());
            index.members.for_each([&](std::uint32_t, const Member& m) {
                const std::uint32_t used = index.sections.find(m.section_id);
                if (used != kNone) users[used].push_back(&m);
            });
        }
        for (const Member* m : users[slot]) {
            if (m->member_type != MemberType::Frame2d || index.is_axial_bar(*m)) continue;
            add(out, DiagnosticCode::Fem004, EntityRef::of(id),
                cat("Section ", id, " has zero inertia but frame member ", m->id,
                    " needs bending stiffness (only a member pinned at both ends can do "
                    "without)."));
        }
    });
}

// The shear area that Timoshenko theory needs, for one member.
void check_shear_area(const ModelIndex& index, const Member& m, std::vector<Diagnostic>& out) {
    if (m.member_type != MemberType::Frame2d || m.theory != BeamTheory::Timoshenko) return;
    const std::uint32_t section = index.sections.find(m.section_id);
    if (section == kNone || index.is_axial_bar(m)) return;
    const std::optional<double> shear_area = index.section_facts(section).shear_area;
    if (!shear_area || !is_positive(*shear_area)) {
        add(out, DiagnosticCode::Fem004, EntityRef::of(m.id),
            cat("Member ", m.id, " uses Timoshenko beam theory, but section ", m.section_id,
                " has no shear area; use a section with geometry or Euler–Bernoulli."));
    }
}

// Ignored options and a member that is a mechanism by itself.
void check_member_options(const ModelIndex& index, const Member& m, std::vector<Diagnostic>& out) {
    const MemberId id = m.id;
    const EntityRef self = EntityRef::of(id);
    const bool truss = m.member_type == MemberType::Truss2d;
    const auto ignored = [&](std::string_view what) {
        add(out, DiagnosticCode::Fem107, self,
            cat("Member ", id, " is a pinned–pinned axial bar; its ", what, " is ignored."));
    };
    if (m.theory == BeamTheory::Timoshenko && (truss || index.is_axial_bar(m))) {
        ignored("Timoshenko beam theory");
    }
    if (truss && m.releases.any()) {
        ignored("end releases setting (a truss member is always pinned at both ends)");
    }
    if (truss) return;
    const EndRelease& s = m.releases.start;
    const EndRelease& e = m.releases.end;
    const char* mechanism = nullptr;
    if (s.axial && e.axial) {
        mechanism = "the axial force is released at both ends";
    } else if (s.shear && e.shear) {
        mechanism = "the shear force is released at both ends";
    } else if (s.moment && e.moment && (s.shear || e.shear)) {
        mechanism = "both moments and one shear force are released";
    }
    if (mechanism) {
        add(out, DiagnosticCode::Fem004, self,
            cat("Member ", id, " is a mechanism by itself: ", mechanism, "."));
    }
}

void check_spring(std::vector<Diagnostic>& out, NodeId node, std::string_view name, double value,
                  bool restrained) {
    const char* ending = nullptr;
    DiagnosticCode code = DiagnosticCode::Fem004;
    if (!std::isfinite(value)) {
        ending = "is not finite";
        code = DiagnosticCode::Fem005;
    } else if (value < 0.0) {
        ending = "is negative";
    } else if (value > 0.0 && restrained) {
        ending = "acts on a rigidly restrained DOF; use either the restraint or the spring";
    }
    if (ending) {
        add(out, code, EntityRef::support(node),
            cat("The spring ", name, " = ", value, " of the support at node ", node, " ", ending, "."));
    }
}

bool restrains_anything(const Support& s) {
    return s.ux || s.uy || s.rz || is_positive(s.kx) || is_positive(s.ky) || is_positive(s.krz);
}

// Connected structures of the members whose both end nodes exist; each one without any
// restrained or sprung degree of freedom is reported once, at its smallest node id, with its node
// count. Union–find over node slots whose root is always the smallest slot of its set, so the
// roots in ascending slot are the structures in the order of their smallest ids.
void check_connectivity(const ModelIndex& index, std::vector<Diagnostic>& out) {
    const std::uint32_t n = index.nodes.slots();
    std::vector<std::uint32_t>& parent = index.scratch.node_words_a;
    std::vector<std::uint32_t>& count = index.scratch.node_words_b;
    parent.resize(n);
    for (std::uint32_t k = 0; k < n; ++k) parent[k] = k;
    count.assign(n, 0);
    std::vector<bool> joined(n, false);  // some member with both nodes existing ends here
    const auto root = [&](std::uint32_t k) {
        while (parent[k] != k) {
            parent[k] = parent[parent[k]];
            k = parent[k];
        }
        return k;
    };
    for (std::uint32_t slot = 0; slot < index.members.slots(); ++slot) {
        const auto [a, b] = index.ends(slot);
        if (a == kNone || b == kNone) continue;  // also the empty slots
        joined[a] = joined[b] = true;
        const std::uint32_t ra = root(a);
        const std::uint32_t rb = root(b);
        if (ra < rb) {
            parent[rb] = ra;
        } else {
            parent[ra] = rb;
        }
    }

    // Supported by node slot, then gathered into the roots (a root precedes its set).
    std::vector<bool> supported(n, false);
    for (const auto& [node, support] : index.model.supports()) {
        const std::uint32_t k = index.nodes.find(node);
        if (k != kNone && restrains_anything(support)) supported[k] = true;
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        if (!joined[k]) continue;
        const std::uint32_t r = root(k);
        ++count[r];
        if (supported[k]) supported[r] = true;
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        if (!joined[k] || parent[k] != k || supported[k]) continue;
        const NodeId id = index.nodes.at(k)->id;
        add(out, DiagnosticCode::Fem007, EntityRef::of(id),
            cat("The structure containing node ", id, " (", count[k],
                " nodes) has no restrained degree of freedom and can move freely."));
    }
}

void check_nodes_and_supports(const ModelIndex& index, std::vector<Diagnostic>& out) {
    const Model& model = index.model;
    index.nodes.for_each([&](std::uint32_t, const Node& node) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) {
            add(out, DiagnosticCode::Fem005, EntityRef::of(node.id),
                cat("Node ", node.id, " has a non-finite coordinate (x = ", node.x, ", y = ", node.y, ")."));
        }
    });
    for (const auto& [node, support] : model.supports()) {
        if (!index.nodes.contains(node)) {
            add(out, DiagnosticCode::Fem003, EntityRef::support(node),
                cat("A support is attached to node ", node, ", which does not exist."));
        }
    }
    for (const auto& [node, s] : model.supports()) {
        if (!std::isfinite(s.angle)) {
            add(out, DiagnosticCode::Fem005, EntityRef::support(node),
                cat("The support at node ", node, " has a non-finite rotation angle (", s.angle, ")."));
        }
        check_spring(out, node, "kx", s.kx, s.ux);
        check_spring(out, node, "ky", s.ky, s.uy);
        check_spring(out, node, "krz", s.krz, s.rz);
    }

    std::vector<bool> used(index.nodes.slots(), false);
    for (std::uint32_t slot = 0; slot < index.members.slots(); ++slot) {
        const auto [a, b] = index.ends(slot);
        if (a != kNone) used[a] = true;
        if (b != kNone) used[b] = true;
    }
    index.nodes.for_each([&](std::uint32_t slot, const Node& node) {
        if (!used[slot]) {
            add(out, DiagnosticCode::Fem101, EntityRef::of(node.id),
                cat("Node ", node.id, " is not connected to any member."));
        }
    });

    if (model.members().empty()) {
        add(out, DiagnosticCode::Fem007, std::nullopt,
            "The model has no members, so there is no structure to analyse.");
        return;
    }
    check_connectivity(index, out);
}

// A member assigned from a member profile: the profile exists and gives the member's section
// and material.
void check_member_profile(const ModelIndex& index, const Member& m, std::vector<Diagnostic>& out) {
    if (!m.profile_id) return;
    const MemberProfile* p = index.member_profiles.get(*m.profile_id);
    if (!p) {
        add(out, DiagnosticCode::Fem003, EntityRef::of(m.id),
            cat("Member ", m.id, " refers to member profile ", *m.profile_id, ", which does not exist."));
        return;
    }
    if (m.section_id != p->section_id || m.material_id != p->material_id) {
        add(out, DiagnosticCode::Fem006, EntityRef::of(m.id),
            cat("Member ", m.id, " uses section ", m.section_id, " and material ", m.material_id,
                ", but its member profile ", p->id, " gives section ", p->section_id, " and material ",
                p->material_id, "."));
    }
}

void check_profiles(const ModelIndex& index, std::vector<Diagnostic>& out) {
    index.member_profiles.for_each([&](std::uint32_t, const MemberProfile& profile) {
        const MemberProfileId id = profile.id;
        if (!index.sections.contains(profile.section_id)) {
            add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                cat("Member profile ", id, " refers to section ", profile.section_id,
                    ", which does not exist."));
        }
        if (!index.materials.contains(profile.material_id)) {
            add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                cat("Member profile ", id, " refers to material ", profile.material_id,
                    ", which does not exist."));
        }
    });
}

void check_part_materials(const ModelIndex& index, std::vector<Diagnostic>& out) {
    index.sections.for_each([&](std::uint32_t, const Section& section) {
        const auto* built_up = std::get_if<shape::BuiltUp>(&section.shape);
        if (!built_up) return;
        for (std::size_t i = 0; i < built_up->parts.size(); ++i) {
            const auto& material = built_up->parts[i].material_id;
            if (material && !index.materials.contains(*material)) {
                add(out, DiagnosticCode::Fem003, EntityRef::of(section.id),
                    cat("Part ", i + 1, " of section ", section.id, " refers to material ", *material,
                        ", which does not exist."));
            }
        }
    });
}

}  // namespace

void check_nodes_and_supports(const Model& model, std::vector<Diagnostic>& out) {
    Scratch scratch;
    check_nodes_and_supports(ModelIndex(model, scratch.tables()), out);
}

void check_profiles_and_parts(const Model& model, std::vector<Diagnostic>& out) {
    Scratch scratch;
    const ModelIndex index(model, scratch.tables());
    check_profiles(index, out);
    index.members.for_each([&](std::uint32_t, const Member& m) { check_member_profile(index, m, out); });
    check_part_materials(index, out);
}

std::vector<Diagnostic> validate_model(const Model& model) {
    Scratch scratch;
    return validate_model(model, scratch);
}

// The passes run in their order: members (first pass), materials, sections, members (shear
// area), members (options), nodes and supports, loads, prescribed displacements, combinations,
// settings, imperfections, profiles and parts; then the sort. The sort keeps production order
// only among findings of equal code and entity, and the findings on a member come from the
// member checks of five of these passes alone, so one walk over the members that runs those
// checks member by member, in pass order, gives the same sorted list as five walks would.
std::vector<Diagnostic> validate_model(const Model& model, Scratch& scratch) {
    const ModelIndex index(model, scratch.tables());
    std::vector<Diagnostic> out;
    index.members.for_each([&](std::uint32_t slot, const Member& m) {
        check_member_first(index, slot, m, out);
        check_shear_area(index, m, out);
        check_member_options(index, m, out);
        detail::check_bow_imperfection(index, slot, m, out);
        check_member_profile(index, m, out);
    });
    check_duplicates(index, out);
    check_materials(index, out);
    check_sections(index, out);
    check_nodes_and_supports(index, out);
    detail::check_loads(index, out);
    detail::check_prescribed_displacements(index, out);
    detail::check_load_combinations(index, out);
    check_analysis_settings(model, out);
    detail::check_sway_imperfections(index, out);
    check_profiles(index, out);
    check_part_materials(index, out);
    diagnostics::sort(out);
    return out;
}

}  // namespace qv::validation
