/*
 * Draws the Highlights body with Dear ImGui and returns the result the user asked to see, if any.
 * show builds one BodyView, draws the texts, arrows, dots and pin button from it while collecting
 * clicks, and applies them only at the end. The whole body therefore shows one kind per frame, and
 * a move appears when it is next drawn. It needs a current ImGui window to draw into.
 */
#include "gui/results/result_highlights_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>

#include <cfloat>
#include <cmath>

namespace qv::gui::result_highlights {
namespace {

constexpr float kValueSize = 24.0f;

// Each push is matched by a pop under the same flag, since a leftover entry would carry the font
// or colour over to later widgets.
void wrapped(const std::string& s, bool small, bool weak) {
    if (small) ImGui::PushFont(theme::small_font());
    if (weak) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ellipsis::wrapped(s);
    if (weak) ImGui::PopStyleColor();
    if (small) ImGui::PopFont();
}

// The value at 24 points, scaled from the largest baked font.
void value_label(const std::string& s) {
    ImFont* font = theme::font_for_size(static_cast<float>(fonts::largest_size));
    // FLT_MAX sets no width limit and 0 turns wrapping off, so a long value is neither cut nor
    // wrapped.
    const ImVec2 size = font->CalcTextSizeA(kValueSize, FLT_MAX, 0.0f, s.c_str(), s.c_str() + s.size());
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddText(font, kValueSize, pos, ImGui::GetColorU32(ImGuiCol_Text), s.c_str(),
                                        s.c_str() + s.size());
    // Text added to the draw list does not move the layout cursor; without this item the next
    // widget would overlap the value.
    ImGui::Dummy(size);
}

Color text_colour() {
    const ImVec4 c = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    // Style channels run from 0 to 1 with straight alpha; 0.5 becomes 128.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return Color::from_unmultiplied(channel(c.x), channel(c.y), channel(c.z), channel(c.w));
}

}  // namespace

std::optional<analysis::AnalysisTarget> show(const analysis::CaseResults& displayed, const Model& model,
                                             const DisplayUnits& units, const analysis::AnalysisResults* all,
                                             HighlightDeck& deck, std::set<HighlightKind>& pinned,
                                             ResultsViewSettings& results_view, CaptionCache& cache) {
    const BodyView view = body_view(displayed, model, units, all, deck, pinned, cache);
    BodyClicks clicks;
    ellipsis::text(view.title);
    value_label(view.value_text);
    wrapped(view.location_text, false, true);
    if (view.governing) {
        ImGui::Dummy({0.0f, 2.0f});
        wrapped(view.governing->text, true, view.governing->governs);
        if (!view.governing->governs) {
            ButtonOptions button;
            button.text = view.governing->show_label;
            button.tooltip = view.governing->show_hint;
            clicks.show_governing = widgets::themed_button(ButtonTone::Secondary, true, button).clicked;
        }
    }
    ImGui::Dummy({0.0f, 2.0f});
    // The row wraps in a narrow panel.
    clicks.previous = widgets::icon_button(Icon::ArrowLeft, view.previous_hint).clicked;
    layout::same_row_if_fits(layout::button_width(icons::glyph_text(Icon::ArrowRight)));
    clicks.next = widgets::icon_button(Icon::ArrowRight, view.next_hint).clicked;
    layout::same_row_if_fits(kDotsSize.x);
    const float row = ImGui::GetFrameHeight();
    // Read before the Dummy moves the cursor on; that item reserves the dots' place in the row.
    // With a frame height of 24 the 14-point strip is set 5 points down, which centres it beside
    // the buttons.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy({kDotsSize.x, row});
    {
        const Rect area = Rect::from_min_size({at.x, at.y}, {kDotsSize.x, row});
        ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
        paint_dots(painter, {at.x, at.y + (row - kDotsSize.y) * 0.5f}, view.index, text_colour());
    }
    const std::string pin_caption = icons::with_icon(Icon::Pin, view.pin_label);
    layout::same_row_if_fits(layout::button_width(pin_caption));
    const Response pin = widgets::segment_button(view.pinned, pin_caption);
    // Passing the hint through %s keeps a percent sign in a translation from being read as a
    // format.
    if (pin.hovered) ImGui::SetTooltip("%s", view.pin_hint.c_str());
    clicks.pin = pin.clicked;
    return apply_clicks(view, clicks, deck, pinned, results_view);
}

}  // namespace qv::gui::result_highlights
