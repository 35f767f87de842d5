/*
 * Draws the controls of the load tools in two forms, a tool panel and a wrapping strip, which edit
 * the same templates in the tool state. Each frame reads the state, draws it and writes a click
 * straight back, so the order inside a frame matters: the span is refreshed before the kind can
 * change, and the axes are corrected before they are shown. The apply buttons hand the selected
 * nodes or members to the functions that add loads. Custom-drawn combos, entries and radio buttons
 * are also reported through record_widget() directly after they are drawn.
 */
#include "gui/tools/load_options_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/case_combo_ui.hpp"
#include "gui/tools/force_input_ui.hpp"
#include "gui/tools/hint_label_ui.hpp"
#include "gui/tools/load_direction_ui.hpp"
#include "gui/tools/load_options.hpp"
#include "gui/tools/member_load_form.hpp"
#include "gui/tools/member_load_form_ui.hpp"
#include "gui/tools/strip_widgets_ui.hpp"
#include "gui/tools/support_options.hpp"
#include "gui/tools/tool_panel_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::tools {
namespace {

namespace ml = member_load;

// Passed to the strip calls below that take a wrap setting, so the whole load entry follows one
// switch.
constexpr bool kWrapLoadOptions = true;
constexpr float kKindButtonWidth = 30.0f;
constexpr float kKindButtonHeight = strip::kTallItemHeight;
// This width and the ones below serve twice, for the room asked of strip::place() and for the item
// itself. Using two different numbers would make the item miss its reserved room.
constexpr float kAxesComboWidth = 96.0f;
constexpr float kMomentFieldWidth = 110.0f;
constexpr float kTemperatureWidth = 80.0f;
constexpr float kStageCaseComboWidth = 160.0f;

// The rectangle is read from the item drawn last, so nothing may be drawn between the button and
// its record. The recorded state is the one shown in this frame, before the caller acts on a
// click.
bool radio(const std::string& text, bool active, std::string_view hover = {}) {
    const bool clicked = ImGui::RadioButton(text.c_str(), active);
    record_widget({text,
                   WidgetKind::SegmentButton,
                   last_item_rect(),
                   true,
                   active,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   std::string(hover)});
    strip::hover_text(hover);
    return clicked;
}

std::string apply_to_members_caption(std::size_t count) {
    return icons::with_icon(Icon::Check, i18n::tr_args("tool-apply-to-members", {{"count", count}}));
}

std::string apply_to_nodes_caption(std::size_t count) {
    return icons::with_icon(Icon::Check, i18n::tr_args("tool-apply-to-nodes", {{"count", count}}));
}

// The Mz label and its moment field, both explained by the sign hint.
void moment_entry(double& mz, MomentUnit unit) {
    const std::string hint = i18n::tr("load-moment-sign-hint");
    strip::place(strip::text_width("Mz"), kWrapLoadOptions);
    strip::label("Mz");
    strip::hover_text(hint);
    strip::place(kMomentFieldWidth, kWrapLoadOptions);
    ImGui::SetNextItemWidth(kMomentFieldWidth);
    // Nodal loads and concentrated moments on members share this id. The strip draws the entry of
    // one tool at a time, so the id does not appear twice in it.
    unit_field::unit_drag_value("stage_load_mz", mz, unit, 2);
    strip::hover_text(hint);
}

// The tuples carry pointers to the two fields, so an edit lands in the template even though each
// tuple is copied by the loop.
void temperature_entry(ml::Thermal& thermal) {
    for (auto [label, value, id] :
         {std::tuple{"\u0394T", &thermal.delta_t_uniform, "stage_delta_t"},
          std::tuple{"\u0394Tg", &thermal.delta_t_gradient, "stage_delta_t_gradient"}}) {
        strip::place(strip::text_width(label), kWrapLoadOptions);
        strip::label(label);
        strip::place(kTemperatureWidth, kWrapLoadOptions);
        ImGui::SetNextItemWidth(kTemperatureWidth);
        unit_field::quantity_field(id, *value, unit_field::plain_format(1, 1.0, "\u00b0C"));
    }
}

// The values can be edited without a selection; only the apply button depends on one.
void nodal_entry(ToolState& tools, Model& model, const Selection& selection, const DisplayUnits& units,
                 Messages& messages) {
    strip::place(200.0f, kWrapLoadOptions);
    // The last argument is fixed to true because a nodal load has no axes choice here;
    // member_values() derives the same argument from the chosen axes.
    load_forms::direction_buttons_twin("nodal", {"Fx", "Fy"}, "F", tools.nodal_load.fx, tools.nodal_load.fy,
                                       units.force, true);
    moment_entry(tools.nodal_load.mz, units.moment);
    const std::vector<NodeId> nodes = selected_nodes(selection);
    // The button is left out altogether, unlike in the tool panel, where it stays visible and
    // takes the empty selection as a flag.
    if (nodes.empty()) return;
    const std::string apply = apply_to_nodes_caption(nodes.size());
    strip::place(strip::button_width(apply), kWrapLoadOptions);
    if (widgets::secondary_button(apply).clicked) add_nodal_load_at(tools, nodes, model, messages);
}

// Offers the load values only. Start, end and position are not among these fields;
// member_load_rows() has rows for them.
void member_values(ToolState& tools, const DisplayUnits& units) {
    // Local axes turn this off, while global and projected axes both keep it on. The suffixes on
    // the next line split the same way.
    const bool directions = tools.member_load_axes != LoadCoordinateSystem::Local;
    const load_forms::ComponentSuffixes s = load_forms::suffixes_for(tools.member_load_axes);
    // The fields write through references into the variant, so the kind must not be replaced
    // during this visit. A temperature change matches no branch; member_entry() handles it
    // separately.
    std::visit(
        [&](auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, ml::Uniform> || std::is_same_v<K, ml::PartialUniform>) {
                strip::place(200.0f, kWrapLoadOptions);
                load_forms::direction_buttons("member_udl", {"q" + s.x, "q" + s.y}, "q", k.qx, k.qy,
                                              units.distributed_load, directions);
            } else if constexpr (std::is_same_v<K, ml::LinearlyVarying>) {
                strip::place(260.0f, kWrapLoadOptions);
                load_forms::direction_pair_buttons("member_varying", k.qx_start, k.qy_start, k.qx_end,
                                                   k.qy_end, units.distributed_load, directions);
            } else if constexpr (std::is_same_v<K, ml::ConcentratedForce>) {
                strip::place(200.0f, kWrapLoadOptions);
                load_forms::direction_buttons_twin("member_force", {"F" + s.x, "F" + s.y}, "F", k.fx, k.fy,
                                                   units.force, directions);
            } else if constexpr (std::is_same_v<K, ml::ConcentratedMoment>) {
                // The moment has one component, so neither the suffixes nor the directions apply.
                moment_entry(k.mz, units.moment);
            }
        },
        tools.member_load);
}

