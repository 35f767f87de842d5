/*
 * Draws the project tree as ImGui rows and turns clicks into selection changes, deletions and
 * requests. `title` opens the scroll area and calls `show`, which runs the section bodies in order
 * on one shared TreeContext. The lists drawn here go through a list clipper, so row text is built
 * just for the rows it asks for. A delete click is remembered while the rows are walked and
 * carried out after the walk, since a removal would pull entries from under the loop. Focus and
 * editor requests stay in the context for the caller to read afterwards.
 */
#include "gui/panels/project_tree_ui.hpp"

#include "gui/canvas/section_preview.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/panels/load_cases_panel.hpp"
#include "gui/panels/load_lists_panel.hpp"
#include "gui/panels/tree_actions.hpp"
#include "gui/panels/tree_rows.hpp"
#include "gui/panels/tree_sections.hpp"
#include "gui/panels/tree_widgets_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

#include <iterator>
#include <string>

namespace qv::gui::panels::tree {

namespace {

using Kind = EditorRequest::Kind;

// ImGui takes an int, so the 64-bit id is pushed in two parts: the low 31 bits, then the next 32.
// Id 2147483648 gives 0 and 1, while id 0 gives 0 and 0. Each call needs one `pop_id`, which takes
// off both parts.
void push_id(std::uint64_t id) {
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}
void pop_id() {
    ImGui::PopID();
    ImGui::PopID();
}

// Calls `row` for the entries of `map` that the list clipper shows.
template <class Map, class Row>
void clipped_rows(const Map& map, Row&& row) {
    // The clipper measures the first row and assumes that the others are as tall, so `row` has to
    // take up the same height for each entry. An entry drawn taller than the rest would shift the
    // scroll position of those below it.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(map.size()));
    while (clipper.Step()) {
        // Each step yields a range of its own, for example row 0 alone for measuring and then rows
        // 40 to 59, so the iterator is placed anew from the start of the map. It stays in use
        // across the calls of `row`, which therefore must not remove entries.
        auto it = std::next(map.begin(), clipper.DisplayStart);
        for (int k = clipper.DisplayStart; k < clipper.DisplayEnd && it != map.end(); ++k, ++it)
            row(it->second);
    }
}

// What the popup of one row asked for in this frame. `object_row` only reports it; `object_rows`
// acts on it.
enum class RowMenuChoice : std::uint8_t { None, Center, Delete };

// One selectable node or member row; returns the row menu's choice.
RowMenuChoice object_row(TreeContext& context, const TreeRow& row) {
    const SelectionItem item = row.item();
    // The kind goes on the id stack ahead of the number, so node 3 and member 3 get different
    // widget ids.
    ImGui::PushID(static_cast<int>(row.kind));
    push_id(row.id);
    const bool selected = context.selection.contains(item);
    const bool clicked = selectable_text(row.text, selected, true);
    if (clicked) {
        const ImGuiIO& io = ImGui::GetIO();
        // The double click is tested before Shift, so a double click with Shift held selects only
        // this item and centres on it instead of toggling it.
        const RowGesture gesture = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)
                                       ? RowGesture::DoubleClick
                                   : io.KeyShift ? RowGesture::ShiftClick
                                                 : RowGesture::Click;
        const auto focus = apply_row_gesture(context.selection, context.model, item, gesture);
        // The other gestures return no point, and storing that would wipe out a request already
        // set in this frame.
        if (gesture == RowGesture::DoubleClick) context.focus_request = focus;
    }
    RowMenuChoice choice = RowMenuChoice::None;
    // The popup belongs to the last item submitted, so nothing may be drawn between the selectable
    // text and this call. The ids pushed above give each row its own "row_menu"; without them the
    // rows would share one popup.
    if (ImGui::BeginPopupContextItem("row_menu")) {
        if (icon_label_button(Icon::Scan, i18n::tr("tree-context-center"))) {
            choice = RowMenuChoice::Center;
            ImGui::CloseCurrentPopup();
        }
        if (icon_label_button(Icon::Trash2, i18n::tr("tree-context-delete"))) {
            choice = RowMenuChoice::Delete;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
    // Three ids were pushed, two for the number and one for the kind, and all three come off here.
    // An early return above this point would leave the id stack unbalanced.
    pop_id();
    ImGui::PopID();
    return choice;
}

// The rows of a node or member section through the clipper; the menu's choice is carried out
// after the rows, so nothing is removed while they are walked.
template <class MakeRows>
void object_rows(TreeContext& context, std::size_t count, MakeRows&& make_rows) {
    // The item is stored by value because `rows` lives for one clipper step only, while the choice
    // is used after the last step.
    std::optional<std::pair<RowMenuChoice, SelectionItem>> chosen;
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(count));
    while (clipper.Step()) {
        // The clipper's begin and end become a start and a count: DisplayStart 40 and DisplayEnd
        // 60 ask for 20 rows from index 40.
        const auto rows = make_rows(static_cast<std::size_t>(clipper.DisplayStart),
                                    static_cast<std::size_t>(clipper.DisplayEnd - clipper.DisplayStart));
        for (const TreeRow& row : rows)
            if (const RowMenuChoice choice = object_row(context, row); choice != RowMenuChoice::None)
                chosen = {choice, row.item()};
    }
    // From here on the model may change: the clipper has finished and no row list is held any
    // more.
    if (!chosen) return;
    if (chosen->first == RowMenuChoice::Center) {
        context.focus_request = center_on(context.selection, context.model, chosen->second);
    } else {
        delete_object(context.selection, context.model, context.tools, context.messages, chosen->second);
    }
}

void nodes_body(TreeContext& context) {
    const Model& model = context.model;
    // With no nodes the label stands alone: the count passed on is 0, so the clipper makes no step
    // and no row is drawn.
    if (model.nodes().empty()) empty_label(i18n::tr("tree-nodes-empty"));
    object_rows(context, model.nodes().size(), [&](std::size_t first, std::size_t count) {
        return node_rows(model, context.units.length, first, count);
    });
}

void members_body(TreeContext& context) {
    const Model& model = context.model;
    if (model.members().empty()) empty_label(i18n::tr("tree-members-empty"));
    object_rows(context, model.members().size(),
                [&](std::size_t first, std::size_t count) { return member_rows(model, first, count); });
}

// Without a section an empty item of 16 × 16 takes the place of the picture, so the caller's
// SameLine still has an item of the row to continue from.
void section_thumbnail(const Section* section, std::optional<Rgb> color) {
    if (!section) {
        ImGui::Dummy(ImVec2(16.0f, 16.0f));
        return;
    }
    viewport::canvas::paint_section_thumbnail(*section, color, Vec2{16.0f, 16.0f});
}

// Edit and Add change nothing in the model; they leave an EditorRequest, with the id for Edit and
// without one for Add. The section, profile and combination bodies below follow the same scheme.
void materials_body(TreeContext& context) {
    Model& model = context.model;
    if (model.materials().empty()) empty_label(i18n::tr("tree-materials-empty"));
    // Looked up once here, so the translation is not repeated for each row.
    const std::string remove = i18n::tr("tree-delete");
    const std::string edit = i18n::tr("tree-edit");
    std::optional<MaterialId> pending;
    clipped_rows(model.materials(), [&](const Material& material) {
        const ListRowClicks clicks = list_row(material.id.value, material_row_text(material), remove, edit);
        if (clicks.edit) context.editor_request = EditorRequest{Kind::Material, material.id.value};
        if (clicks.remove) pending = material.id;
    });
    if (icon_label_button(Icon::Plus, i18n::tr("tree-add-material")))
        context.editor_request = EditorRequest{Kind::Material, std::nullopt};
    // Has to stay behind `clipped_rows`, which holds an iterator into this same map. A refused
    // removal is logged too, because `delete_material` returns a line for either outcome.
    if (pending) log(context.messages, delete_material(model, *pending));
}

void sections_body(TreeContext& context) {
    Model& model = context.model;
    if (model.sections().empty()) empty_label(i18n::tr("tree-sections-empty"));
    const std::string remove = i18n::tr("tree-delete");
    const std::string edit = i18n::tr("tree-edit");
    std::optional<SectionId> pending;
    clipped_rows(model.sections(), [&](const Section& section) {
        const auto color = context.section_colors.find(section.id);
        // A section without an entry in the colour map is painted with no colour given, which is
        // not an error.
        section_thumbnail(&section, color == context.section_colors.end()
                                        ? std::nullopt
                                        : std::optional<Rgb>(color->second));
        ImGui::SameLine();
        const ListRowClicks clicks = list_row(section.id.value, section_row_text(section), remove, edit);
        if (clicks.edit) context.editor_request = EditorRequest{Kind::Section, section.id.value};
        if (clicks.remove) pending = section.id;
    });
    if (icon_label_button(Icon::Plus, i18n::tr("tree-add-section")))
        context.editor_request = EditorRequest{Kind::Section, std::nullopt};
    if (pending) log(context.messages, delete_section(model, *pending));
}

void profiles_body(TreeContext& context) {
    Model& model = context.model;
    if (model.member_profiles().empty()) empty_label(i18n::tr("tree-member-profiles-empty"));
    const std::string remove = i18n::tr("tree-delete");
    const std::string edit = i18n::tr("tree-edit");
    std::optional<MemberProfileId> pending;
    clipped_rows(model.member_profiles(), [&](const MemberProfile& profile) {
        const ProfileRow row = profile_row(model, context.section_colors, profile);
        // `at` throws on an unknown key, but `profile_row` fills `thumbnail` only when the model
        // has the section. The pointer is used for this row alone, before any deletion runs.
        const Section* section = row.thumbnail ? &model.sections().at(*row.thumbnail) : nullptr;
        section_thumbnail(section, row.color);
        ImGui::SameLine();
        const ListRowClicks clicks = list_row(profile.id.value, row.text, remove, edit);
        if (clicks.edit) context.editor_request = EditorRequest{Kind::MemberProfile, profile.id.value};
        if (clicks.remove) pending = profile.id;
    });
    if (icon_label_button(Icon::Plus, i18n::tr("tree-add-member-profile")))
        context.editor_request = EditorRequest{Kind::MemberProfile, std::nullopt};
    if (pending) log(context.messages, delete_member_profile(model, *pending));
}

void combinations_body(TreeContext& context) {
    Model& model = context.model;
    if (model.load_combinations().empty()) empty_label(i18n::tr("load-combinations-empty"));
    const std::string remove = i18n::tr("load-combinations-delete");
    const std::string edit = i18n::tr("load-combinations-edit");
    std::optional<LoadCombinationId> pending;
    clipped_rows(model.load_combinations(), [&](const LoadCombination& combination) {
        // The id is part of the visible text, so two combinations with the same name can be told
        // apart: id 2 named "Wind" reads "2  Wind".
        const ListRowClicks clicks =
            list_row(combination.id.value, std::to_string(combination.id.value) + "  " + combination.name,
                     remove, edit);
        if (clicks.edit) context.editor_request = EditorRequest{Kind::LoadCombination, combination.id.value};
        if (clicks.remove) pending = combination.id;
        // The terms line gets its own scope, the string and then the id, which keeps its widget
        // ids apart from others made from the same number in this section.
        ImGui::PushID("combination_terms");
        push_id(combination.id.value);
        // Indent, font and text colour are undone again below in reverse order; one left in place
        // would carry over into the next row.
        ImGui::Indent();
        ImGui::PushFont(theme::font_for_size(11.0f));
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ellipsis::text(combination_terms(combination));
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::Unindent();
        pop_id();
        ImGui::PopID();
    });
    // The last argument is false while the model has no load case, since each term of a
    // combination refers to one.
    if (icon_label_button(Icon::Plus, i18n::tr("load-combinations-add"), can_add_combination(model)))
        context.editor_request = EditorRequest{Kind::LoadCombination, std::nullopt};
    if (pending) log(context.messages, delete_load_combination(model, *pending));
}

}  // namespace

// A section body in an id scope of its own, so rows of different lists with equal ids never
// share widget ids.
template <class Body>
void scoped_section(const SectionHeader& header, Body&& body) {
    // When the header returns false the body is not run, so the section builds no rows, and no id
    // is pushed that would need a pop.
    if (!section_header(header)) return;
    // The form with a begin and an end pointer does not need the key to end in a null character.
    ImGui::PushID(header.key.data(), header.key.data() + header.key.size());
    body();
    ImGui::PopID();
}

// The indices are tied to the order in which `section_headers` returns its entries: 0 to 4 are the
// lists up to the profiles, and 6 is the load combinations. A change of that order has to be made
// here as well.
void show(TreeContext& context) {
    const auto headers = section_headers(context.model);
    scoped_section(headers[0], [&] { nodes_body(context); });
    scoped_section(headers[1], [&] { members_body(context); });
    scoped_section(headers[2], [&] { materials_body(context); });
    scoped_section(headers[3], [&] { sections_body(context); });
    scoped_section(headers[4], [&] { profiles_body(context); });
    load_cases::title_row(context.model, context.tools.load_case, context.messages);
    // Built again because the sections above and the load case row may have changed the model
    // since `headers` was made. The temporary result lives until the whole call ends, so the
    // header stays valid while the body runs.
    scoped_section(section_headers(context.model)[6], [&] { combinations_body(context); });
    load_lists::load_lists(context.model, context.units, context.messages);
}

// The title and the project name are drawn outside the child window, so they stay in place while
// the sections scroll.
void title(TreeContext& context) {
    ImGui::PushFont(theme::font_for_size(16.0f));
    ImGui::TextUnformatted(i18n::tr("tree-title").c_str());
    ImGui::PopFont();
    ImGui::Separator();
    const std::string name = icons::with_icon(Icon::FolderOpen, context.project_name);
    ImGui::PushFont(theme::font_for_size(14.0f));
    ellipsis::text(name);
    ImGui::PopFont();
    // BeginChild returns false when the area is collapsed or fully clipped, and the sections are
    // then skipped. EndChild has to follow in either case, unlike EndPopup, which belongs only to
    // a popup that did open.
    if (ImGui::BeginChild("project_tree_scroll")) show(context);
    ImGui::EndChild();
}

}  // namespace qv::gui::panels::tree
