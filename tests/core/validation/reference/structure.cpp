// Reference validation, structure passes: the plain map walks and per-member lookups the
// validation used before it worked on dense indices. Kept unchanged as the oracle of
// dense_passes_test.cpp.

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/validation/message.hpp"
#include "reference.hpp"

namespace qv::validation::reference {
namespace {

using detail::add;
using detail::cat;
using detail::is_positive;

// The comparison below is inclusive, so a member exactly this long already counts as zero length.
constexpr double kZeroLength = 1e-9;  // m
constexpr double kMaxSlenderness = 300.0;

// Returns null for an unknown id, so a pass can report the missing reference and still go on with
// its other checks. The pointer leads into the model's own map and must not outlive it.
const Node* find_node(const Model& model, NodeId id) {
    const auto it = model.nodes().find(id);
    return it == model.nodes().end() ? nullptr : &it->second;
}

const Section* find_section(const Model& model, SectionId id) {
    const auto it = model.sections().find(id);
    return it == model.sections().end() ? nullptr : &it->second;
}

// Walks the members once, and for each one reports missing references, then identical ends, then
// length and slenderness, then a duplicate of an earlier member. The length checks run only when
// both end nodes were found, and the slenderness check also needs the section, so a missing
// reference does not lead to a null access further down.
void check_members_first(const Model& model, std::vector<Diagnostic>& out) {
    // First member seen between each unordered pair of end-node ids.
    std::map<std::pair<std::uint64_t, std::uint64_t>, MemberId> first_between;
    for (const auto& [id, m] : model.members()) {
        const EntityRef self = EntityRef::of(id);
        const auto missing = [&](EntityRef what) {
            add(out, DiagnosticCode::Fem003, self,
                cat("Member ", id, " references ", what, ", which does not exist."));
        };
        const Node* start = find_node(model, m.start_node);
        const Node* end = find_node(model, m.end_node);
        if (!start) missing(EntityRef::of(m.start_node));
        // When both ends name the same missing node, the first test has already reported it. A
        // member from 3 to 3 without node 3 therefore gets one finding for the node, not two.
        if (!end && m.end_node != m.start_node) missing(EntityRef::of(m.end_node));
        if (!model.materials().contains(m.material_id)) missing(EntityRef::of(m.material_id));
        const Section* section = find_section(model, m.section_id);
        if (!section) missing(EntityRef::of(m.section_id));

        if (m.start_node == m.end_node) {
            add(out, DiagnosticCode::Fem006, self,
                cat("Member ", id, " starts and ends at the same node ", m.start_node, "."));
            // Leaving here keeps a member with identical ends from also being reported as zero
            // length. It is not entered in first_between either, so two members that both run from
            // 3 to 3 are not called duplicates of each other.
            continue;
        }

        // Members with a NaN or infinite end coordinate are passed over here, because
        // check_nodes_and_supports reports the node itself. Without this test each attached member
        // would add a misleading length finding.
        if (start && end && std::isfinite(start->x) && std::isfinite(start->y) && std::isfinite(end->x) &&
            std::isfinite(end->y)) {
            // Finite coordinates can still give an infinite length: with x = 1e308 and x = -1e308
            // the subtraction overflows before hypot sees it. That is the case the next branch
            // catches, and it must come before the comparisons, which would take infinity for a
            // very slender member.
            const double length = std::hypot(end->x - start->x, end->y - start->y);
            if (!std::isfinite(length)) {
                add(out, DiagnosticCode::Fem005, self,
                    cat("Member ", id, " has non-finite length (end-node coordinates are too far apart)."));
            } else if (length <= kZeroLength) {
                add(out, DiagnosticCode::Fem001, self,
                    cat("Member ", id, " has length ", length,
                        " m, at or below the zero-length tolerance of ", text::exponent(kZeroLength), " m."));
            } else if (section) {
                const double area = section->area();
                const double inertia = section->bending_inertia();
                // Both values must be positive before the radius of gyration sqrt(I / A) is
                // formed, otherwise this would divide by zero or take the root of a negative
                // number. Unusable section values are left to check_sections.
                if (is_positive(area) && is_positive(inertia)) {
                    const double slenderness = length / std::sqrt(inertia / area);
                    if (slenderness > kMaxSlenderness) {
                        add(out, DiagnosticCode::Fem102, self,
                            cat("Member ", id, " has slenderness L/r = ", text::fixed(slenderness, 0),
                                ", above ", kMaxSlenderness, "."));
                    }
                }
            }
        }

        // Ordering the two ids makes 1-4 and 4-1 the same key. For two lvalues std::minmax returns
        // references, here into the member itself, so the key is valid only while that member is;
        // passing temporaries instead would leave it dangling.
        const auto key = std::minmax(m.start_node.value, m.end_node.value);
        // try_emplace keeps the entry that is already there, so later duplicates name the first
        // member and not the previous one: members 2, 7 and 9 between the same nodes give two
        // findings, both pointing to 2. The key holds only ids, so this works even when the nodes
        // do not exist.
        const auto [it, inserted] = first_between.try_emplace(key, id);
        if (!inserted) {
            add(out, DiagnosticCode::Fem104, self,
                cat("Member ", id, " connects the same nodes (", key.first, ", ", key.second, ") as member ",
                    it->second, "."));
        }
    }
}

void check_materials(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, material] : model.materials()) {
        // A material can have several problems at once, and each becomes a finding of its own. A
        // section, in the next pass, yields at most one from its validation.
        for (const std::string& problem : material.validate()) {
            add(out, DiagnosticCode::Fem004, EntityRef::of(id), cat("Material ", id, " has ", problem, "."));
        }
    }
}

