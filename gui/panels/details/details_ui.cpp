/*
 * Draws the inspector each frame and applies the edits made in it. scroll_area opens the scrolling
 * child, cards picks and draws the cards of the stage, and show fills the Properties card for no,
 * one or several selected objects. A single node's support or a single member is edited as a copy
 * and written to the model after its rows. A Solve click is not acted on here: it travels back as
 * a bool through cards to the caller.
 */
#include "gui/panels/details/details_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/bulk_edit_ui.hpp"
#include "gui/panels/details/member_section.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/panels/details/support_rows.hpp"
#include "gui/panels/load_cases_panel.hpp"
#include "gui/panels/load_editor_ui.hpp"
#include "gui/panels/member_forces_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/state/load_cases.hpp"
#include "gui/tools/reshape.hpp"

#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>

namespace qv::gui::panels::inspector {

namespace {

std::optional<LoadCaseId> effective_case(const InspectorInputs& in) {
    return load_cases::effective_current_case(in.model, in.tools.load_case);
}

void colored_wrapped(const std::string& text, Color color) {
    // ImGui blends with straight alpha, so the colour is unmultiplied first.
    const Color::Unmultiplied c = color.unmultiplied();
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.r, c.g, c.b, c.a));
    ellipsis::wrapped(text);
    ImGui::PopStyleColor();
}

// The rename and move of the Coordinates rows; only a move writes the notice.
void apply_coordinate_edits(InspectorInputs& in, NodeId node, const CoordinateEdits& edits) {
    if (edits.label_changed) rename_node(in.model, node, edits.label);
    if (edits.position_changed) report_move(in.state, node, move_node(in.model, node, edits.x, edits.y));
}

void node_section(InspectorInputs& in, NodeId id) {
    const auto found = in.model.node_by_id(id);
    if (found) {
        const Node node = **found;
        // Both support sections below edit this one copy, and it is written back once, after the
        // two. Separate copies would let the second write undo the first. A node without a support
        // starts from a default Support, which is committed only if something was changed.
        Support copy = in.model.support_at(id).value_or(Support{});
        const std::optional<LoadCaseId> load_case = effective_case(in);
        const std::array<SectionHeader, 4> sections = node_sections(in.stage, in.model, id, copy, load_case);

        node_header(node_header(in.model, node));
        ImGui::Dummy({0.0f, 4.0f});

        if (object_section(sections[0], id.value)) {
            CoordinateEdits edits;
            coordinates(node, in.units.length, edits, in.model, in.grid_origin);
            apply_coordinate_edits(in, id, edits);
        }
        bool support_changed = false;
        bool springs_changed = false;
        if (object_section(sections[1], id.value)) support_grid(id, copy, support_changed, in.model);
        if (object_section(sections[2], id.value))
            springs_and_settlement(springs_changed, id, copy, in.model, in.units, load_case);
        if (support_changed || springs_changed) commit_support(in.model, id, copy);
        if (object_section(sections[3], id.value))
            load_editor::nodal_loads_section(in.model, in.units, in.tools.load_case, id, in.messages);
    }
    if (shows_joint_row(in.model, id)) {
        const auto current = joint_choice(in.model, in.joint_through, id);
        store_joint_choice(in.joint_through, id, joint_row(in.model, id, current));
    }
}

// The split count row for `members`; a confirmed count splits them.
void split_row(InspectorInputs& in, const std::vector<MemberId>& members) {
    const tools::reshape::SplitRow row =
        tools::reshape::split_count_field(in.model, members, in.units.length);
    if (row.split_pressed)
        tools::reshape::split_selected(in.model, in.selection, members, row.parts, in.messages);
}

// The member section; true when its internal forces asked for Solve.
bool member_host(InspectorInputs& in, MemberId id) {
    const auto found = in.model.member_by_id(id);
    if (!found) return false;
    // The rows edit this copy. The header and the section titles are made before any edit, so they
    // follow an edit one frame later.
    Member copy = **found;
    const MemberHeader header = member_header(in.model, copy, in.units);
    const std::array<SectionHeader, 4> sections =
        member_sections(in.stage, in.model, id, in.case_results != nullptr);

    strong_text(header.title);
    if (header.id_suffix) small_weak_beside(*header.id_suffix);
    small_weak_beside(header.details, true);
    ImGui::Dummy({0.0f, 4.0f});

    if (object_section(sections[0], id.value)) {
        if (begin_props_grid("member_props", id.value)) {
            member_section(in.model, in.units, copy);
            end_props_grid();
        }
    }
    // Called even with the section closed, because commit_member itself compares and does nothing
    // for an unchanged copy. It has to come before the split and the loads, which work on the
    // model: they then see this frame's edits, and a copy written after a split could put old
    // values back.
    commit_member(in.model, copy);
    if (object_section(sections[1], id.value)) {
        ImGui::Dummy({0.0f, 6.0f});
        split_row(in, std::vector<MemberId>{id});
    }
    if (object_section(sections[2], id.value))
        load_editor::member_loads_section(in.model, in.units, in.tools, id, &in.selection.focused_member_load,
                                          in.messages);
    if (object_section(sections[3], id.value)) return member_forces::show(in.case_results, in.units, id);
    return false;
}

