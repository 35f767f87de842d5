/*
 * Draws the node's header line, its label and coordinate fields, the grid-origin button and the 3D
 * joint row. None of it changes the model: typed values go into the edits buffer with flags that
 * say what changed, and the joint row hands its choice back, so the caller applies both. The grid
 * origin is the one setting written directly.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/node_section.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <cmath>

namespace qv::gui::panels::inspector {

void node_header(const NodeHeader& header) {
    strong_text(header.title);
    if (header.id_suffix) small_weak_beside(*header.id_suffix);
    if (header.support) small_weak_beside(*header.support);
}

namespace {

// Three decimals are shown, and dragging moves the value with a speed of 0.01.
unit_field::FieldFormat coordinate_format(LengthUnit unit) {
    unit_field::FieldFormat format = unit_field::fixed_format(unit, 3);
    format.speed = 0.01;
    return format;
}

}  // namespace

void coordinates(const Node& node, LengthUnit length, CoordinateEdits& edits, const Model& model,
                 WorldPoint& grid_origin) {
    // The buffers are refilled from the node on every call, so an edit not applied to the node
    // before the next call is lost. The two flags are only ever set here, never cleared, so the
    // caller has to pass them in as false.
    edits.label = node.label.value_or(std::string());
    edits.x = node.x;
    edits.y = node.y;
    if (begin_props_grid("node_props", node.id.value)) {
        const std::string label_hint = i18n::tr("inspector-label-hint");
        row_label(i18n::tr("inspector-label"), label_hint);
        // The buffer keeps the text as typed, blanks included; trimming is left to rename_node.
        if (text_field("node_label", edits.label, node_label_hint(node.id), 120.0f,
                       i18n::tr("inspector-label"), label_hint))
            edits.label_changed = true;
        const unit_field::FieldFormat format = coordinate_format(length);
        row_label("X");
        // In ImGui a tiny negative width stretches the field to the right edge of the cell.
        ImGui::SetNextItemWidth(-FLT_MIN);
        if (unit_field::quantity_field("X", edits.x, format).changed) edits.position_changed = true;
        row_label("Y");
        ImGui::SetNextItemWidth(-FLT_MIN);
        if (unit_field::quantity_field("Y", edits.y, format).changed) edits.position_changed = true;
        end_props_grid();
    }
    ImGui::Dummy({0.0f, 2.0f});
    if (widgets::themed_button(ButtonTone::Secondary, true,
                               ButtonOptions{i18n::tr("inspector-set-grid-origin")})
            .clicked) {
        // Reads the stored node instead of the buffers, since a position typed in this frame is
        // not in the model yet. A missing node or a coordinate that is not finite keeps the old
        // origin.
        if (const auto found = model.node_by_id(node.id);
            found && std::isfinite((*found)->x) && std::isfinite((*found)->y))
            grid_origin = WorldPoint{(*found)->x, (*found)->y};
    }
}

std::optional<MemberId> joint_row(const Model& model, NodeId node, std::optional<MemberId> current) {
    ImGui::AlignTextToFramePadding();
    ellipsis::text(i18n::tr("joint-title"));
    hover_text(i18n::tr("joint-hint"));
    ImGui::SameLine();
    // Starts at the current choice, so a closed list or no click returns it unchanged. Starting at
    // none would mean automatic and wipe the stored choice.
    std::optional<MemberId> choice = current;
    const std::string salt = "joint_through_" + std::to_string(node.value);
    if (begin_choice_box(salt, joint_text(model, current), -FLT_MIN)) {
        const auto list = joint_choice_list(model, node, current);
        for (std::size_t k = 0; k < list.size(); ++k)
            if (choice_line(list[k].text, list[k].selected, k)) choice = list[k].value;
        end_choice_box();
    }
    return choice;
}

}  // namespace qv::gui::panels::inspector