void check_sections(const Model& model, std::vector<Diagnostic>& out) {
    // Members by section, each list in ascending member id; built only when a section needs it.
    std::unordered_map<SectionId, std::vector<const Member*>> users;
    bool users_built = false;
    for (const auto& [id, section] : model.sections()) {
        if (auto problem = section.validate()) {
            add(out, DiagnosticCode::Fem004, EntityRef::of(id), cat("Section ", id, " has ", *problem, "."));
            // An invalid section is not examined for zero inertia as well, since its numbers mean
            // nothing and its members would only repeat the same cause.
            continue;
        }
        if (section.bending_inertia() > 0.0) continue;
        // The member walk is done at most once, on the first section without inertia, and then
        // shared by later ones. Scanning all members for each such section would cost sections
        // times members.
        if (!users_built) {
            for (const auto& [member_id, m] : model.members()) users[m.section_id].push_back(&m);
            users_built = true;
        }
        const auto it = users.find(id);
        // A section without inertia that no member uses gives no finding.
        if (it == users.end()) continue;
        for (const Member* m : it->second) {
            // Trusses and frame members that act as axial bars carry no bending, so zero inertia
            // is acceptable for them. Every other user of the section gets its own finding, filed
            // under the section and not under the member.
            if (m->member_type != MemberType::Frame2d || model.is_axial_bar(*m)) continue;
            add(out, DiagnosticCode::Fem004, EntityRef::of(id),
                cat("Section ", id, " has zero inertia but frame member ", m->id,
                    " needs bending stiffness (only a member pinned at both ends can do "
                    "without)."));
        }
    }
}

// Looks only at frame members with Timoshenko theory that really bend. For axial bars the theory
// has no effect, and check_member_options warns about that instead.
void check_shear_areas(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, m] : model.members()) {
        if (m.member_type != MemberType::Frame2d || m.theory != BeamTheory::Timoshenko) continue;
        const Section* section = find_section(model, m.section_id);
        // A missing section was already reported by check_members_first; the test also has to come
        // before the section is dereferenced.
        if (!section || model.is_axial_bar(m)) continue;
        const std::optional<double> shear_area = section->shear_area();
        // No shear area at all and one that is not positive are treated alike, as both leave the
        // member without a usable shear stiffness.
        if (!shear_area || !is_positive(*shear_area)) {
            add(out, DiagnosticCode::Fem004, EntityRef::of(id),
                cat("Member ", id, " uses Timoshenko beam theory, but section ", m.section_id,
                    " has no shear area; use a section with geometry or Euler–Bernoulli."));
        }
    }
}

