/*
 * Draws the load lists of one node or one member with ImGui and applies edits in the frame in
 * which they happen. Both sections loop over copies taken up front, so replacing a load in the
 * model cannot disturb the loop, and a delete click is only noted in the row and carried out after
 * the loop. At most one member row is expanded; its id lives in widget memory between frames and
 * is matched with the host's focus. Nodal rows have no such state and are drawn in full.
 */
#include "gui/panels/load_editor_ui.hpp"

#include "core/model/load_placement.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/panels/load_editor.hpp"
#include "gui/panels/member_load_summary.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/state/load_cases.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/force_input_ui.hpp"
#include "gui/tools/member_load_form.hpp"
#include "gui/tools/member_load_form_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <fmt/format.h>

#include <string>

namespace qv::gui::panels::load_editor {

namespace {

// Part of the widget-memory id built in memory_id; changing it makes stored expanded rows
// unreachable.
constexpr const char* kExpandedKey = "member_load_expanded";

// A frame with `margin` points inside, outlined in the separator colour, around `content`.
template <class F>
void row_frame(float margin, F&& content) {
    // The content is drawn first and the outline last, because the height is known only once the
    // group has ended. With a margin of 5 and 200 available, the content runs from x + 5 to x +
    // 195, so it is 190 wide.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorScreenPos({start.x + margin, start.y + margin});
    const float saved_work = window->WorkRect.Max.x;
    const float saved_content = window->ContentRegionRect.Max.x;
    // Moving the cursor only insets the left side. ImGui takes the right limit from these two
    // rectangles, so both are pulled in for the content and must be restored before anything else
    // is laid out in the window.
    window->WorkRect.Max.x = start.x + width - margin;
    window->ContentRegionRect.Max.x = start.x + width - margin;
    ImGui::BeginGroup();
    content();
    ImGui::EndGroup();
    window->WorkRect.Max.x = saved_work;
    window->ContentRegionRect.Max.x = saved_content;
    // After EndGroup the last item is the whole group, so its rectangle gives the lowest point of
    // the content.
    const float bottom = ImGui::GetItemRectMax().y + margin;
    ImGui::GetWindowDrawList()->AddRect(start, {start.x + width, bottom},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 4.0f);
    // The cursor moves below the bottom margin, and the zero-height Dummy submits an item there,
    // so that the window's content size includes the outline.
    ImGui::SetCursorScreenPos({start.x, bottom});
    ImGui::Dummy({width, 0.0f});
}

// Refers to the last submitted ImGui item, so call it before drawing another one. The end pointer
// is passed because a string_view need not be null-terminated.
void hover(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

// The header line: the delete button at the right edge, the selectable title filling the rest.
struct HeaderClicks {
    // Stays false for a strong header, whose title is plain text and cannot be clicked.
    bool title = false;
    bool remove = false;
};
// The delete button's width is worked out before it is drawn, so that the title can leave room for
// it. With 200 available, a 24 wide button and a spacing of 8, the title gets 168 and the button
// starts at 176. The title keeps at least 1, since Selectable takes a width of 0 as the whole
// remaining row.
HeaderClicks row_header(const std::string& title, bool selected, bool strong) {
    HeaderClicks clicks;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float delete_width =
        ImGui::CalcTextSize(icons::glyph_text(Icon::Trash2).c_str()).x + 2.0f * style.FramePadding.x;
    const float title_width =
        std::max(1.0f, ImGui::GetContentRegionAvail().x - delete_width - style.ItemSpacing.x);
    const float x0 = ImGui::GetCursorPosX();
    if (strong) {
        ImGui::AlignTextToFramePadding();
        // A long title wraps at its own width instead of running under the delete button.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + title_width);
        ImGui::TextUnformatted(title.c_str());
        ImGui::PopTextWrapPos();
    } else {
        const std::string label = title + "##row_title";
        clicks.title = ImGui::Selectable(label.c_str(), selected, 0, {title_width, 0.0f});
        record_choice(title, selected);
    }
    // SameLine's offset counts from the enclosing group's start, the cursor's from the window's.
    ImGui::SameLine();
    ImGui::SetCursorPosX(x0 + title_width + style.ItemSpacing.x);
    clicks.remove = widgets::delete_button(i18n::tr("load-editor-delete")).clicked;
    return clicks;
}

// Writes the clicked choice straight into `system`. The labels double as ImGui ids, so the
// caller's PushID for the load is what keeps the buttons of different rows apart.
void direction_buttons(LoadCoordinateSystem& system, const MemberLoadKind& kind) {
    struct Entry {
        LoadCoordinateSystem system;
        const char* text;
        const char* hint;
    };
    const Entry entries[] = {
        {LoadCoordinateSystem::Global, "load-editor-global", ""},
        {LoadCoordinateSystem::GlobalProjected, "load-editor-projected", "tool-load-projected-hint"},
        {LoadCoordinateSystem::Local, "load-editor-local", ""},
    };
    bool first = true;
    for (const Entry& entry : entries) {
        if (entry.system == LoadCoordinateSystem::GlobalProjected && !offers_projected(kind)) continue;
        if (!first) ImGui::SameLine();
        first = false;
        const std::string text = i18n::tr(entry.text);
        // Read before the button is drawn, so the recorded state is the one from before a click in
        // this frame.
        const bool selected = system == entry.system;
        if (ImGui::RadioButton((text + "##direction").c_str(), selected)) system = entry.system;
        record_choice(text, selected);
        if (*entry.hint) hover(i18n::tr(entry.hint));
    }
}

// GetID depends on the current window and ID stack, so the same member shown in two places
// remembers its expanded row separately. Call it at the same stack level in every frame, before a
// row pushes its own id, or the stored value is not found again.
std::string memory_id(MemberId member) {
    return fmt::format("{}/{}/{}", ImGui::GetID(""), kExpandedKey, member.value);
}

}  // namespace

// Edits `kind` in place, while `system` only selects the suffixes of the fields. A new choice in
// the box takes effect at once: the force mode line and the grid below it are already drawn for
// the converted kind in the same frame.
void member_load_form(MemberLoadId load, MemberLoadKind& kind, LoadCoordinateSystem system,
                      const DisplayUnits& units, double member_length) {
    const std::string box = fmt::format("##member_load_shape{}", load.value);
    // Kept for the whole function, so every entry of the open box is compared with the kind from
    // before the click.
    const KindChoice current = kind_choice(kind);
    const std::string closed = kind_label(current);
    ImGui::SetNextItemWidth(-1.0f);
    // Measured before the box is drawn, because drawing it moves the cursor on.
    const Rect rect{
        {ImGui::GetCursorScreenPos().x, ImGui::GetCursorScreenPos().y},
        {ImGui::GetCursorScreenPos().x + 1.0f, ImGui::GetCursorScreenPos().y + ImGui::GetFrameHeight()}};
    const bool open = ellipsis::begin_combo(box.c_str(), closed.c_str());
    record_widget({closed, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
    // EndCombo belongs only to a box that is open, so it stays inside this branch.
    if (open) {
        for (const KindChoice choice : kKindChoices) {
            const std::string text = kind_label(choice);
            if (ImGui::Selectable((text + "##kind").c_str(), choice == current))
                kind = convert_kind(kind, choice, member_length);
            record_choice(text, choice == current);
        }
        ImGui::EndCombo();
    }
    if (shows_force_mode(kind)) tools::force_input_mode_toggle();
    // BeginTable returns false when the table is clipped away. The fields are then skipped, `kind`
    // keeps its value and EndTable must not be called.
    if (ImGui::BeginTable(load_forms::member_load_grid_id(load).c_str(), 2,
                          ImGuiTableFlags_SizingStretchProp)) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
        load_forms::member_load_form(kind, load_forms::suffixes_for(system), load, units);
        ImGui::EndTable();
    }
}

// Runs in a fixed order: find the expanded row, draw and write back the rows, delete, store the
// expanded id, then handle the Add and Clear buttons, which may overwrite that id.
void member_loads_section(Model& model, const DisplayUnits& units, ToolState& tools, MemberId member,
                          std::optional<MemberLoadId>* focused, Messages& messages) {
    const std::optional<LoadCaseId> load_case = load_cases::effective_current_case(model, tools.load_case);
    const std::vector<MemberLoad> listed = listed_member_loads(model, member, load_case);
    const double length = member_length_or_default(model, member);
    WidgetMemory& memory = widget_memory();
    const std::string id = memory_id(member);
    // The inner value_or makes "nothing stored yet" and "stored with no row expanded" the same,
    // namely no remembered row.
    std::optional<MemberLoadId> expanded =
        expanded_with_focus(memory.load<std::optional<MemberLoadId>>(id).value_or(std::nullopt),
                            focused ? *focused : std::nullopt, listed);
    std::optional<MemberLoadId> remove;

    if (listed.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ellipsis::text(i18n::tr("member-forces-no-loads"));
        ImGui::PopStyleColor();
    }
    for (const MemberLoad& stored : listed) {
        MemberLoad copy = stored;
        // Fixed before the header is drawn, so a clicked row opens or closes in the next frame,
        // while rows further down already see the new value.
        const bool is_expanded = expanded == copy.id;
        ImGui::PushID(static_cast<int>(copy.id.value));
        row_frame(5.0f, [&] {
            const HeaderClicks clicks = row_header(member_row_title(stored, units), is_expanded, false);
            if (clicks.remove) remove = copy.id;
            if (clicks.title) {
                expanded = toggled(expanded, copy.id);
                // The host must follow a collapse too; a focus left on this load would expand the
                // row again in the next frame.
                if (focused) *focused = expanded;
            }
            if (is_expanded) {
                ImGui::Dummy({0.0f, 4.0f});
                // Drawn before the form, so a newly chosen direction already decides the field
                // suffixes in this frame.
                if (shows_direction(copy.kind)) direction_buttons(copy.coordinate_system, copy.kind);
                member_load_form(copy.id, copy.kind, copy.coordinate_system, units, length);
                // Tests the edited copy, after any change of kind or position. It only shows a
                // warning; the copy is still handed to replace_member_load below.
                if (!member_load::fits_on(copy.kind, length)) {
                    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(UiPalette::for_ui().warning));
                    ellipsis::wrapped(i18n::tr("tool-error-load-outside-member"));
                    ImGui::PopStyleColor();
                }
            }
        });
        ImGui::PopID();
        ImGui::Dummy({0.0f, 3.0f});
        // MemberLoad's equality compares numbers as doubles, so a NaN always counts as changed.
        if (!(copy == stored)) (void)model.replace_member_load(copy);
    }
    // Runs after the write-backs, so a row that was edited and deleted in one frame is replaced
    // first and then removed. A deleted load must not stay remembered as expanded.
    if (remove && model.remove_member_load(*remove)) {
        if (expanded == remove) expanded.reset();
        messages.info(i18n::tr_args("load-cases-member-deleted", {{"id", std::to_string(remove->value)}}));
    }
    memory.store(id, "", expanded);

    ImGui::Dummy({0.0f, 2.0f});
    ButtonOptions add{icons::with_icon(Icon::Plus, i18n::tr("member-forces-add-load"))};
    add.tooltip = member_load_summary(tools.member_load, units);
    if (widgets::themed_button(ButtonTone::Secondary, true, add).clicked) {
        // The ids are collected before adding, because the new load is recognised only by being
        // absent from this set. With loads 1 and 4 before and 1, 4 and 5 after, load 5 is
        // remembered as expanded.
        const std::set<MemberLoadId> before = member_load_ids(model);
        const MemberId targets[] = {member};
        // Half the member's length is passed as the position, 3.0 for a 6.0 m member, or 0.5 when
        // the length falls back to 1.0.
        tools::add_member_load_at(tools, targets, true, model, messages, length / 2.0);
        if (const auto added = first_new_load(model, member, before))
            memory.store(id, "", std::optional(*added));
    }
    // `listed` is the snapshot from the start of the frame, so clearing touches only the loads
    // listed for the effective case. Loads that are already gone are not counted.
    if (listed.size() >= 2) {
        ImGui::SameLine();
        const std::string clear = icons::with_icon(Icon::Trash2, i18n::tr("member-forces-clear-loads"));
        if (widgets::themed_button(ButtonTone::Danger, true, ButtonOptions{clear}).clicked) {
            std::int64_t removed = 0;
            for (const MemberLoad& load : listed)
                if (model.remove_member_load(load.id)) ++removed;
            if (removed > 0) {
                // Stored as an empty optional of the same type that the load at the top of the
                // section asks for.
                memory.store(id, "", std::optional<MemberLoadId>());
                messages.info(i18n::tr_args("load-cleared-log", {{"count", removed}}));
            }
        }
    }
}

// Needs an open table with two columns and changes the three values in place.
void nodal_vector_form(double& fx, double& fy, double& mz, NodalLoadId load, const DisplayUnits& units) {
    load_forms::vector_editor(nodal_vector_key(load), load_forms::ComponentLabels{"Fx", "Fy"}, "F", fx, fy,
                              units.force);
    // Mz gets a row of its own, with the label in the first column and the field in the second.
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Mz");
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(-1.0f);
    unit_field::unit_drag_value("Mz", mz, units.moment, 2);
}

// Every row shows its fields at once, so no expanded id is remembered.
void nodal_loads_section(Model& model, const DisplayUnits& units, std::optional<LoadCaseId> chosen_case,
                         NodeId node, Messages& messages) {
    const std::optional<LoadCaseId> load_case = load_cases::effective_current_case(model, chosen_case);
    const std::vector<NodalLoad> listed = listed_nodal_loads(model, node, load_case);
    ellipsis::text(
        i18n::tr_args("load-editor-nodal-count", {{"count", static_cast<std::int64_t>(listed.size())}}));
    // One mode line serves all rows, whereas the member form draws it inside the expanded row.
    if (!listed.empty()) tools::force_input_mode_toggle();
    std::optional<NodalLoadId> remove;
    for (const NodalLoad& stored : listed) {
        NodalLoad copy = stored;
        ImGui::PushID(static_cast<int>(copy.id.value));
        row_frame(6.0f, [&] {
            const std::string title = i18n::tr_args(
                "load-editor-load",
                {{"id", std::to_string(copy.id.value)}, {"case", case_text(model, copy.load_case_id)}});
            if (row_header(title, false, true).remove) remove = copy.id;
            const std::string grid = fmt::format("nodal_load{}", copy.id.value);
            // A table reads its cell padding when it begins, so the push comes before BeginTable.
            // The pop stands outside the branch, because it is due even when the table is clipped.
            ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(4.0f, 2.0f));
            if (ImGui::BeginTable(grid.c_str(), 2, ImGuiTableFlags_SizingStretchProp)) {
                ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
                ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
                nodal_vector_form(copy.fx, copy.fy, copy.mz, copy.id, units);
                ImGui::EndTable();
            }
            ImGui::PopStyleVar();
        });
        ImGui::PopID();
        ImGui::Dummy({0.0f, 4.0f});
        // Compares with the untouched copy, so a frame without an edit leaves the model alone.
        if (!(copy == stored)) (void)model.replace_nodal_load(copy);
    }
    // Waits until the rows are drawn; the message appears only if the model really removed the
    // load.
    if (remove && model.remove_nodal_load(*remove))
        messages.info(i18n::tr_args("load-cases-nodal-deleted", {{"id", std::to_string(remove->value)}}));
}

}  // namespace qv::gui::panels::load_editor
