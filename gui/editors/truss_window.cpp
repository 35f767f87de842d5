/*
 * Supplies the toolkit-free half of the truss generator window: combo box entries, the panel count
 * rule, the preview drawing and the reaction to a clicked button. fit_preview reduces the geometry
 * and the area to one scale and two centres, and PreviewFit::to_screen applies them to a point.
 * paint_preview sends member ends, supports and nodes through that same fit, so they line up.
 * handle_result is the one function here that touches the model, and it also decides whether the
 * parameter record, and with it the window, survives the frame.
 */
#include "gui/editors/truss_window.hpp"

#include "gui/canvas/support_symbols.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"

#include <algorithm>

namespace qv::gui::editors::truss_window {

using tools::truss_gen::TrussConnections;
using tools::truss_gen::TrussGeometry;
using tools::truss_gen::TrussStyle;

// The position in the list equals the enum value, and the window casts the picked position
// straight back to a TrussStyle. A style placed after Bowstring needs this loop bound moved, and
// the values must stay contiguous from 0.
std::vector<std::string> style_choices() {
    std::vector<std::string> out;
    for (std::uint8_t s = 0; s <= static_cast<std::uint8_t>(TrussStyle::Bowstring); ++s)
        out.emplace_back(tools::truss_gen::style_label(static_cast<TrussStyle>(s)));
    return out;
}

// Same contract as style_choices, with RigidFrame as the last value.
std::vector<std::string> connection_choices() {
    std::vector<std::string> out;
    for (std::uint8_t c = 0; c <= static_cast<std::uint8_t>(TrussConnections::RigidFrame); ++c)
        out.emplace_back(tools::truss_gen::connections_label(static_cast<TrussConnections>(c)));
    return out;
}

std::uint64_t edited_panels(std::uint64_t typed, TrussStyle style) {
    // Clamping comes first, so 0 becomes 2 and the increment below cannot overflow. With
    // Bowstring, 7 gives 8, 39 gives 40 and 75 gives 40.
    const std::uint64_t n = std::clamp(typed, kMinPanels, kMaxPanels);
    const bool even_only = style == TrussStyle::PitchedPratt || style == TrussStyle::PitchedHowe ||
                           style == TrussStyle::Bowstring;
    return even_only && n % 2 == 1 ? std::min(n + 1, kMaxPanels) : n;
}

// The initializers follow the field order of PreviewColors. Five of the six are plain Colors, so
// swapping two of those still compiles and only shows on screen.
PreviewColors preview_colors(bool dark, Color text, Color background, Stroke frame) {
    return {background,
            frame,
            dark ? Color::hex(0x60a5fa) : Color::hex(0x2563eb),
            text.scaled(0.85f),
            dark ? Color::hex(0x34d399) : Color::hex(0x059669),
            text};
}

// Screen y grows downwards, hence the minus. With scale 20 and box centre (6, 1), the node (0, 2)
// lands 120 points left of the screen centre and 20 above it.
Vec2 PreviewFit::to_screen(qv::Vec2 p) const {
    return {static_cast<float>(screen_center.x + (p.x - box_center.x) * scale),
            static_cast<float>(screen_center.y - (p.y - box_center.y) * scale)};
}

PreviewFit fit_preview(const TrussGeometry& geometry, Rect area) {
    PreviewFit fit;
    const Rect inner{{area.min.x + kPreviewMargin, area.min.y + kPreviewMargin},
                     {area.max.x - kPreviewMargin, area.max.y - kPreviewMargin}};
    fit.screen_center = inner.center();
    // front() below needs at least one node. Without nodes the default scale of 1 is returned.
    if (geometry.nodes.empty()) return fit;
    qv::Vec2 lo = geometry.nodes.front();
    qv::Vec2 hi = lo;
    for (const qv::Vec2& p : geometry.nodes) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The floor keeps the divisions below finite when the nodes lie on one line. The flat
    // direction then yields a huge ratio and the other direction sets the scale.
    const double width = std::max(hi.x - lo.x, kMinBoxSide);
    const double height = std::max(hi.y - lo.y, kMinBoxSide);
    // The smaller ratio wins so that both sides fit. A 12 m by 2 m box in a 360 by 140 area has
    // 308 by 88 points inside the margins: 25.7 against 44, so the scale is 25.7.
    fit.box_center = {(lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5};
    // A margin wider than the area leaves nothing to fit into; the drawing then collapses
    // onto the centre instead of turning over.
    fit.scale = std::max(0.0, std::min(static_cast<double>(inner.width()) / width,
                                       static_cast<double>(inner.height()) / height));
    return fit;
}

void paint_preview(Painter& painter, Rect area, const TrussGeometry& geometry, bool add_supports,
                   const PreviewColors& colors) {
    // Later shapes cover earlier ones: background, members, supports, then the nodes on top of the
    // member ends.
    painter.rect(area, kPreviewCornerRadius, colors.background, colors.frame);
    const PreviewFit fit = fit_preview(geometry, area);
    for (const tools::truss_gen::TrussMember& m : geometry.members) {
        // Indices are checked before use; a member that names a node outside the list is left out
        // of the drawing.
        if (m.start >= geometry.nodes.size() || m.end >= geometry.nodes.size()) continue;
        const Stroke stroke = m.chord ? Stroke{kChordWidth, colors.chord} : Stroke{kWebWidth, colors.web};
        painter.line(fit.to_screen(geometry.nodes[m.start]), fit.to_screen(geometry.nodes[m.end]), stroke);
    }
    if (add_supports) {
        for (const tools::truss_gen::TrussSupport& s : geometry.supports) {
            if (s.node >= geometry.nodes.size()) continue;
            // A support without a symbol is skipped.
            const auto glyph = viewport::canvas::SupportGlyph::of(s.support);
            if (!glyph) continue;
            viewport::canvas::paint_shapes(
                painter, viewport::canvas::support_glyph_shapes(*glyph, colors.support,
                                                                fit.to_screen(geometry.nodes[s.node]), 0.0));
        }
    }
    for (const qv::Vec2& p : geometry.nodes)
        painter.circle_filled(fit.to_screen(p), kNodeRadius, colors.node);
}

std::string summary_text(const TrussGeometry& geometry) {
    return i18n::tr_args("truss-preview-summary",
                         {{"nodes", geometry.nodes.size()}, {"members", geometry.members.size()}});
}

std::string generate_caption() { return icons::with_icon(Icon::Plus, i18n::tr("truss-generate")); }

void handle_result(std::optional<TrussWindowState>& window, TrussWindowResult result, bool close_pressed,
                   Model& model, const ToolState& tools, Selection& selection, Messages& messages,
                   ViewState& view) {
    if (!window) return;
    switch (result) {
        case TrussWindowResult::None:
            // The close button counts only when the content reported nothing, so a Generate in the
            // same frame still runs.
            if (close_pressed) window.reset();
            return;
        case TrussWindowResult::Cancel: window.reset(); return;
        case TrussWindowResult::Generate: break;
    }
    // Must be read before generating, since a successful run adds nodes.
    const bool was_empty = model.nodes().empty();
    const auto generated = tools::truss_gen::generate_truss(*window, model, tools, selection, messages);
    if (!generated) {
        messages.warning(generated.error());
        // The record is kept, so the user can correct the parameters and try again.
        return;
    }
    // The generator reads its parameters from the window, so the record may go only after it has
    // returned.
    window.reset();
    // A truss added to an existing model leaves the current views as they are.
    if (was_empty) {
        view.fit_pending = true;
        view.view3d.fit_pending = true;
    }
}

}  // namespace qv::gui::editors::truss_window