// Warns about settings that an axial bar ignores, then looks for release combinations that leave a
// single frame member unable to hold itself, whatever it is attached to.
void check_member_options(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, m] : model.members()) {
        const EntityRef self = EntityRef::of(id);
        const bool truss = m.member_type == MemberType::Truss2d;
        const auto ignored = [&](std::string_view what) {
            add(out, DiagnosticCode::Fem107, self,
                cat("Member ", id, " is a pinned–pinned axial bar; its ", what, " is ignored."));
        };
        if (m.theory == BeamTheory::Timoshenko && (truss || model.is_axial_bar(m))) {
            ignored("Timoshenko beam theory");
        }
        if (truss && m.releases.any()) {
            ignored("end releases setting (a truss member is always pinned at both ends)");
        }
        // The releases of a truss have no effect, as warned above, so testing them for a mechanism
        // would report an error about a setting that is not used.
        if (truss) continue;
        const EndRelease& s = m.releases.start;
        const EndRelease& e = m.releases.end;
        const char* mechanism = nullptr;
        // The first match wins, so a member gets at most one mechanism finding. With the shear
        // released at both ends and the moments too, only the shear is named.
        if (s.axial && e.axial) {
            mechanism = "the axial force is released at both ends";
        } else if (s.shear && e.shear) {
            // With both moments released, only the two end shears stop the member from turning, so
            // losing one of them lets it rotate. Both moments alone are fine: that is an ordinary
            // pinned bar.
            mechanism = "the shear force is released at both ends";
        } else if (s.moment && e.moment && (s.shear || e.shear)) {
            mechanism = "both moments and one shear force are released";
        }
        if (mechanism) {
            add(out, DiagnosticCode::Fem004, self,
                cat("Member ", id, " is a mechanism by itself: ", mechanism, "."));
        }
    }
}

