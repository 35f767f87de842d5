/*
 * Draws the bulk buttons and the two lists of loads, and carries out their clicks. The ticks are
 * moved out of widget memory at the start, pruned, changed by the buttons and rows, and moved back
 * near the end, so an early return in between would lose them. Row deletes are noted while drawing
 * and carried out after both lists, because the rows walk the model's own maps.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/load_lists.hpp"
#include "gui/panels/load_lists_panel.hpp"
#include "gui/panels/tree_sections.hpp"
#include "gui/panels/tree_widgets_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <iterator>
#include <string>

namespace qv::gui::panels::load_lists {

namespace {

// ImGui takes int ids, so a 64-bit id is pushed in two parts: the low 31 bits, then the rest. Id
// 2147483653 gives 5 and 1, while id 5 gives 5 and 0, so the two stay apart.
void push_id(std::uint64_t id) {
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}
// Must pop twice to match the two pushes.
void pop_id() {
    ImGui::PopID();
    ImGui::PopID();
}

// The tick box and the delete-only list row of one load; returns whether delete was clicked.
template <class Id>
bool load_row(std::set<Id>& ticked, Id id, const std::string& text, const std::string& delete_tooltip) {
    push_id(id.value);
    // The checkbox works on a local flag; the set changes only in the frame of a click.
    bool tick = ticked.contains(id);
    if (ImGui::Checkbox("##tick", &tick)) {
        if (tick)
            ticked.insert(id);
        else
            ticked.erase(id);
    }
    record_choice("tick " + text, tick);
    ImGui::SameLine();
    const bool remove = tree::list_row(id.value, text, delete_tooltip, std::nullopt).remove;
    pop_id();
    return remove;
}

// Calls `row` for the loads that the list clipper shows.
template <class Map, class Row>
void clipped_rows(const Map& map, Row&& row) {
    // The clipper needs rows of equal height and may return several ranges, so each step finds its
    // first row again from the beginning of the map. `row` must not add or remove entries of the
    // map.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(map.size()));
    while (clipper.Step()) {
        auto it = std::next(map.begin(), clipper.DisplayStart);
        for (int k = clipper.DisplayStart; k < clipper.DisplayEnd && it != map.end(); ++k, ++it)
            row(it->second);
    }
}

}  // namespace

void load_lists(Model& model, const DisplayUnits& units, Messages& messages) {
    WidgetMemory& memory = widget_memory();
    auto& nodal_ticks = memory.get_or(kTreeAreaId, kTickedNodalKey, std::set<NodalLoadId>{});
    auto& member_ticks = memory.get_or(kTreeAreaId, kTickedMemberKey, std::set<MemberLoadId>{});
    // The stored sets are moved from here until the store calls below refill them.
    LoadTicks ticks{std::move(nodal_ticks), std::move(member_ticks)};
    prune(ticks, model);

    // Computed before the buttons, so after a toggle click the captions change in the next frame.
    const BulkActions bulk = bulk_actions(model, ticks);
    if (bulk.shown) {
        const std::string shown =
            ellipsis::fitted(bulk.toggle_text, ellipsis::room() - 2.0f * ImGui::GetStyle().FramePadding.x);
        // Only the part from ### on forms the ImGui id, so the button stays the same item when its
        // text switches or is shortened.
        if (ImGui::SmallButton((shown + "###toggle_all").c_str())) toggle_all(ticks, model);
        ellipsis::hover_whole(bulk.toggle_text, shown);
        record_widget({bulk.toggle_text,
                       WidgetKind::Button,
                       last_item_rect(),
                       true,
                       false,
                       Color::transparent(),
                       {0.0f, {}},
                       {}});
        if (bulk.delete_text) {
            ImGui::SameLine();
            const std::string caption = icons::with_icon(Icon::Trash2, *bulk.delete_text);
            const bool clicked = widgets::themed_button(ButtonTone::Danger, true,
                                                        ButtonOptions{caption, {0.0f, 0.0f}, false, {}})
                                     .clicked;
            // Deleting at once is possible here because neither list has started to walk the
            // model.
            if (clicked)
                if (const auto line = delete_ticked(model, ticks)) log(messages, *line);
        }
    }

    const std::string remove = i18n::tr("load-cases-delete");
    const auto headers = tree::section_headers(model);
    std::optional<NodalLoadId> nodal_request;
    // Positions 7 and 8 must remain the nodal and member sections in the result of
    // section_headers.
    if (tree::section_header(headers[7])) {
        // A nodal and a member load can share a number; the section name keeps their widget ids
        // apart.
        ImGui::PushID("nodal_loads");
        clipped_rows(model.nodal_loads(), [&](const NodalLoad& load) {
            if (load_row(ticks.nodal, load.id, nodal_load_row_text(model, load, units), remove))
                nodal_request = load.id;
        });
        ImGui::PopID();
    }
    std::optional<MemberLoadId> member_request;
    if (tree::section_header(headers[8])) {
        ImGui::PushID("member_loads");
        clipped_rows(model.member_loads(), [&](const MemberLoad& load) {
            if (load_row(ticks.member, load.id, member_load_row_text(model, load, units), remove))
                member_request = load.id;
        });
        ImGui::PopID();
    }
    // Comes before the store calls, so the tick of a deleted load is not saved.
    if (nodal_request)
        if (const auto line = delete_nodal_load(model, ticks, *nodal_request)) log(messages, *line);
    if (member_request)
        if (const auto line = delete_member_load(model, ticks, *member_request)) log(messages, *line);

    memory.store(kTreeAreaId, kTickedNodalKey, std::move(ticks.nodal));
    memory.store(kTreeAreaId, kTickedMemberKey, std::move(ticks.member));

    // Checked after the deletes, so the placeholder appears in the same frame in which the last
    // load goes.
    if (model.nodal_loads().empty() && model.member_loads().empty())
        tree::empty_label(i18n::tr("load-cases-no-loads"));
}

}  // namespace qv::gui::panels::load_lists
