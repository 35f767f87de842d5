/*
 * Turns a frame's widgets into text lines and returns them only when that text differs from the
 * previous frame's.
 */
#include "gui/shell/ui_recorder_log.hpp"

#include <cmath>

namespace qv::gui {

namespace {

const char* kind_name(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Button: return "button";
        case WidgetKind::SegmentButton: return "segment";
        case WidgetKind::IconButton: return "icon";
        case WidgetKind::Section: return "section";
        case WidgetKind::QuantityField: return "field";
        case WidgetKind::Menu: return "menu";
    }
    return "widget";
}

// lround has no defined result for NaN or infinity, so both are written as "NaN".
std::string point(float v) { return std::isfinite(v) ? std::to_string(std::lround(v)) : "NaN"; }

}  // namespace

std::string recorder_line(const RecordedWidget& widget) {
    std::string line = "widget ";
    line += kind_name(widget.kind);
    line += widget.enabled ? " enabled " : " disabled ";
    line += widget.selected ? "selected " : "- ";
    line += point(widget.rect.min.x) + ' ' + point(widget.rect.min.y) + ' ' + point(widget.rect.max.x) + ' ' +
            point(widget.rect.max.y) + ' ';
    line += widget.label;
    return line;
}

std::vector<std::string> UiRecorderLog::changed_lines(const std::vector<RecordedWidget>& widgets) {
    std::vector<std::string> lines;
    lines.reserve(widgets.size());
    for (const RecordedWidget& widget : widgets) lines.push_back(recorder_line(widget));
    // Fill, border, tooltip and focus are not part of the lines, so a change in those alone
    // returns nothing. A frame that becomes empty also returns nothing, yet it is remembered.
    if (lines == last_) return {};
    last_ = lines;
    return lines;
}

}  // namespace qv::gui