void member_entry(ToolState& tools, Model& model, Selection& selection, const DisplayUnits& units,
                  Messages& messages) {
    // Has to precede the picker, since a new kind takes its positions from the reference span.
    // With a member of length 8 selected, a concentrated force then starts at 4 instead of at half
    // the previous span.
    update_member_load_span(tools, model, selection);
    // Asks for the room of all six buttons at once, so the picker is placed as one item. With an
    // item spacing of 8 this is 6 * (30 + 8) = 228.
    strip::place(kMemberLoadKindCount * (kKindButtonWidth + ImGui::GetStyle().ItemSpacing.x),
                 kWrapLoadOptions);
    if (const auto picked = member_load_kind_picker(member_load_kind_index(tools.member_load)))
        change_member_load_kind(tools, *picked);
    strip::separator(kWrapLoadOptions);
    // Taken after the picker because a change of kind replaces the alternative and would leave an
    // earlier pointer dangling. The rest of the row already shows the new kind in the same frame.
    if (auto* thermal = std::get_if<ml::Thermal>(&tools.member_load)) {
        temperature_entry(*thermal);
    } else {
        // The picker may just have switched to a concentrated kind while projected axes are
        // stored. Correcting them here keeps the caption and the entries of the combo in
        // agreement.
        enforce_axes_invariant(tools);
        strip::place(kAxesComboWidth, kWrapLoadOptions);
        ImGui::SetNextItemWidth(kAxesComboWidth);
        const std::string shown = axes_text(tools.member_load_axes);
        const bool open = ellipsis::begin_combo("##stage_load_axes", shown.c_str());
        record_widget({shown,
                       WidgetKind::Menu,
                       last_item_rect(),
                       true,
                       open,
                       Color::transparent(),
                       {0.0f, Color::transparent()},
                       {}});
        if (open) {
            // The value fields below use the picked axes at once; the caption was fixed above and
            // follows in the next frame.
            if (const auto picked =
                    stage_load_axes_entries(tools.member_load_axes, is_distributed(tools.member_load)))
                tools.member_load_axes = *picked;
            // ImGui expects EndCombo() only after a combo that reported itself open.
            ImGui::EndCombo();
        }
        member_values(tools, units);
    }
    strip::more_options("stage_load_more", kWrapLoadOptions,
                        [&] { tool_panel(tools, model, selection, units, messages); });
    // Read after the options menu, which gets the same selection and model, so the count on the
    // button reflects the state at this point.
    const std::vector<MemberId> members = selected_members(selection);
    if (members.empty()) return;
    const std::string apply = apply_to_members_caption(members.size());
    strip::place(strip::button_width(apply), kWrapLoadOptions);
    if (widgets::secondary_button(apply).clicked)
        add_member_load_at(tools, members, false, model, messages, 0.0);
}

}  // namespace

