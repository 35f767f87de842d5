/*
 * Turns one frame's canvas response into edits of the model, the selection and the active tool.
 * handle_canvas_click first offers the frame to the load drag, then handles the right click, the
 * primary click according to the tool, and the end of a selection box. The support and load
 * functions take spans of ids, so a click passes a single one through the same path that serves
 * several. Outcomes and refusals reach the user through Messages, and a load is checked before a
 * load case is looked up or created for it.
 */
#include "gui/tools/canvas_click.hpp"

#include "core/model/load_placement.hpp"
#include "gui/canvas/default_section.hpp"
#include "gui/canvas/hit_test.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/load_cases.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/edit_commands.hpp"
#include "gui/tools/load_drag.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::gui::tools {
namespace {

namespace canvas = viewport::canvas;
namespace ml = member_load;

// Allowed difference when a template's ends are compared with 0 and the reference length, since
// computed lengths rarely match exactly.
constexpr double kTemplateMatch = 1e-9;  // m

std::optional<SelectionItem> hovered_item(const canvas::Hover& hover) {
    switch (hover.kind) {
        case canvas::HoverKind::Node: return SelectionItem::node(NodeId{hover.id});
        case canvas::HoverKind::Member: return SelectionItem::member(MemberId{hover.id});
        case canvas::HoverKind::Nothing: break;
    }
    return std::nullopt;
}

// The node a support or nodal-load click aims at: the snapped node, else the hovered one.
std::optional<NodeId> target_node(const canvas::CanvasResponse& response) {
    if (response.snap && response.snap->kind == SnapResult::Kind::Node) return response.snap->node;
    if (response.hover.kind == canvas::HoverKind::Node) return NodeId{response.hover.id};
    return std::nullopt;
}

// A node under the pointer starts a member there, whichever tool other than Select is active.
// Elsewhere only the member tool reacts, in two stages: the first right click drops the chosen
// start, and the next one, with no start left, returns to Select.
void right_click(ToolState& tools, const canvas::CanvasResponse& response) {
    if (tools.tool.kind == ToolKind::Select) return;
    if (response.context_node) {
        tools.tool = Tool::member_from(*response.context_node);
    } else if (tools.tool.kind == ToolKind::Member) {
        if (tools.tool.start)
            tools.tool.start.reset();
        else
            tools.tool = Tool::of(ToolKind::Select);
    }
}

void select_click(const canvas::CanvasResponse& response, const Model& model, Selection& selection) {
    const std::optional<SelectionItem> hovered = hovered_item(response.hover);
    // With Shift held only nodes and members are toggled. The return keeps load hits from
    // replacing a selection that is being built up, and a Shift click on empty canvas changes
    // nothing.
    if (response.shift_held) {
        if (hovered) selection.toggle(*hovered);
        return;
    }
    // A load under the pointer takes precedence over the node or member hovered with it. A nodal
    // load selects the node that carries it, while a member load gets the focus together with its
    // member. If the id no longer resolves, the selection stays as it was.
    if (response.load_hover) {
        const canvas::LoadHit hit = *response.load_hover;
        if (hit.kind == canvas::LoadHitKind::Nodal) {
            if (const auto load = model.nodal_load_by_id(NodalLoadId{hit.id}))
                selection.select_only(SelectionItem::node((*load)->node_id));
        } else if (const auto load = model.member_load_by_id(MemberLoadId{hit.id})) {
            selection.focus_member_load((*load)->member_id, (*load)->id);
        }
        return;
    }
    selection.select_only(hovered);
}

void node_click(const SnapResult& snap, Model& model, const DisplayUnits& units, Messages& messages) {
    // A click on a spot that already has a node is not an error: the existing node is reported,
    // and the created flag tells the two cases apart.
    const auto found = find_or_create_node(model, snap.point.x, snap.point.y);
    if (!found)
        messages.warning(node_not_added_message(found.error()));
    else if (found->created)
        messages.info(node_added_message(found->id, snap.point.x, snap.point.y, units.length));
    else
        messages.info(node_exists_message(found->id));
}

void member_click(ToolState& tools, const SnapResult& snap, Model& model, Messages& messages) {
    // A snapped node is kept by id and any other click as a point, so a new member joins an
    // existing node instead of relying on equal coordinates.
    const MemberStart clicked =
        snap.kind == SnapResult::Kind::Node ? MemberStart{snap.node} : MemberStart{snap.point};
    if (!tools.tool.start) {
        tools.tool.start = clicked;
        return;
    }
    // The ends are checked before a section and material are asked for, so a refused click goes no
    // further. The start is kept on refusal, and the user can simply click another end.
    if (auto checked = check_new_member(model, *tools.tool.start, clicked); !checked) {
        messages.warning(member_not_added_message(checked.error()));
        return;
    }
    const NewMemberTemplate templ = canvas::default_section_and_material(tools, model, messages);
    const auto added = add_member_between(model, *tools.tool.start, clicked, templ);
    if (!added) {
        messages.warning(member_not_added_message(added.error()));
        return;
    }
    // The message reads the end nodes from the stored member because a click may have given only a
    // point, which has no node id of its own.
    const Member& member = model.members().at(*added);
    messages.info(i18n::tr_args("tool-member-added", {{"id", to_string(member.id)},
                                                      {"start", to_string(member.start_node)},
                                                      {"end", to_string(member.end_node)}}));
    // The end node becomes the next start, so a chain of members needs one click for each further
    // member.
    tools.tool = Tool::member_from(member.end_node);
}

void member_load_click(ToolState& tools, const canvas::CanvasResponse& response, Model& model,
                       Messages& messages) {
    if (response.hover.kind != canvas::HoverKind::Member) {
        messages.warning(i18n::tr("tool-member-load-click-member"));
        return;
    }
    const MemberId member{response.hover.id};
    const MemberId targets[] = {member};
    if (response.pointer_pos) {
        // The snap distance is fixed in pixels and converted to metres, so it feels the same at
        // every zoom: at 100 px per m each pixel counts as 0.01 m. It is zero without a grid step
        // or while Alt is held, and the zoom test guards the division.
        const double tolerance = response.snap_grid_step && !response.alt_held && response.zoom > 0.0
                                     ? kStationSnapPixels / response.zoom
                                     : 0.0;
        const WorldPoint p = response.transform().to_world(*response.pointer_pos);
        if (const auto station =
                member_station_at_pointer(model, member, response.snap_grid_step, p, tolerance)) {
            add_member_load_at(tools, targets, true, model, messages, station->station);
            return;
        }
    }
    // Without a pointer position or a station on the member, the load is placed by its template
    // alone. The 0.0 is then not read, because fitted_to looks at the station only when
    // has_station is true.
    add_member_load_at(tools, targets, false, model, messages, 0.0);
}

void primary_click(ToolState& tools, const canvas::CanvasResponse& response, Model& model,
                   Selection& selection, const DisplayUnits& units, Messages& messages) {
    // Requires response.snap to hold a value; handle_canvas_click tests this before the call.
    const SnapResult& snap = *response.snap;
    switch (tools.tool.kind) {
        case ToolKind::Select: select_click(response, model, selection); break;
        case ToolKind::Node: node_click(snap, model, units, messages); break;
        case ToolKind::Member: member_click(tools, snap, model, messages); break;
        case ToolKind::Support:
            if (const auto node = target_node(response)) {
                const NodeId nodes[] = {*node};
                apply_support_tool(tools, nodes, model, messages);
            } else {
                messages.warning(i18n::tr("tool-support-click-node"));
            }
            break;
        case ToolKind::NodalLoad:
            if (const auto node = target_node(response)) {
                const NodeId nodes[] = {*node};
                add_nodal_load_at(tools, nodes, model, messages);
            } else {
                messages.warning(i18n::tr("tool-nodal-load-click-node"));
            }
            break;
        case ToolKind::MemberLoad: member_load_click(tools, response, model, messages); break;
    }
}

// Both bounds count as inside, so a node exactly on the edge of the box is selected.
bool inside(double v, double lo, double hi) { return lo <= v && v <= hi; }

// A partial or linear template laid from 0 to the reference length covers the whole member.
template <class Interval>
void spread_over(Interval& load, double reference, double length) {
    // With a reference of 5 m, a load from 0 to 5 becomes 0 to 8 on a member of 8 m. One from 1 to
    // 3 was placed on purpose as a part, so it keeps its own ends.
    if (std::abs(load.start) <= kTemplateMatch && std::abs(load.end - reference) <= kTemplateMatch) {
        load.start = 0.0;
        load.end = length;
    }
}

// Works on its own copy of the kind and returns it, so the tool's template is not altered. Load
// types not named in the visitor pass through unchanged.
MemberLoadKind fitted_to(MemberLoadKind kind, double reference, double length, bool has_station,
                         double station) {
    std::visit(
        [&](auto& load) {
            using T = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<T, ml::PartialUniform> || std::is_same_v<T, ml::LinearlyVarying>) {
                spread_over(load, reference, length);
            } else if constexpr (std::is_same_v<T, ml::ConcentratedForce> ||
                                 std::is_same_v<T, ml::ConcentratedMoment>) {
                // A clicked station wins over the template's position and is clamped to the
                // member. Without one, the template's position stays if fits_on accepts it, and
                // otherwise the load goes to the middle: if 6 m is refused on a member of 4 m, it
                // lands at 2 m.
                if (has_station)
                    load.position = std::clamp(station, 0.0, length);
                else if (!ml::fits_on(MemberLoadKind{load}, length))
                    load.position = length / 2.0;
            }
        },
        kind);
    return kind;
}

}  // namespace