// Reports at most one problem for one spring, the most basic first; a value of zero means no
// spring and passes.
void check_spring(std::vector<Diagnostic>& out, NodeId node, std::string_view name, double value,
                  bool restrained) {
    const char* ending = nullptr;
    DiagnosticCode code = DiagnosticCode::Fem004;
    // This test has to come first. NaN fails both comparisons below and would pass unnoticed, and
    // positive infinity on a restrained DOF would be described as a mere conflict.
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

// Negative or zero springs do not count as holding anything, so a support with every flag off and
// no positive spring is the same as no support in the connectivity check.
bool restrains_anything(const Support& s) {
    return s.ux || s.uy || s.rz || is_positive(s.kx) || is_positive(s.ky) || is_positive(s.krz);
}

// Connected structures of the members whose both end nodes exist; each one without any
// restrained or sprung degree of freedom is reported once, at its smallest node id.
void check_connectivity(const Model& model, std::vector<Diagnostic>& out) {
    // Nodes are indexed in ascending id, so visiting indices in order visits ids in order.
    std::unordered_map<NodeId, std::size_t> index;
    // index and ids are inverse to each other: index turns a node id into a dense position,
    // ids[position] gives the id back for support lookups and messages.
    index.reserve(model.nodes().size());
    std::vector<NodeId> ids;
    ids.reserve(model.nodes().size());
    for (const auto& [id, node] : model.nodes()) {
        index.emplace(id, ids.size());
        ids.push_back(id);
    }
    const std::size_t n = ids.size();

    // Compressed adjacency lists: degree count, prefix sums, fill.
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    edges.reserve(model.members().size());
    for (const auto& [id, m] : model.members()) {
        const auto a = index.find(m.start_node);
        const auto b = index.find(m.end_node);
        // Members with a missing end add no edge. A member whose ends are the same node adds the
        // edge (v, v), which gives v neighbours and so makes it a structure of one node.
        if (a != index.end() && b != index.end()) edges.emplace_back(a->second, b->second);
    }
    // Counts are stored one slot higher than the node, so that after the prefix sums the
    // neighbours of v lie in offsets[v] up to, not including, offsets[v + 1]. For three nodes and
    // the edges (0,1) and (1,2) the counts are {0,1,2,1} and the sums {0,1,3,4}. The extra slot
    // also keeps offsets[n] valid when there are no nodes.
    std::vector<std::size_t> offsets(n + 1, 0);
    for (const auto& [a, b] : edges) {
        ++offsets[a + 1];
        ++offsets[b + 1];
    }
    for (std::size_t i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
    std::vector<std::size_t> neighbours(offsets[n]);
    // One write cursor per node, starting at its first slot. It has to be a copy, because offsets
    // is needed unchanged by the walk below.
    std::vector<std::size_t> fill(offsets.begin(), offsets.end() - 1);
    // Every edge is entered from both sides, since direction does not matter for connectivity.
    // With the edges (0,1) and (1,2) the result is {1,0,2,1}: node 1 owns slots 1 and 2, which
    // hold 0 and 2.
    for (const auto& [a, b] : edges) {
        neighbours[fill[a]++] = b;
        neighbours[fill[b]++] = a;
    }

    std::vector<bool> marked(n, false);
    std::vector<std::size_t> stack;
    for (std::size_t first = 0; first < n; ++first) {
        // Equal offsets mean no neighbours, so a node without members is left to the
        // unconnected-node warning and is not reported as a loose structure.
        if (marked[first] || offsets[first] == offsets[first + 1]) continue;
        std::size_t count = 0;
        bool supported = false;
        marked[first] = true;
        stack.push_back(first);
        while (!stack.empty()) {
            const std::size_t v = stack.back();
            stack.pop_back();
            ++count;
            // Support lookups stop once one has been found, but the walk must still finish: nodes
            // left unmarked would be taken for a new structure by a later start.
            if (!supported) {
                const auto s = model.supports().find(ids[v]);
                supported = s != model.supports().end() && restrains_anything(s->second);
            }
            for (std::size_t k = offsets[v]; k < offsets[v + 1]; ++k) {
                const std::size_t w = neighbours[k];
                if (!marked[w]) {
                    // Marking on push, not on pop, puts each node on the stack once even if
                    // several neighbours reach it. Otherwise count would be too high in frames
                    // with loops.
                    marked[w] = true;
                    stack.push_back(w);
                }
            }
        }
        if (!supported) {
            add(out, DiagnosticCode::Fem007, EntityRef::of(ids[first]),
                cat("The structure containing node ", ids[first], " (", count,
                    " nodes) has no restrained degree of freedom and can move freely."));
        }
    }
}

}  // namespace

void check_nodes_and_supports(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, node] : model.nodes()) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) {
            add(out, DiagnosticCode::Fem005, EntityRef::of(id),
                cat("Node ", id, " has a non-finite coordinate (x = ", node.x, ", y = ", node.y, ")."));
        }
    }
    for (const auto& [node, support] : model.supports()) {
        if (!model.nodes().contains(node)) {
            add(out, DiagnosticCode::Fem003, EntityRef::support(node),
                cat("A support is attached to node ", node, ", which does not exist."));
        }
    }
    for (const auto& [node, s] : model.supports()) {
        if (!std::isfinite(s.angle)) {
            add(out, DiagnosticCode::Fem005, EntityRef::support(node),
                cat("The support at node ", node, " has a non-finite rotation angle (", s.angle, ")."));
        }
        // Each spring is paired with the restraint flag of its own direction. These checks also
        // run for a support whose node does not exist.
        check_spring(out, node, "kx", s.kx, s.ux);
        check_spring(out, node, "ky", s.ky, s.uy);
        check_spring(out, node, "krz", s.krz, s.rz);
    }

    // May hold ids of nodes that do not exist; that is harmless, because only ids from the model's
    // node map are looked up in it.
    std::unordered_set<NodeId> used;
    used.reserve(2 * model.members().size());
    for (const auto& [id, m] : model.members()) {
        used.insert(m.start_node);
        used.insert(m.end_node);
    }
    for (const auto& [id, node] : model.nodes()) {
        if (!used.contains(id)) {
            add(out, DiagnosticCode::Fem101, EntityRef::of(id),
                cat("Node ", id, " is not connected to any member."));
        }
    }

    if (model.members().empty()) {
        // This finding concerns the whole model, so it carries no entity. The unconnected nodes
        // have already been listed above.
        add(out, DiagnosticCode::Fem007, std::nullopt,
            "The model has no members, so there is no structure to analyse.");
        return;
    }
    check_connectivity(model, out);
}