// The const model means that no case is created here. The combo writes the choice into the tool
// state, and an empty model ends the row before any combo is drawn.
void load_case_row(ToolState& tools, const Model& model) {
    if (model.load_cases().empty()) {
        hint_label(i18n::tr("tool-no-load-case-hint"));
        return;
    }
    strip::label(i18n::tr("tool-load-case"));
    ImGui::SameLine();
    case_combo("tool_load_case", tools.load_case, model);
}

// The choices depend on the kind alone, so a stored value outside them would leave every button
// unmarked; member_load_options() corrects the axes before calling this.
void load_axes_radio(const MemberLoadKind& kind, LoadCoordinateSystem& axes) {
    bool first = true;
    for (const LoadCoordinateSystem choice : axes_choices(kind)) {
        // SameLine() joins an item to the one before it. Calling it ahead of the first button
        // would pull the row up beside whatever was drawn earlier.
        if (!first) ImGui::SameLine();
        first = false;
        const std::string hover = choice == LoadCoordinateSystem::GlobalProjected
                                      ? i18n::tr("tool-load-projected-hint")
                                      : std::string();
        if (radio(axes_text(choice), axes == choice, hover)) axes = choice;
    }
}

void member_load_options(ToolState& tools, Model& model, const Selection& selection,
                         const DisplayUnits& units, Messages& messages) {
    hint_label(i18n::tr("tool-member-load-hint"));
    load_case_row(tools, model);
    // The stored axes are not touched for a temperature change. Projected axes chosen for a
    // uniform load are therefore still there when the user goes to temperature and back to
    // uniform.
    if (!std::holds_alternative<ml::Thermal>(tools.member_load)) {
        enforce_axes_invariant(tools);
        load_axes_radio(tools.member_load, tools.member_load_axes);
    }
    // Must run before the combo below, which may rebuild the template at the reference span.
    update_member_load_span(tools, model, selection);
    // Taken before the combo, so the caption and the marked entry both describe the kind at the
    // start of the frame, even when an entry is clicked.
    const std::size_t index = member_load_kind_index(tools.member_load);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < kMemberLoadKindCount; ++i) kinds.push_back(member_load_kind_text(i));
    const bool open = ellipsis::begin_combo("##member_load_shape_tool_member_load", kinds[index].c_str());
    record_widget({kinds[index],
                   WidgetKind::Menu,
                   last_item_rect(),
                   true,
                   open,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    if (open) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // The loop index keeps the ids of the entries apart even if two translated texts are
            // equal.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(kinds[i].c_str(), i == index)) change_member_load_kind(tools, i);
            record_widget({kinds[i],
                           WidgetKind::Button,
                           last_item_rect(),
                           true,
                           i == index,
                           Color::transparent(),
                           {0.0f, Color::transparent()},
                           {}});
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    // Concentrated moments and temperature changes have no x/y vector among their rows, so there
    // is no force input to switch.
    if (index != 4 && index != 5) force_input_mode_toggle();
    const std::string grid = load_forms::member_load_grid_id("tool_member_load");
    layout::grid(grid, [&] {
        // Reads the template and the axes again, so a kind picked above is already the one whose
        // form is drawn.
        load_forms::member_load_form(tools.member_load, load_forms::suffixes_for(tools.member_load_axes),
                                     "tool_member_load", units);
    });
    const std::vector<MemberId> members = selected_members(selection);
    ButtonOptions apply{apply_to_members_caption(members.size())};
    // With nothing selected the button keeps its place and its caption shows a count of 0.
    if (widgets::themed_button(ButtonTone::Primary, !members.empty(), apply).clicked)
        add_member_load_at(tools, members, false, model, messages, 0.0);
}

void stage_loads_toggle(ToolState& tools, ViewState& view, const Model& model) {
    const std::string loads = icons::with_icon(Icon::ArrowDownToLine, i18n::tr("toolbar-loads"));
    strip::place(strip::button_width(loads), kWrapLoadOptions);
    if (widgets::segment_button(view.show_loads, loads, i18n::tr("toolbar-loads-hint")).clicked)
        view.show_loads = !view.show_loads;
    // Without a load case the combo's room stays empty, so that nothing after it moves when the
    // first load creates one.
    strip::place(kStageCaseComboWidth, kWrapLoadOptions);
    if (model.load_cases().empty()) {
        // A combo is one frame height tall, so the placeholder matches it in both directions.
        ImGui::Dummy({kStageCaseComboWidth, ImGui::GetFrameHeight()});
        return;
    }
    ImGui::SetNextItemWidth(kStageCaseComboWidth);
    case_combo("stage_load_case", tools.load_case, model);
}

void stage_load_entry(ToolState& tools, const ViewState& view, Model& model, Selection& selection,
                      const DisplayUnits& units, Messages& messages) {
    // Both checks come before the separator, so an inactive entry leaves no stray line in the
    // strip.
    if (view.view_3d) return;
    if (tools.tool.kind != ToolKind::NodalLoad && tools.tool.kind != ToolKind::MemberLoad) return;
    strip::separator(kWrapLoadOptions);
    if (tools.tool.kind == ToolKind::NodalLoad)
        nodal_entry(tools, model, selection, units, messages);
    else
        member_entry(tools, model, selection, units, messages);
}

// The click deletes without a further question in this function, which is why the tooltip names
// the count and the case beforehand. Nothing between the two target computations changes the tools
// or the model, so the deletion works on the loads that were counted.
void clear_case_loads(const ToolState& tools, const ViewState& view, Model& model, Messages& messages) {
    const ClearLoadsTarget target = clear_loads_target(tools, model);
    // Tested before the separator, for the same reason as in stage_load_entry().
    if (target.count == 0 || view.view_3d) return;
    strip::separator(kWrapLoadOptions);
    ButtonOptions button{icons::glyph_text(Icon::Trash2)};
    button.tooltip = clear_loads_tooltip(target, model);
    strip::place(strip::button_width(button.text), kWrapLoadOptions);
    if (widgets::themed_button(ButtonTone::Danger, true, button).clicked)
        clear_case_loads_now(tools, model, messages);
}

// Draws entries only and leaves the write to the caller, which must have opened the combo and must
// close it. Picking the entry already in use also returns a value.
std::optional<LoadCoordinateSystem> stage_load_axes_entries(LoadCoordinateSystem axes, bool distributed) {
    std::optional<LoadCoordinateSystem> picked;
    for (const LoadCoordinateSystem choice :
         {LoadCoordinateSystem::Global, LoadCoordinateSystem::GlobalProjected, LoadCoordinateSystem::Local}) {
        if (choice == LoadCoordinateSystem::GlobalProjected && !distributed) continue;
        const std::string text = axes_text(choice);
        if (ImGui::Selectable(text.c_str(), axes == choice)) picked = choice;
        record_widget({text,
                       WidgetKind::Button,
                       last_item_rect(),
                       true,
                       axes == choice,
                       Color::transparent(),
                       {0.0f, Color::transparent()},
                       {}});
        if (choice == LoadCoordinateSystem::GlobalProjected)
            strip::hover_text(i18n::tr("tool-load-projected-hint"));
    }
    return picked;
}

// The result may equal `current`, since a click on the marked button is reported too;
// change_member_load_kind() ignores that case.
std::optional<std::size_t> member_load_kind_picker(std::size_t current) {
    std::optional<std::size_t> clicked;
    for (std::size_t i = 0; i < kMemberLoadKindCount; ++i) {
        if (i > 0) ImGui::SameLine();
        // The index is captured by value, so each button keeps its own picture whenever the
        // painter is called.
        const auto paint = [i](Painter& painter, Rect rect, Color color) {
            paint_member_load_kind_icon(painter, rect, color, i);
        };
        if (widgets::segment_picture_button(i == current, "member_load_kind_" + std::to_string(i),
                                            {kKindButtonWidth, kKindButtonHeight}, paint,
                                            member_load_kind_text(i))
                .clicked)
            clicked = i;
    }
    return clicked;
}

}  // namespace qv::gui::tools