template <class F>
auto card(Card which, const LoadCase* load_case, F&& body) {
    // The result follows the body's type: for a bool body the callers below use value_or(false),
    // so a card without a value counts as no request.
    return widgets::section_frame(card_id(which), card_title(which, load_case), std::forward<F>(body));
}

}  // namespace

void highlights_card_body(InspectorInputs& in) {
    // Calling an empty std::function throws, so without a body the card stays empty.
    if (in.highlights_body) in.highlights_body();
}

bool show(InspectorInputs& in, const std::vector<SelectionItem>& selected) {
    bool solve = false;
    if (selected.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ellipsis::text(i18n::tr("inspector-nothing-selected"));
        ImGui::PopStyleColor();
        return false;
    }
    if (selected.size() > 1) {
        std::vector<NodeId> nodes;
        std::vector<MemberId> members;
        for (const SelectionItem& item : selected) {
            if (item.kind == SelectionItem::Kind::Member)
                members.push_back(MemberId{item.id});
            else
                nodes.push_back(NodeId{item.id});
        }
        bulk_edit(in.model, in.units, nodes, members);
        if (!members.empty()) {
            ImGui::Dummy({0.0f, 6.0f});
            split_row(in, members);
        }
        return false;
    }
    const SelectionItem item = selected.front();
    // A node and a member may carry the same number; pushing the kind keeps, say, node 3 and
    // member 3 from sharing widget ids.
    ImGui::PushID(item.kind == SelectionItem::Kind::Node ? "node" : "member");
    if (item.kind == SelectionItem::Kind::Node)
        node_section(in, NodeId{item.id});
    else
        solve = member_host(in, MemberId{item.id});
    ImGui::PopID();
    // Read after the section is drawn, so a notice written by a move in this frame shows at once.
    if (const auto notice = notice_for(in.state, selected)) colored_wrapped(*notice, notice_color(in.dark));
    return solve;
}

bool results_status(InspectorInputs& in) {
    const ResultsBody body = results_body(in.status, in.allow_stale);
    if (body == ResultsBody::Controls) {
        results_view::controls(in.results_view, in.auto_scale, in.model);
        return false;
    }
    if (const auto text = results_status_text(body, in.dark)) colored_wrapped(text->text, text->color);
    ButtonOptions button{solve_caption()};
    button.tooltip = solve_tooltip();
    return widgets::themed_button(ButtonTone::Primary, true, button).clicked;
}

bool cards(InspectorInputs& in) {
    // A copy, because a split is handed in.selection while the cards are being drawn; the frame
    // keeps to the selection it began with.
    const std::vector<SelectionItem> selected(in.selection.items.begin(), in.selection.items.end());
    reset_notice(in.state, selected);
    const std::optional<LoadCaseId> load_case = effective_case(in);
    // Filled by position in the order of CardInputs; the three bools in a row could be swapped
    // without a compile error.
    const std::vector<Card> shown =
        cards_for({in.stage, in.case_results != nullptr, in.results_view.buckling_mode.has_value(),
                   selected.empty(), load_case});
    bool solve = false;
    bool highlights_drawn_open = false;
    for (const Card which : shown) {
        switch (which) {
            case Card::Highlights:
                highlights_drawn_open = card(which, nullptr, [&] { highlights_card_body(in); });
                break;
            case Card::ResultsView:
                // The card stands left of || so that it is drawn in any case. With solve first, a
                // request that is already true would skip the call, and the card would be gone for
                // that frame.
                solve = card(which, nullptr, [&] { return results_status(in); }).value_or(false) || solve;
                break;
            case Card::Properties:
                solve = card(which, nullptr, [&] { return show(in, selected); }).value_or(false) || solve;
                break;
            case Card::LoadCase: {
                const LoadCase* found = *in.model.load_case_by_id(*load_case);
                card(which, found, [&] { load_cases::case_details(in.model, in.units, *load_case); });
                break;
            }
        }
    }
    // A Results frame without the Highlights card stores false; other stages leave the last
    // Results value alone.
    if (in.stage == WorkflowStage::Results) in.state.highlights_open = highlights_drawn_open;
    return solve;
}

bool scroll_area(InspectorInputs& in) {
    bool solve = false;
    if (ImGui::BeginChild("inspector_scroll", ImVec2(0.0f, 0.0f), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding))
        solve = cards(in);
    // ImGui wants EndChild even when BeginChild returned false; the cards are then not drawn and
    // no Solve is asked for.
    ImGui::EndChild();
    return solve;
}

}  // namespace qv::gui::panels::inspector
