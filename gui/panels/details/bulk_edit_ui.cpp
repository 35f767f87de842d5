/*
 * Draws the rows for editing several selected members or nodes at once and applies what the user
 * picks in the same frame. Each row first reads the common value from the model, shows it as the
 * closed text of a box, and records a click instead of acting on it. The recorded choices are
 * applied once the widgets are drawn, so the rows of one block show the same state. No state is
 * kept here between frames: the next one reads the model afresh.
 */
#include "gui/panels/details/bulk_edit_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/bulk_edit.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace qv::gui::panels::inspector {

namespace {

// Shared by the boxes and the bow field so that they line up; the connections box may be narrower.
constexpr float kBulkBoxWidth = 150.0f;

// A drop-down over `list`; the clicked entry's value, if any.
template <class T>
std::optional<T> bulk_box(std::string_view id, const std::string& closed,
                          const std::vector<Choice<T>>& list) {
    // Stays empty unless an entry is clicked in this frame. The box is ended only if it was begun
    // as open, and the index k tells apart entries with equal texts.
    std::optional<T> picked;
    if (begin_choice_box(id, closed, kBulkBoxWidth)) {
        for (std::size_t k = 0; k < list.size(); ++k)
            if (choice_line(list[k].text, list[k].selected, k)) picked = list[k].value;
        end_choice_box();
    }
    return picked;
}

// A box whose list is built only while it is open (large models keep many profiles).
template <class T, class List>
std::optional<T> lazy_box(std::string_view id, const std::string& closed, List&& list) {
    std::optional<T> picked;
    if (begin_choice_box(id, closed, kBulkBoxWidth)) {
        // The callable runs only here, so a closed box costs just its closed text.
        const auto entries = list();
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (choice_line(entries[k].text, entries[k].selected, k)) picked = entries[k].value;
        end_choice_box();
    }
    return picked;
}

}  // namespace

void bulk_member_rows(Model& model, const DisplayUnits& units, std::span<const MemberId> members) {
    const BulkMemberCommon common = common_member_values(model, members);
    // If every selected id is stale, not even the heading is drawn.
    if (common.count == 0) return;
    BulkMemberEdits edits;

    strong_text(i18n::tr_args("inspector-bulk-members", {{"count", common.count}}));
    if (begin_props_grid("bulk_members", 0)) {
        row_label(i18n::tr("conn-title"));
        ButtonOptions swap{i18n::tr("conn-swap")};
        swap.tooltip = i18n::tr("conn-swap-hint");
        // The box leaves room for Swap ends on the same line.
        const float box = std::max(80.0f, std::min(kBulkBoxWidth, ImGui::GetContentRegionAvail().x -
                                                                      layout::button_width(swap.text) -
                                                                      ImGui::GetStyle().ItemSpacing.x));
        const std::vector<Choice<EndReleases>> pairs = bulk_connection_list(common.connections);
        // With 200 points available, a button of 90 and a spacing of 8, the box gets min(150, 102)
        // = 102. With 150 available only 52 would remain, so the floor of 80 applies.
        if (begin_choice_box("bulk_connections", bulk_connections_text(common.connections), box)) {
            for (std::size_t k = 0; k < pairs.size(); ++k)
                if (choice_line(pairs[k].text, pairs[k].selected, k)) edits.connections = pairs[k].value;
            end_choice_box();
        }
        ImGui::SameLine();
        if (widgets::themed_button(ButtonTone::Secondary, true, swap).clicked) edits.swap = true;

        // One axial bar in the selection hides both rows, so neither value can be edited for the
        // other members either.
        if (common.no_axial_bar) {
            row_label(i18n::tr("inspector-theory"));
            edits.theory =
                bulk_box("bulk_theory", bulk_theory_text(common.theory), bulk_theory_list(common.theory));

            const std::string bow_hint = i18n::tr("inspector-bow-hint");
            row_label(i18n::tr("inspector-bow"), bow_hint);
            // A mixed bow starts the field at 0.0, but that number is only a starting point: it
            // reaches the members when the field reports a change, and then all of them get the
            // same value.
            double bow = common.bow.same.value_or(0.0);
            layout::set_item_width(kBulkBoxWidth);
            if (unit_field::unit_drag_value("bulk_bow", bow, units.displacement, 1).changed) edits.bow = bow;
            hover_text(bow_hint);
            // Tells the user that the 0 in the field is not a value the members share.
            if (common.bow.is_mixed()) {
                ImGui::SameLine();
                ImGui::TextUnformatted(i18n::tr("inspector-mixed").c_str());
            }
        }

        row_label(i18n::tr("inspector-profile"));
        // The value type is itself an optional, so the result has two layers: empty when nothing
        // was clicked, or a click that holds either a profile or none.
        edits.profile = lazy_box<std::optional<MemberProfileId>>(
            "bulk_profile", bulk_profile_text(model, common.profile),
            [&] { return bulk_profile_list(model, common.profile); });
        row_label(i18n::tr("inspector-material"));
        edits.material = lazy_box<MaterialId>("bulk_material", bulk_material_text(model, common.material),
                                              [&] { return bulk_material_list(model, common.material); });
        row_label(i18n::tr("inspector-section"));
        edits.section = lazy_box<SectionId>("bulk_section", bulk_section_text(model, common.section),
                                            [&] { return bulk_section_list(model, common.section); });
        end_props_grid();
    }
    // Applying waits until the grid is closed because the rows above read names and lists from the
    // same model, which must not change while they are drawn.
    if (edits.any()) apply_bulk_member_edits(model, members, edits);
}

// Stale ids are dropped first, so the number shown counts only nodes that exist, and a selection
// without any draws no row.
void bulk_support_row(Model& model, std::span<const NodeId> nodes) {
    const std::vector<NodeId> existing = existing_nodes(model, nodes);
    if (existing.empty()) return;
    const BulkValue<std::optional<Support>> common = common_support(model, existing);
    ImGui::AlignTextToFramePadding();
    ellipsis::text(i18n::tr_args("inspector-bulk-nodes", {{"count", existing.size()}}));
    ImGui::SameLine();
    // The pick is held until the box is closed, so the entries are all compared with the same
    // common support.
    std::optional<BulkSupportPreset> picked;
    if (begin_choice_box("bulk_support", bulk_support_text(common), kBulkBoxWidth)) {
        for (std::size_t k = 0; k < kBulkSupportPresets.size(); ++k) {
            const BulkSupportPreset preset = kBulkSupportPresets[k];
            if (choice_line(preset_text(preset), preset_selected(common, preset), k)) picked = preset;
        }
        end_choice_box();
    }
    if (picked) apply_bulk_support(model, existing, *picked);
}

// The gap is added only when ids of both kinds are given, since it separates the member rows from
// the support row. With nodes alone, the support row starts at the top.
void bulk_edit(Model& model, const DisplayUnits& units, std::span<const NodeId> nodes,
               std::span<const MemberId> members) {
    if (!members.empty()) {
        bulk_member_rows(model, units, members);
        if (nodes.empty()) return;
        ImGui::Dummy({0.0f, 6.0f});
    }
    bulk_support_row(model, nodes);
}

}  // namespace qv::gui::panels::inspector
