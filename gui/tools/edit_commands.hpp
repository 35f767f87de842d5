#pragma once
// The edit commands of the tools. Each checks its request and either refuses with a reason or
// applies it through the model's mutation operations (each raising the revision); none touches
// the edit history, which records whatever changed the revision during a frame. Refusals leave
// the model as it was, except that a Point end may have created its node before a later step of
// `add_member_between` refused.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/default_section.hpp"
#include "gui/state/tool_state.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>

namespace qv::gui {

class Messages;

namespace tools {

// Distance within which a requested point reuses an existing node (m).
inline constexpr double kNodeReuseDistance = 1e-9;
// Members shorter than this are refused as zero length (m).
inline constexpr double kMinMemberLength = 1e-6;

// Why a node or member edit was refused.
struct EditRefusal {
    enum class Kind : std::uint8_t {
        PositionNonFinite,
        ZeroLength,
        DuplicateMember,
        ModelRejected,
        Coincident
    };
    Kind kind = Kind::PositionNonFinite;
    MemberId member;   // DuplicateMember: the member that already joins the two nodes
    ModelError error;  // ModelRejected
    NodeId node;       // Coincident: the other node already at the position

    static EditRefusal position_non_finite() { return {Kind::PositionNonFinite, {}, {}, {}}; }
    static EditRefusal zero_length() { return {Kind::ZeroLength, {}, {}, {}}; }
    static EditRefusal duplicate(MemberId m) { return {Kind::DuplicateMember, m, {}, {}}; }
    static EditRefusal rejected(const ModelError& e) { return {Kind::ModelRejected, {}, e, {}}; }
    static EditRefusal coincident(NodeId n) { return {Kind::Coincident, {}, {}, n}; }
    friend bool operator==(const EditRefusal&, const EditRefusal&) = default;
};

// Why a load edit was refused.
struct LoadRefusal {
    enum class Kind : std::uint8_t { ValueNonFinite, AllZero, LoadOutsideMember, ModelRejected };
    Kind kind = Kind::ValueNonFinite;
    ModelError error;  // ModelRejected

    static LoadRefusal value_non_finite() { return {Kind::ValueNonFinite, {}}; }
    static LoadRefusal all_zero() { return {Kind::AllZero, {}}; }
    static LoadRefusal outside_member() { return {Kind::LoadOutsideMember, {}}; }
    static LoadRefusal rejected(const ModelError& e) { return {Kind::ModelRejected, e}; }
    friend bool operator==(const LoadRefusal&, const LoadRefusal&) = default;
};

// What a deletion removed (successes only).
struct DeleteCounts {
    std::uint64_t nodes = 0;
    std::uint64_t members = 0;
    std::uint64_t supports = 0;
    std::uint64_t nodal = 0;   // nodal loads
    std::uint64_t member = 0;  // member loads
    friend bool operator==(const DeleteCounts&, const DeleteCounts&) = default;
};

// Everything a new member takes from the tool options (made by `default_section_and_material`).
using NewMemberTemplate = viewport::canvas::MemberTemplate;

struct FoundNode {
    NodeId id;
    bool created = false;
    friend bool operator==(const FoundNode&, const FoundNode&) = default;
};

// The texts of the refusals: the translated tool texts, or the core's untranslated English text
// of a model error.
std::string edit_refusal_text(const EditRefusal& refusal);
std::string load_refusal_text(const LoadRefusal& refusal);

// The lowest-id node within 1e-9 m of (x, y) (m).
std::optional<NodeId> node_at_point(const Model& model, double x, double y);
// That node, or a new one there (next id, no label, no metadata).
std::expected<FoundNode, EditRefusal> find_or_create_node(Model& model, double x, double y);

// Checks in order: finite start, finite end, finite and more than 1e-6 m apart, no member
// already joining the two end nodes (either direction, lowest id reported).
std::expected<void, EditRefusal> check_new_member(const Model& model, const MemberStart& start,
                                                  const MemberStart& end);
// The check, the end nodes (found or created) and a frame member with the template; the theory
// is Euler–Bernoulli when the new member carries only axial force.
std::expected<MemberId, EditRefusal> add_member_between(Model& model, const MemberStart& start,
                                                        const MemberStart& end,
                                                        const NewMemberTemplate& templ);

// Puts `support` (none: remove) on each listed node in order, skipping missing nodes, removals
// where there is no support and supports equal to the present one; the node's prescribed
// displacements keep only the restrained components. Returns the number of nodes changed.
std::uint64_t apply_support_to_nodes(Model& model, std::span<const NodeId> nodes,
                                     const std::optional<Support>& support);

// Deletes the selected members (with their member loads) and the selected nodes with everything
// on them; never fails, failed removals are skipped and not counted.
DeleteCounts delete_selection(Model& model, const Selection& selection);

// Adds a nodal load with the next id. Checks: finite values, not all zero, the node, the case.
std::expected<NodalLoadId, LoadRefusal> add_nodal_load(Model& model, LoadCaseId load_case, NodeId node,
                                                       double fx, double fy, double mz);
// Finite components first, then not every intensity, force, moment or temperature zero.
std::expected<void, LoadRefusal> check_member_load(const MemberLoadKind& kind);
// The check, the member's length, the case and the fit on the member; then a member load with
// the next id.
std::expected<MemberLoadId, LoadRefusal> add_member_load(Model& model, LoadCaseId load_case, MemberId member,
                                                         LoadCoordinateSystem axes,
                                                         const MemberLoadKind& kind);

// ----- Log texts ------------------------------------------------------------------------------

// `tool-node-added` with the coordinates in the display length unit, three decimals.
std::string node_added_message(NodeId id, double x, double y, LengthUnit unit);
std::string node_exists_message(NodeId id);
std::string node_not_added_message(const EditRefusal& refusal);
std::string member_not_added_message(const EditRefusal& refusal);
std::string load_not_added_message(const LoadRefusal& refusal);
std::string deleted_message(const DeleteCounts& counts);

}  // namespace tools

namespace selection {

// The Delete action of the Delete key, the context menu and the Delete selected button: with at
// least one node or member selected, deletes the selection, prunes the selection and the tool
// options and logs `tool-deleted`; otherwise does nothing. (The per-frame pruning is
// `selection::prune_missing`.)
void delete_selected(Selection& selection, Model& model, ToolState& tools, Messages& messages);

}  // namespace selection
}  // namespace qv::gui
