/*
 * Draws the support, spring and settlement rows of the node section with ImGui. support_grid and
 * the spring part of springs_and_settlement change the caller's Support copy and raise a flag,
 * leaving the commit to the caller. The settlement part instead reads the stored support and load
 * case and writes to the model itself, at the end of the call. The change flags are only ever set
 * to true here, so a caller can collect several sections in one flag but has to start it at false.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/panels/details/support_rows.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::gui::panels::inspector {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool preset_box(NodeId node, Support& copy) {
    // Derived once before the loop, so the marked line stays the same while the list is drawn,
    // even when a click changes the copy.
    const SupportPreset derived = derive_preset(copy);
    bool changed = false;
    if (begin_choice_box("support_preset_" + std::to_string(node.value), preset_label(derived), 145.0f)) {
        for (std::size_t k = 0; k < kOfferedPresets.size(); ++k) {
            const SupportPreset preset = kOfferedPresets[k];
            if (choice_line(preset_label(preset), preset == derived, k))
                changed = pick_preset(copy, preset) || changed;
        }
        end_choice_box();
    }
    return changed;
}

// The angle in degrees with 1 decimal and the degree sign; typed text is a plain number,
// optionally followed by "°".
unit_field::FieldFormat angle_format() {
    unit_field::FieldFormat format;
    // Radians per shown degree, so a shown 90 is stored as about 1.5708.
    format.factor = kDegree;
    format.label = "\u00b0";
    format.digits = 1;
    format.speed = 1.0;
    format.parse = [](std::string_view text) -> std::optional<double> {
        std::string_view number = text;
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
        // The degree sign takes two bytes in UTF-8, so its whole length is removed and not one
        // character. "45°" leaves "45".
        if (number.ends_with("\u00b0")) number.remove_suffix(std::string_view("\u00b0").size());
        return unit_field::parse_number(number);
    };
    return format;
}

bool angle_rows(const Model& model, NodeId node, double& angle) {
    bool changed = false;
    const std::string hint = i18n::tr("inspector-support-angle-hint");
    row_label(i18n::tr("inspector-support-angle"), hint);
    const std::vector<double> candidates = align_candidates(model, node);
    const std::string align = i18n::tr("inspector-support-align-member");
    // Space kept free for the align button: its text, the padding on both sides and the gap before
    // it. With 200 available, a text of 80, padding 4 and spacing 8, the button takes 96 and the
    // field 104. The field never gets narrower than 60.
    const float button = candidates.empty()
                             ? 0.0f
                             : ImGui::CalcTextSize(align.c_str()).x +
                                   ImGui::GetStyle().FramePadding.x * 2.0f + ImGui::GetStyle().ItemSpacing.x;
    ImGui::SetNextItemWidth(std::max(60.0f, ImGui::GetContentRegionAvail().x - button));
    if (unit_field::quantity_field("support_angle", angle, angle_format()).changed) {
        // The field can return angles beyond a full turn; a typed 400 ends as 360°.
        angle = clamp_angle(angle);
        changed = true;
    }
    hover_text(hint);
    // next_aligned_angle needs at least one candidate, so a node without member directions gets no
    // button.
    if (!candidates.empty()) {
        ImGui::SameLine();
        ButtonOptions options{align};
        options.small = true;
        if (widgets::themed_button(ButtonTone::Secondary, true, options).clicked) {
            angle = next_aligned_angle(candidates, angle);
            changed = true;
        }
    }
    row_label({});
    // Narrows the horizontal gap between the quick angles and keeps the vertical one. It has to be
    // popped after the loop, or later widgets would inherit it.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(3.0f, ImGui::GetStyle().ItemSpacing.y));
    for (std::size_t k = 0; k < kQuickAngles.size(); ++k) {
        const int degrees = kQuickAngles[k];
        if (k > 0) {
            // The width is measured in the small font so that the wrap decision fits the small
            // choice drawn next. The first choice skips this and always starts the row.
            ImGui::PushFont(theme::small_font());
            const float width = ImGui::CalcTextSize(quick_angle_label(degrees).c_str()).x;
            ImGui::PopFont();
            layout::same_row_if_fits(width);
        }
        if (small_choice(quick_angle_label(degrees), quick_angle_selected(angle, degrees))) {
            angle = static_cast<double>(degrees) * kDegree;
            changed = true;
        }
    }
    ImGui::PopStyleVar();
    return changed;
}

}  // namespace

void support_grid(NodeId node, Support& copy, bool& changed, const Model& model) {
    if (!begin_props_grid("node_support_grid", node.value)) return;
    row_label(i18n::tr("inspector-support"));
    if (preset_box(node, copy)) changed = true;
    row_label("DOFs");
    // The toggles act on the flags the preset box may just have changed, so both controls work on
    // the same copy within a frame.
    restraint_toggles(copy.ux, copy.uy, copy.rz, changed);
    // The angle rows appear only for an effective support. This is tested after the preset and
    // toggles, so a support that becomes effective in this frame shows its angle at once.
    if (copy.is_effective() && angle_rows(model, node, copy.angle)) changed = true;
    end_props_grid();
}

void springs_and_settlement(bool& springs_changed, NodeId node, Support& copy, Model& model,
                            const DisplayUnits& units, std::optional<LoadCaseId> load_case) {
    if (begin_props_grid("springs", node.value)) {
        const std::string hint = i18n::tr("inspector-spring-hint");
        for (const SpringAxis axis : {SpringAxis::X, SpringAxis::Y, SpringAxis::Rz}) {
            row_label(spring_name(axis), hint);
            double& value = spring_value(copy, axis);
            // The field edits a local value, so a non-finite result never reaches the support.
            double edited = value;
            // A tiny negative width makes ImGui stretch the item to the right edge.
            ImGui::SetNextItemWidth(-FLT_MIN);
            ImGui::BeginDisabled(!spring_enabled(copy, axis));
            const bool changed =
                unit_field::quantity_field(spring_name(axis), edited, spring_field_format(units, axis))
                    .changed;
            ImGui::EndDisabled();
            // The field keeps 0 … the largest finite number.
            if (changed && std::isfinite(edited)) {
                // A negative result becomes 0. Dragging a stiffness of 0 downwards therefore gives
                // 0 again and reports no change.
                edited = std::max(0.0, edited);
                if (edited != value) {
                    value = edited;
                    springs_changed = true;
                }
            }
        }
        end_props_grid();
    }
    if (!shows_settlement(model, node, load_case)) return;
    // shows_settlement has just confirmed both the case and the support, which is what permits
    // these dereferences without a check.
    const LoadCase& stored_case = **model.load_case_by_id(*load_case);
    const Support stored = *model.support_at(node);
    const SupportDisplacement before = settlement_of(stored_case, node);
    SupportDisplacement values = before;
    ellipsis::text(i18n::tr_args("inspector-settlement", {{"case", stored_case.name}}));
    hover_text(i18n::tr("inspector-settlement-hint"));
    if (begin_props_grid("settlement", node.value)) {
        row_label("\u0394x");
        ImGui::SetNextItemWidth(-FLT_MIN);
        // Only a restrained direction can be given a settlement. A disabled field leaves its value
        // as it was read, so the commit carries it along with the others.
        ImGui::BeginDisabled(!stored.ux);
        unit_field::unit_drag_value("settlement_ux", values.ux, units.displacement, 3);
        ImGui::EndDisabled();
        row_label("\u0394y");
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImGui::BeginDisabled(!stored.uy);
        unit_field::unit_drag_value("settlement_uy", values.uy, units.displacement, 3);
        ImGui::EndDisabled();
        row_label("\u0394\u03b8");
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImGui::BeginDisabled(!stored.rz);
        unit_field::unit_drag_value("settlement_rz", values.rz, units.rotation, 3);
        ImGui::EndDisabled();
        end_props_grid();
    }
    // Runs also when the grid is closed; the values then equal the stored ones and nothing is
    // written.
    commit_settlement(model, *load_case, node, values);
}

}  // namespace qv::gui::panels::inspector