void handle_canvas_click(ToolState& tools, const canvas::CanvasResponse& response, Model& model,
                         Selection& selection, const DisplayUnits& units, NodalLoadDisplay /*display*/,
                         Messages& messages) {
    // The drag step runs in every frame, before any click is handled. While it reports a drag, the
    // right click is ignored, so the tool does not change under the load being moved.
    const bool dragging = load_drag_step(tools, response, model, units);
    if (!dragging && response.secondary_clicked) right_click(tools, response);
    if (response.primary_clicked && response.snap)
        primary_click(tools, response, model, selection, units, messages);
    // The box counts only in the frame in which its drag ends; until then the selection is left
    // alone. Its corners are screen points and go through the transform of this same response.
    if (response.drag_box && response.drag_box->ended && tools.tool.kind == ToolKind::Select) {
        const auto view = response.transform();
        select_in_box(selection, model, view.to_world(response.drag_box->start),
                      view.to_world(response.drag_box->end), response.shift_held);
    }
}

// An empty result means no support, which both Remove and a Custom preset with nothing set
// produce. The rollers hold one direction each: RollerX holds uy and leaves x free, and RollerY
// the reverse.
std::optional<Support> preset_support(const SupportPreset& preset, double angle) {
    Support support;
    switch (preset.kind) {
        case SupportPresetKind::Fixed: support.ux = support.uy = support.rz = true; break;
        case SupportPresetKind::Pinned: support.ux = support.uy = true; break;
        case SupportPresetKind::RollerX: support.uy = true; break;
        case SupportPresetKind::RollerY: support.ux = true; break;
        case SupportPresetKind::Custom: {
            const Support& c = preset.custom;
            // Stiffnesses count as well as fixed directions, so a support made only of a spring,
            // such as kx = 100, is not taken for an empty one.
            if (!c.ux && !c.uy && !c.rz && c.kx == 0.0 && c.ky == 0.0 && c.krz == 0.0 && c.angle == 0.0)
                return std::nullopt;
            support = c;
            break;
        }
        case SupportPresetKind::Remove: return std::nullopt;
    }
    // The angle argument applies to each kind that gets this far and replaces the one copied from
    // a custom support.
    support.angle = angle;
    return support;
}

