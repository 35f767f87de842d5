/*
 * Draws the truss generator window with Dear ImGui and passes its outcome on. Each frame host
 * opens the window, show lets fields edit the parameters in place, and the geometry is then
 * computed from the values just edited. That one result feeds the preview or the error text and
 * decides whether Generate is enabled. The parameter record is the only state kept between frames
 * here, and host hands it to handle_result after the window has been drawn, because that call may
 * destroy it.
 */
#include "gui/editors/editor_common.hpp"
#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/editors/truss_window.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::editors::truss_window {
namespace {

using tools::truss_gen::TrussConnections;
using tools::truss_gen::TrussStyle;

constexpr float kComboWidth = 220.0f;
constexpr float kLengthWidth = 220.0f;
constexpr float kOriginWidth = 90.0f;

// Clamping keeps the conversion to a byte in range, and adding 0.5 before truncating rounds to
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
Color from_imvec4(const ImVec4& c) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return Color::from_unmultiplied(channel(c.x), channel(c.y), channel(c.z), channel(c.w));
}

// Starts a row, writes the label and leaves the cursor in the second column, so the next widget
// drawn becomes the row's value. Call it only between BeginTable and EndTable.
void label_cell(const std::string& text) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // Lowers the text to the baseline of the framed widget beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    ImGui::TableNextColumn();
}

// The field works on a double, so the count goes through a local copy and is stored only when the
// field reports a change. The cast drops any fraction before edited_panels applies the limits and
// the style's parity.
void panels_field(TrussWindowState& params) {
    double value = static_cast<double>(params.panels);
    ImGui::SetNextItemWidth(kLengthWidth);
    if (unit_field::quantity_field(
            "truss_panels", value,
            unit_field::integer_format(static_cast<double>(kMinPanels), static_cast<double>(kMaxPanels), 0.2))
            .changed)
        params.panels = edited_panels(static_cast<std::uint64_t>(value), params.style);
}

// Read from the live style on each call, so a theme switch reaches the preview the next time it is
// drawn.
PreviewColors current_preview_colors() {
    const ImGuiStyle& style = ImGui::GetStyle();
    const Stroke frame{1.0f, from_imvec4(style.Colors[ImGuiCol_Border])};
    return preview_colors(theme::is_dark(), from_imvec4(style.Colors[ImGuiCol_Text]),
                          UiPalette::for_ui().panel, frame);
}

void preview(const tools::truss_gen::TrussGeometry& geometry, bool add_supports) {
    const float width = std::min(ImGui::GetContentRegionAvail().x, kPreviewMaxWidth);
    // Taken before Dummy, which moves the cursor past the reserved space. Painting into the draw
    // list does not advance the layout, so without Dummy the summary would overlap the drawing.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::Dummy({std::max(width, 1.0f), kPreviewHeight});
    // Must have the same size as the Dummy above; the lower bound of 1 keeps the area from
    // vanishing in a very narrow window.
    const Rect area = Rect::from_min_size({pos.x, pos.y}, {std::max(width, 1.0f), kPreviewHeight});
    {
        // The painter clips to the area until it goes; the summary below lies outside.
        ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
        paint_preview(painter, area, geometry, add_supports, current_preview_colors());
    }
    weak_text(summary_text(geometry));
}

}  // namespace

// Lays out both coordinates on one line inside the table cell that fields has opened.
// SetNextItemWidth affects a single item, so it is repeated for Y.
void origin_row(TrussWindowState& params, LengthUnit unit) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("X");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(kOriginWidth);
    unit_field::unit_drag_value("truss_origin_x", params.origin_x, unit, 3);
    ImGui::SameLine();
    ImGui::TextUnformatted("Y");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(kOriginWidth);
    unit_field::unit_drag_value("truss_origin_y", params.origin_y, unit, 3);
}

void fields(TrussWindowState& params, LengthUnit unit) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {5.0f, 3.0f});  // 10 between columns, 6 between rows
    // EndTable belongs inside this branch, since ImGui wants it only after BeginTable returned
    // true. The style variable was pushed unconditionally, so its pop stays outside.
    if (ImGui::BeginTable("truss_fields", 2, ImGuiTableFlags_SizingFixedFit)) {
        label_cell(i18n::tr("truss-style"));
        const std::vector<std::string> styles = style_choices();
        // The enum value serves as index into the list without a check, so params.style must be
        // one of the listed styles.
        const auto style_index = static_cast<std::size_t>(params.style);
        // An empty result means nothing was picked this frame and the style stays; otherwise the
        // index converts directly to the enum.
        if (const auto picked =
                combo("truss_style_combo", styles[style_index], styles, style_index, kComboWidth))
            params.style = static_cast<TrussStyle>(*picked);

        label_cell(i18n::tr("truss-span"));
        ImGui::SetNextItemWidth(kLengthWidth);
        unit_field::unit_drag_value("truss_span", params.span, unit, 3);
        label_cell(i18n::tr("truss-height"));
        ImGui::SetNextItemWidth(kLengthWidth);
        unit_field::unit_drag_value("truss_height", params.height, unit, 3);
        label_cell(i18n::tr("truss-panels"));
        panels_field(params);
        label_cell(i18n::tr("truss-origin"));
        origin_row(params, unit);

        label_cell(i18n::tr("truss-connections"));
        const std::vector<std::string> modes = connection_choices();
        const auto mode_index = static_cast<std::size_t>(params.connections);
        if (const auto picked = combo("truss_conn_combo", modes[mode_index], modes, mode_index, kComboWidth))
            params.connections = static_cast<TrussConnections>(*picked);

        ImGui::TableNextRow();
        // The first column is left empty so that the check box lines up with the value fields.
        ImGui::TableNextColumn();
        ImGui::TableNextColumn();
        check_box(i18n::tr("truss-add-supports"), params.add_supports);
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
}

TrussWindowResult show(TrussWindowState& params, LengthUnit unit) {
    // Runs before the geometry is computed, so the preview, the error and the button reflect an
    // edit in the same frame.
    fields(params, unit);
    ImGui::Dummy({0.0f, 6.0f});
    const auto geometry = tools::truss_gen::truss_geometry(params);
    if (geometry) {
        preview(*geometry, params.add_supports);
    } else {
        ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(problem_color(theme::is_dark())));
        ImGui::TextUnformatted(geometry.error().c_str());
        ImGui::PopStyleColor();
    }
    DialogFooter footer;
    footer.primary_caption = generate_caption();
    // Parameters without a valid geometry cannot be submitted; the test after the footer repeats
    // the condition for the click itself.
    footer.primary_enabled = geometry.has_value();
    footer.second_caption = cancel_caption();
    const FooterClicks clicks = widgets::dialog_footer(footer);
    if (clicks.primary && geometry) return TrussWindowResult::Generate;
    if (clicks.second) return TrussWindowResult::Cancel;
    return TrussWindowResult::None;
}

void host(std::optional<TrussWindowState>& window, LengthUnit unit, Model& model, const ToolState& tools,
          Selection& selection, Messages& messages, ViewState& view) {
    if (!window) return;
    bool open = true;
    // Stays None unless the content reports a click, so handle_result then looks only at the close
    // button.
    TrussWindowResult result = TrussWindowResult::None;
    // ImGui derives the window's identity from the part after "###", so a title in another
    // language still names the same window.
    layout::option_window(i18n::tr("truss-title") + "###truss_window", &open,
                          [&] { result = show(*window, unit); });
    // Called after the content has finished, because show holds a reference into the record that
    // this call may reset.
    handle_result(window, result, !open, model, tools, selection, messages, view);
}

}  // namespace qv::gui::editors::truss_window
