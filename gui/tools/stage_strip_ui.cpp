// The four workflow stage strips and their dispatch.

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/case_combo_ui.hpp"
#include "gui/tools/edit_commands.hpp"
#include "gui/tools/grid_origin_ui.hpp"
#include "gui/tools/load_options_ui.hpp"
#include "gui/tools/stage_strip.hpp"
#include "gui/tools/strip_widgets_ui.hpp"
#include "gui/tools/support_options.hpp"
#include "gui/tools/tool_panel.hpp"
#include "gui/tools/tool_panel_ui.hpp"

#include <imgui.h>

#include <optional>

namespace qv::gui::tools {
namespace {

// Named so that the calls below read clearly; the strips of Supports and Loads pass true to their
// separators instead.
constexpr bool kNoWrap = false;
constexpr float kNodeFieldWidth = 90.0f;
constexpr float kProfileComboWidth = 130.0f;
constexpr float kGridSpacingWidth = 90.0f;

// A segment button whose hover text shows also while it is disabled.
bool toggle(bool& flag, std::string_view caption, std::string_view hover, bool wrap) {
    // The place is settled before the button is drawn, so its width has to come from the caption.
    strip::place(strip::button_width(caption), wrap);
    const bool clicked = widgets::segment_button(flag, caption, hover).clicked;
    // The button was drawn with the old value, so the new state shows from the next frame.
    if (clicked) flag = !flag;
    return clicked;
}

// X, Y and Add node. Enter in X or Y adds the node as the button does and opens X again, so that
// "x Tab y Enter" adds one node after the other.
void node_fields(ToolState& tools, Model& model, LengthUnit unit, Messages& messages) {
    unit_field::FieldFormat format = unit_field::shown_format(unit, 3);
    // Dragging changes the coordinate by 0.05 display units per point, whichever length unit is in
    // use.
    format.speed = 0.05;
    bool entered = false;
    std::optional<unsigned> x_field;
    // The tuples carry pointers to the tool's coordinates, so one loop body draws and edits both
    // fields.
    for (auto [label, value, id] :
         {std::tuple{"X", &tools.node_x, "node_x"}, std::tuple{"Y", &tools.node_y, "node_y"}}) {
        strip::place(strip::text_width(label), kNoWrap);
        strip::label(label);
        strip::place(kNodeFieldWidth, kNoWrap);
        ImGui::SetNextItemWidth(kNodeFieldWidth);
        // `|=` evaluates its right side even when `entered` is already true. With a short-circuit
        // `||`, Enter in X would leave Y undrawn for that frame.
        entered |= unit_field::quantity_field(id, *value, format).entered;
        // Taken right after the X field while that is still the last item; the check keeps the Y
        // pass from replacing it.
        if (!x_field) x_field = field_entry::last_item();
    }
    const std::string add = icons::with_icon(Icon::Plus, i18n::tr("tool-add-node"));
    strip::place(strip::button_width(add), kNoWrap);
    // Both fields have been handled by now, so Enter in either one uses the current X and Y. The
    // button stands first in the condition because the other order would skip drawing it in a
    // frame with Enter.
    if (widgets::secondary_button(add).clicked || entered) add_node_from_fields(tools, model, unit, messages);
    // The loop has run by now, so `x_field` holds a value.
    if (entered) field_entry::open_again(*x_field);
}

void member_controls(ToolState& tools, Model& model, Selection& selection, const DisplayUnits& units,
                     Messages& messages) {
    const std::string profile = i18n::tr("tool-profile");
    strip::place(strip::text_width(profile), kNoWrap);
    strip::label(profile);
    // One view supplies both the closed combo's text and its entries. It is built before the user
    // picks, so a new choice appears in the text in the next frame.
    const MemberPanelView view = member_panel_view(tools, model);
    strip::place(kProfileComboWidth, kNoWrap);
    ImGui::SetNextItemWidth(kProfileComboWidth);
    const bool open = ellipsis::begin_combo("##strip_member_profile", view.profile.shown.c_str());
    // Recorded before any entry is drawn, because `last_item_rect` would then describe an entry
    // instead of the combo.
    record_widget({view.profile.shown,
                   WidgetKind::Menu,
                   last_item_rect(),
                   true,
                   open,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    // ImGui requires `EndCombo` only when the combo was opened, so it stays inside this branch.
    if (open) {
        for (std::size_t k = 0; k < view.profile.entries.size(); ++k) {
            const auto& entry = view.profile.entries[k];
            // The index serves as the id, so two profiles with the same text remain separate
            // entries.
            ImGui::PushID(static_cast<int>(k));
            if (ImGui::Selectable(entry.text.c_str(), entry.selected)) tools.member_profile = entry.value;
            record_widget({entry.text,
                           WidgetKind::Button,
                           last_item_rect(),
                           true,
                           entry.selected,
                           Color::transparent(),
                           {0.0f, Color::transparent()},
                           {}});
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    // The strip itself has room for the profile alone; the member tool's full panel is drawn from
    // this entry.
    strip::more_options("strip_member_more", kNoWrap,
                        [&] { tool_panel(tools, model, selection, units, messages); });
}

}  // namespace

void tool_button_row(bool two_d, std::span<const ToolKind> kinds, ToolState& tools) {
    // The same condition goes to begin and end so that the pair matches. Outside the 2D view the
    // buttons are still drawn, with the 3D explanation as their hover text.
    strip::begin_disabled(!two_d);
    bool first = true;
    for (const ToolKind kind : kinds) {
        const std::string caption = tool_button_caption(kind);
        // The first button opens the row, so there is no item before it to be placed after.
        if (!first) strip::place(strip::button_width(caption), kNoWrap);
        first = false;
        if (widgets::segment_button(tools.tool.kind == kind, caption, tool_button_hover(kind, two_d)).clicked)
            choose_tool(tools, kind);
    }
    strip::end_disabled(!two_d);
}

void grid_controls(bool two_d, const DisplayUnits& units, ViewState& view, std::string_view disabled_hover) {
    const std::string hover_off(two_d ? std::string_view{} : disabled_hover);
    // Picks the control's own text in 2D and the caller's reason outside it, so the controls below
    // need no test of their own.
    const auto hover = [&](std::string_view own) { return two_d ? std::string(own) : hover_off; };
    strip::begin_disabled(!two_d);
    const GridSpacingField field = grid_spacing_field(view.grid_spacing, units.length);
    // The field edits a copy in display units. The view's spacing in metres changes only when the
    // field reports an edit, and then through the function that clamps and converts it.
    double shown = field.shown;
    strip::place(kGridSpacingWidth, kNoWrap);
    ImGui::SetNextItemWidth(kGridSpacingWidth);
    unit_field::FieldFormat format = unit_field::shown_format(units.length, 3);
    // The general length format gets the speed and limits of the grid spacing, which depend on the
    // unit.
    format.speed = field.speed;
    format.min = field.min;
    format.max = field.max;
    if (unit_field::quantity_field("grid_spacing", shown, format).changed)
        set_grid_spacing_shown(view, shown, units.length);
    strip::hover_text(hover(i18n::tr("toolbar-grid-spacing")));

    // Measured from the same origin and picking state that the entry below is given, so the
    // reserved width follows its changing label.
    strip::place(strip::button_width(toolbar::grid_origin_label(view.grid_origin.x, view.grid_origin.y,
                                                                view.picking_grid_origin)),
                 kNoWrap);
    toolbar::grid_origin_entry(view.grid_origin.x, view.grid_origin.y, view.picking_grid_origin, false,
                               [&] { toolbar::grid_origin_popup(view, units.length); });
    // The origin entry is not passed a hover text, so the reason for being disabled is attached
    // afterwards, and only outside 2D.
    if (!two_d) strip::hover_text(disabled_hover);

    const std::string tag = icons::glyph_text(Icon::Tag);
    strip::place(strip::button_width(tag), kNoWrap);
    // The button shows as selected when either kind of label is on, while a click always sets both
    // alike.
    if (widgets::segment_button(labels_selected(view), tag, hover(i18n::tr("toolbar-labels"))).clicked)
        toggle_labels(view);
    const std::string magnet = icons::glyph_text(Icon::Magnet);
    // Both snap toggles start with the magnet; the second glyph tells nodes from grid.
    toggle(view.snap.to_nodes, magnet + icons::glyph_text(Icon::CircleDot),
           hover(i18n::tr("toolbar-snap-nodes")), kNoWrap);
    toggle(view.snap.to_grid, magnet + icons::glyph_text(Icon::Grid3x3), hover(i18n::tr("toolbar-snap-grid")),
           kNoWrap);
    strip::end_disabled(!two_d);
}

// Lays out the tool buttons, the options of the active tool and the grid controls from left to
// right. In the 3D view the options drop out, while the buttons and grid controls stay visible but
// disabled.
void geometry_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                    const DisplayUnits& units, Messages& messages) {
    const bool two_d = !view.view_3d;
    tool_button_row(two_d, stage_tool_kinds(WorkflowStage::Geometry), tools);
    strip::separator(kNoWrap);
    if (two_d) {
        switch (tools.tool.kind) {
            case ToolKind::Select: {
                const std::string text = icons::with_icon(Icon::Trash2, i18n::tr("tool-delete-selected"));
                strip::place(strip::button_width(text), kNoWrap);
                // Enabled only with a node or member selected; other selected items, such as
                // loads, do not enable it.
                if (widgets::tone_button(ButtonTone::Danger, selection.has_nodes_or_members(), text).clicked)
                    selection::delete_selected(selection, model, tools, messages);
                break;
            }
            case ToolKind::Node: node_fields(tools, model, units.length, messages); break;
            case ToolKind::Member: member_controls(tools, model, selection, units, messages); break;
            // A tool chosen in another stage can still be active here, and it has no options in
            // this strip.
            default: break;
        }
        // Belongs to the options block; outside it, the 3D view would show two separators in a
        // row.
        strip::separator(kNoWrap);
    }
    const std::string grid = icons::glyph_text(Icon::Grid3x3);
    strip::place(strip::button_width(grid), kNoWrap);
    // Drawn before `grid_controls` opens its disabled scope, so the grid toggle is not disabled
    // with the others in 3D.
    toolbar::icon_button(view.show_grid, Icon::Grid3x3, grid_toggle_hover());
    grid_controls(two_d, units, view, i18n::tr("toolbar-2d-only"));
}

void supports_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                    Messages& messages) {
    tool_button_row(!view.view_3d, stage_tool_kinds(WorkflowStage::Supports), tools);
    // True lets the strip continue on another line, in keeping with `stage_strip_wraps`; the tool
    // buttons before it stay in one row.
    strip::separator(true);
    stage_support_options(tools, view, model, selection, messages);
}

void loads_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                 const DisplayUnits& units, Messages& messages) {
    tool_button_row(!view.view_3d, stage_tool_kinds(WorkflowStage::Loads), tools);
    // Wrapping is allowed from here on, as in the Supports strip.
    strip::separator(true);
    stage_loads_toggle(tools, view, model);
    stage_load_entry(tools, view, model, selection, units, messages);
    clear_case_loads(tools, view, model, messages);
}

ToolbarAction results_strip(ToolState& tools, ViewState& view, const Model& model, AnalysisStatus status) {
    ToolbarAction action = ToolbarAction::None;
    // Tracks whether something already stands in the row. With current results there is no Solve
    // button, and the deformed toggle then opens the row without being placed after another item.
    bool first = true;
    if (solve_offered(status)) {
        const std::string solve = icons::with_icon(Icon::Play, i18n::tr("toolbar-solve"));
        // The click is only noted; the action is returned once the whole strip has been drawn, so
        // the remaining controls do not vanish for a frame.
        if (ImGui::Button(solve.c_str())) action = ToolbarAction::Solve;
        record_widget({solve, WidgetKind::Button, last_item_rect()});
        strip::separator(kNoWrap);
        first = false;
    }
    ResultsViewSettings& results = view.results_view;
    const std::string deformed = i18n::tr("results-deformed");
    if (!first) strip::place(strip::button_width(deformed), kNoWrap);
    if (widgets::segment_button(results.show_deformed, deformed).clicked)
        results.show_deformed = !results.show_deformed;
    toggle(results.show_reactions, i18n::tr("results-reactions"), {}, kNoWrap);
    strip::separator(kNoWrap);
    // An empty optional stands for no diagram, so "none" is a choice like N, V and M and the same
    // comparison highlights it.
    const std::pair<std::string, std::optional<DiagramKind>> diagrams[] = {
        {i18n::tr("results-diagram-none"), std::nullopt},
        {"N", DiagramKind::N},
        {"V", DiagramKind::V},
        {"M", DiagramKind::M}};
    for (const auto& [caption, kind] : diagrams) {
        strip::place(strip::button_width(caption), kNoWrap);
        // These act as a single choice: clicking the active diagram again keeps it, and the "none"
        // button turns it off.
        if (widgets::segment_button(results.diagram_kind == kind, caption).clicked)
            results.diagram_kind = kind;
    }
    strip::separator(kNoWrap);
    // Without load cases there is nothing to choose, so the combo and its space are left out.
    if (!model.load_cases().empty()) {
        strip::place(160.0f, kNoWrap);
        ImGui::SetNextItemWidth(160.0f);
        case_combo("results_strip_case", tools.load_case, model);
    }
    toggle(view.show_loads, icons::with_icon(Icon::ArrowDownToLine, i18n::tr("toolbar-loads")),
           i18n::tr("toolbar-loads-hint"), kNoWrap);
    return action;
}

ToolbarAction stage_tool_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                               const DisplayUnits& units, Messages& messages, WorkflowStage stage,
                               AnalysisStatus status) {
    // One line whatever the tool and the selection show, so that the canvas below stays put.
    strip::begin_row();
    // Stays `None` for the three editing stages, which apply their changes directly; only the
    // Results strip hands an action back.
    ToolbarAction action = ToolbarAction::None;
    switch (stage) {
        case WorkflowStage::Geometry: geometry_strip(tools, view, model, selection, units, messages); break;
        case WorkflowStage::Supports: supports_strip(tools, view, model, selection, messages); break;
        case WorkflowStage::Loads: loads_strip(tools, view, model, selection, units, messages); break;
        case WorkflowStage::Results: action = results_strip(tools, view, model, status); break;
    }
    // The row is opened and closed here, around whichever strip is drawn, so the strips must not
    // return past this point or close it themselves.
    strip::end_row();
    return action;
}

}  // namespace qv::gui::tools