void apply_support_tool(const ToolState& tools, std::span<const NodeId> nodes, Model& model,
                        Messages& messages) {
    // An empty preset is passed on as it is, so removing and setting supports share this call and
    // the message with its count.
    const std::uint64_t changed =
        apply_support_to_nodes(model, nodes, preset_support(tools.support_mode, tools.support_angle));
    messages.info(i18n::tr_args("tool-support-updated", {{"count", changed}}));
}

std::optional<LoadCaseId> ensure_load_case(ToolState& tools, Model& model, Messages& messages) {
    // The chosen case is looked up again each time because it may have been deleted since it was
    // picked. Failing that, the first case of the model serves, without becoming the tool's
    // choice. Only a case created here is stored in the tool.
    if (tools.load_case && model.load_case_by_id(*tools.load_case)) return tools.load_case;
    if (!model.load_cases().empty()) return model.load_cases().begin()->first;
    const auto created = panels::load_cases::create_load_case(model);
    if (!created) {
        messages.warning(load_not_added_message(LoadRefusal::rejected(created.error())));
        return std::nullopt;
    }
    messages.info(i18n::tr_args("tool-load-case-created", {{"id", to_string(*created)}}));
    tools.load_case = *created;
    return *created;
}

void add_nodal_load_at(ToolState& tools, std::span<const NodeId> nodes, Model& model, Messages& messages) {
    if (nodes.empty()) return;
    const NodalLoadTemplate t = tools.nodal_load;
    // All checks come before ensure_load_case, which may add a load case to the model; a refused
    // load must not leave an empty case behind.
    if (!std::isfinite(t.fx) || !std::isfinite(t.fy) || !std::isfinite(t.mz)) {
        messages.warning(load_not_added_message(LoadRefusal::value_non_finite()));
        return;
    }
    // One component other than zero is enough: fx = 0, fy = -10, mz = 0 passes.
    if (t.fx == 0.0 && t.fy == 0.0 && t.mz == 0.0) {
        messages.warning(load_not_added_message(LoadRefusal::all_zero()));
        return;
    }
    // One existing node is enough to go on. The rest are left to add_nodal_load, whose refusal is
    // reported for that node while the loop continues.
    if (std::ranges::none_of(nodes, [&](NodeId n) { return model.node_by_id(n).has_value(); })) {
        messages.warning(i18n::tr("tool-load-no-target-node"));
        return;
    }
    const std::optional<LoadCaseId> load_case = ensure_load_case(tools, model, messages);
    if (!load_case) return;
    for (const NodeId node : nodes) {
        const auto added = add_nodal_load(model, *load_case, node, t.fx, t.fy, t.mz);
        if (!added) {
            messages.warning(load_not_added_message(added.error()));
            continue;
        }
        messages.info(i18n::tr_args(
            "tool-nodal-load-added",
            {{"id", to_string(*added)}, {"node", to_string(node)}, {"case", to_string(*load_case)}}));
    }
}