// Checks the references of every profile, used or not, then each member against its profile, then
// the materials of built-up section parts.
void check_profiles_and_parts(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, profile] : model.member_profiles()) {
        if (!model.sections().contains(profile.section_id)) {
            add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                cat("Member profile ", id, " refers to section ", profile.section_id,
                    ", which does not exist."));
        }
        if (!model.materials().contains(profile.material_id)) {
            add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                cat("Member profile ", id, " refers to material ", profile.material_id,
                    ", which does not exist."));
        }
    }
    for (const auto& [id, m] : model.members()) {
        if (!m.profile_id) continue;
        const auto it = model.member_profiles().find(*m.profile_id);
        if (it == model.member_profiles().end()) {
            add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                cat("Member ", id, " refers to member profile ", *m.profile_id, ", which does not exist."));
            // The iterator is at the end here, so going on would dereference it.
            continue;
        }
        const MemberProfile& p = it->second;
        // A member stores its own section and material besides the profile id, and both must match
        // the profile. One finding covers a mismatch in either or both.
        if (m.section_id != p.section_id || m.material_id != p.material_id) {
            add(out, DiagnosticCode::Fem006, EntityRef::of(id),
                cat("Member ", id, " uses section ", m.section_id, " and material ", m.material_id,
                    ", but its member profile ", p.id, " gives section ", p.section_id, " and material ",
                    p.material_id, "."));
        }
    }
    for (const auto& [id, section] : model.sections()) {
        const auto* built_up = std::get_if<shape::BuiltUp>(&section.shape);
        if (!built_up) continue;
        for (std::size_t i = 0; i < built_up->parts.size(); ++i) {
            const auto& material = built_up->parts[i].material_id;
            // A part without a material of its own has no reference to check. Part numbers in the
            // message count from one.
            if (material && !model.materials().contains(*material)) {
                add(out, DiagnosticCode::Fem003, EntityRef::of(id),
                    cat("Part ", i + 1, " of section ", id, " refers to material ", *material,
                        ", which does not exist."));
            }
        }
    }
}

// All passes run whatever earlier ones reported, so each must cope with missing references and
// invalid values itself. They only append to out; the final order comes from the sort, which has
// to stay last.
std::vector<Diagnostic> validate_model(const Model& model) {
    std::vector<Diagnostic> out;
    check_members_first(model, out);
    check_materials(model, out);
    check_sections(model, out);
    check_shear_areas(model, out);
    check_member_options(model, out);
    check_nodes_and_supports(model, out);
    check_loads(model, out);
    check_prescribed_displacements(model, out);
    check_load_combinations(model, out);
    check_analysis_settings(model, out);
    check_imperfections(model, out);
    check_profiles_and_parts(model, out);
    diagnostics::sort(out);
    return out;
}

}  // namespace qv::validation::reference
