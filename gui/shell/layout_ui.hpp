#pragma once
// Layout helpers (UI library): each window's Begin/End in one place so that panels and windows
// draw content only, option windows, two-column grids, rows laid out left to right or right to
// left, and framed groups.

#include "gui/shell/painter.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace qv::gui::layout {

// Window flags as the toolkit defines them (ImGuiWindowFlags).
using WindowFlags = int;

// Begin and End of a window. `content` runs only while the window is shown; End always runs.
// Returns whether the content ran. `open` (may be null) gets a close button.
bool begin_window(std::string_view title, bool* open, WindowFlags flags);
void end_window();
template <class F>
bool window(std::string_view title, bool* open, WindowFlags flags, F&& content) {
    const bool shown = begin_window(title, open, flags);
    if (shown) content();
    end_window();
    return shown;
}

// An option window: centred on the display the first time it appears (pivot at its centre), not
// collapsible, not resizable, sized to its content, with the window fill of the theme.
bool begin_option_window(std::string_view title, bool* open);
void end_option_window();
template <class F>
bool option_window(std::string_view title, bool* open, F&& content) {
    const bool shown = begin_option_window(title, open);
    if (shown) content();
    end_option_window();
    return shown;
}

// A two-column grid: labels on the left, values on the right. `rows` calls grid_row for each.
// In a region too narrow for the widest label (as measured the frame before) beside a value
// kMinValueWidth wide, the grid stacks instead: each label stands on a line of its own above its
// value (shortened with "…" to the region, whole on hover) and the value takes the whole width.
// `cell_padding`: the table's cell padding for the grid, when given; `equal_columns`: side by
// side, the two columns share the width equally instead of the labels taking what they need.
inline constexpr float kMinValueWidth = 96.0f;
bool begin_grid(std::string_view id, const Vec2* cell_padding = nullptr, bool equal_columns = false);
void end_grid();
// Starts a row with its label (and hover text) and moves to the value cell; an empty label
// leaves the label cell empty (a stacked grid gives it no line). Values fill their cell unless
// `fill_value` is false.
void grid_label(std::string_view label, std::string_view tooltip = {}, bool fill_value = true);
// The same in two steps, for a label with its own hover text: the label, then the value cell.
void grid_label_cell(std::string_view label);
void grid_value_cell(bool fill_value = true);
// Whether the innermost open grid stacks its labels above its values.
bool grid_stacked();
// Sets the next item's width to `width`, or to the room left on the line when that is less.
void set_item_width(float width);
template <class F>
void grid(std::string_view id, F&& rows) {
    if (begin_grid(id)) {
        rows();
        end_grid();
    }
}
template <class F>
void grid_row(std::string_view label, F&& value) {
    grid_label(label);
    value();
}

// A table that scrolls sideways when it is wider than the region (as measured the frame before):
// its columns keep the width of their texts. Call end_wide_table only after true.
bool begin_wide_table(std::string_view id, int columns, int flags);
void end_wide_table();

// Items in a row from the right edge of the content region towards the left: call `place`
// with each item's width just before adding it.
class RightToLeftRow {
public:
    RightToLeftRow();
    void place(float width);

private:
    Vec2 start_;
    float right_;
    bool first_ = true;
};

// A row from left to right: call `next` between items.
void same_row();
// Between items of a row that wraps: beside the last item when the next one, `width` wide, ends
// inside the content region, else at the start of a new line. Call it right after the last item.
void same_row_if_fits(float width);

// The width of a plain button with this text.
float button_width(std::string_view text);

// A frame with an 8-point margin and corner radius 6 around `content`, in the separator colour.
void begin_framed_group();
void end_framed_group();
template <class F>
auto framed_group(F&& content) {
    begin_framed_group();
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
        content();
        end_framed_group();
    } else {
        auto result = content();
        end_framed_group();
        return result;
    }
}

}  // namespace qv::gui::layout