void add_member_load_at(ToolState& tools, std::span<const MemberId> members, bool has_station, Model& model,
                        Messages& messages, double station) {
    if (members.empty()) return;
    // Checks the template once, before it is fitted to any member, and so before a load case can
    // be created.
    if (auto checked = check_member_load(tools.member_load); !checked) {
        messages.warning(load_not_added_message(checked.error()));
        return;
    }
    if (std::ranges::none_of(members, [&](MemberId m) { return model.member_by_id(m).has_value(); })) {
        messages.warning(i18n::tr("tool-load-no-target-member"));
        return;
    }
    const std::optional<LoadCaseId> load_case = ensure_load_case(tools, model, messages);
    if (!load_case) return;
    for (const MemberId member : members) {
        // Each member starts from a fresh copy of the template. Reusing the fitted one would carry
        // the first member's length over to the next, where it might no longer match the reference
        // length.
        MemberLoadKind kind = tools.member_load;
        // If no length can be found, the template is handed over unfitted and add_member_load
        // decides.
        if (const auto length = model.member_length(member))
            kind = fitted_to(kind, tools.member_load_length, *length, has_station, station);
        const auto added = add_member_load(model, *load_case, member, tools.member_load_axes, kind);
        if (!added) {
            messages.warning(load_not_added_message(added.error()));
            continue;
        }
        messages.info(i18n::tr_args(
            "tool-member-load-added",
            {{"id", to_string(*added)}, {"member", to_string(member)}, {"case", to_string(*load_case)}}));
    }
}

void select_in_box(Selection& selection, const Model& model, WorldPoint a, WorldPoint b, bool add) {
    // Returns before the selection is cleared, so a box with a corner that is not finite leaves it
    // untouched.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    // The drag may run in any direction and screen y points down, so the corners are sorted: from
    // (3, 1) to (0, 4) gives x from 0 to 3 and y from 1 to 4.
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (!add) selection.clear();
    const auto in_box = [&](const Node& n) {
        return std::isfinite(n.x) && std::isfinite(n.y) && inside(n.x, x0, x1) && inside(n.y, y0, y1);
    };
    // Items come in the selection's own order, so each insert lands at the end.
    std::vector<NodeId> inside_nodes;
    for (const auto& [id, node] : model.nodes()) {
        if (!in_box(node)) continue;
        // The binary search below needs these ids in ascending order, which relies on
        // model.nodes() being walked in that order.
        inside_nodes.push_back(id);
        selection.items.insert(selection.items.end(), SelectionItem::node(id));
    }
    const auto is_inside = [&](NodeId id) {
        return std::binary_search(inside_nodes.begin(), inside_nodes.end(), id);
    };
    // A member is taken only if both its end nodes lie in the box; one that merely crosses it is
    // left out. The nodes must therefore be gathered first.
    for (const auto& [id, member] : model.members())
        if (is_inside(member.start_node) && is_inside(member.end_node))
            selection.items.insert(selection.items.end(), SelectionItem::member(id));
}

}  // namespace qv::gui::tools
