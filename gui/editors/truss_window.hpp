#pragma once
// The "Generate truss" window: the truss generator's parameters, a live preview of the truss they
// describe, and Generate or Cancel. The shell holds the window as an optional parameter record,
// present while it is open; opening it with a fresh record gives the defaults (origin (0, 0),
// span 12 m, height 2 m, 6 panels, Pratt, pin-jointed, supports on).
//
// This header and truss_window.cpp need no toolkit: the choices, the panel rule, the preview's
// fit and painting on any painter and the handling of the window's result. The window itself is
// in truss_window_ui.cpp.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "gui/tools/truss_gen.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

class Messages;

// The open truss window's state: the parameters as edited.
using TrussWindowState = tools::truss_gen::TrussParams;

namespace editors::truss_window {

// What the window's content reports each frame.
enum class TrussWindowResult : std::uint8_t { None = 0, Generate = 1, Cancel = 2 };

// Panel count limits of the field.
inline constexpr std::uint64_t kMinPanels = 2;
inline constexpr std::uint64_t kMaxPanels = 40;

// The preview's size (points) and the margin of the fitted drawing inside it.
inline constexpr float kPreviewMaxWidth = 360.0f;
inline constexpr float kPreviewHeight = 140.0f;
inline constexpr float kPreviewMargin = 26.0f;
inline constexpr float kPreviewCornerRadius = 4.0f;
inline constexpr float kChordWidth = 2.2f;
inline constexpr float kWebWidth = 1.3f;
inline constexpr float kNodeRadius = 2.5f;
// The smallest model box side the fit divides by (m).
inline constexpr double kMinBoxSide = 1e-6;

// The entries of the two combo boxes: the plain English labels in value order.
std::vector<std::string> style_choices();
std::vector<std::string> connection_choices();

// The count the field stores after the user set it to `typed`: clamped to 2..40, and for the
// pitched and arched styles an odd count is raised to the next even one (at most 40).
std::uint64_t edited_panels(std::uint64_t typed, tools::truss_gen::TrussStyle style);

// The colours of the preview.
struct PreviewColors {
    Color background;
    Stroke frame;
    Color chord;    // #60a5fa dark, #2563eb light
    Color web;      // the text colour at 85 %
    Color support;  // #34d399 dark, #059669 light
    Color node;
};
PreviewColors preview_colors(bool dark, Color text, Color background, Stroke frame);

// Where the geometry lands in a preview area: the area shrunk by the margin holds the nodes'
// bounding box scaled uniformly (each box side at least 1e-6 m) and centred; y grows upwards.
struct PreviewFit {
    double scale = 1.0;  // points per metre
    qv::Vec2 box_center;
    Vec2 screen_center;
    Vec2 to_screen(qv::Vec2 p) const;
};
PreviewFit fit_preview(const tools::truss_gen::TrussGeometry& geometry, Rect area);

// The preview in `area`: the rounded background, the members (chords blue and wide, the web in
// the text colour), the supports when `add_supports` (the canvas's pinned and roller symbols at
// angle 0), then every node as a dot.
void paint_preview(Painter& painter, Rect area, const tools::truss_gen::TrussGeometry& geometry,
                   bool add_supports, const PreviewColors& colors);

// `truss-preview-summary` with the geometry's node and member counts.
std::string summary_text(const tools::truss_gen::TrussGeometry& geometry);

// The primary footer caption: the plus glyph and "Generate" (Cancel is the editors' caption).
std::string generate_caption();

// What the host does with a frame's result. None keeps the parameters unless the title bar's
// close button was pressed; Cancel closes; Generate runs the generator with the member tool's
// options and, on success, closes the window and asks both views to fit when the model had no
// node before; a refused generation logs its text as a warning and keeps the window open.
void handle_result(std::optional<TrussWindowState>& window, TrussWindowResult result, bool close_pressed,
                   Model& model, const ToolState& tools, Selection& selection, Messages& messages,
                   ViewState& view);

// The window (UI library): while `window` holds parameters, shows it centred on its first
// appearance, fixed in size, with a close button, and handles its result.
void host(std::optional<TrussWindowState>& window, LengthUnit unit, Model& model, const ToolState& tools,
          Selection& selection, Messages& messages, ViewState& view);

// The content (UI library): the field grid, the preview or the geometry's error in red, and the
// footer; edits `params` in place.
TrussWindowResult show(TrussWindowState& params, LengthUnit unit);
// The grid rows and the origin row (UI library).
void fields(TrussWindowState& params, LengthUnit unit);
void origin_row(TrussWindowState& params, LengthUnit unit);

}  // namespace editors::truss_window
}  // namespace qv::gui
