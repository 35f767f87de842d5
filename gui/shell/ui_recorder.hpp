#pragma once
// What the shell widgets drew in a frame, for tests that click by label. The widgets report to
// the recorder of their GUI context when one is installed (the test harness does); the program
// itself installs none.

#include "gui/shell/painter.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui {

enum class WidgetKind : std::uint8_t {
    Button,         // themed, tone, primary and secondary buttons, footer buttons
    SegmentButton,  // segment buttons and toolbar toggles
    IconButton,     // icon, icon-label and delete buttons
    Section,        // the header of a section frame
    QuantityField,
    Menu,  // drop-down menu buttons
};

struct RecordedWidget {
    std::string label;  // the text shown, without ImGui's "##" id part
    WidgetKind kind = WidgetKind::Button;
    Rect rect;
    bool enabled = true;
    bool selected = false;
    Color fill{};     // the base fill it was drawn with (transparent: the toolkit's own)
    Stroke border{};  // width 0 when there is none
    std::string tooltip{};
    bool focused = false;  // a button holding the keyboard
};

class UiRecorder {
public:
    void begin_frame() { widgets_.clear(); }
    void record(RecordedWidget widget) { widgets_.push_back(std::move(widget)); }

    const std::vector<RecordedWidget>& widgets() const { return widgets_; }
    // The first widget whose label equals `label`, or contains it when `exact` is false.
    const RecordedWidget* find(std::string_view label, bool exact = true) const;
    // The first widget whose hover text equals `tooltip` (icon buttons have only a glyph).
    const RecordedWidget* find_by_tooltip(std::string_view tooltip) const;
    // All widgets with that label.
    std::vector<const RecordedWidget*> find_all(std::string_view label) const;

private:
    std::vector<RecordedWidget> widgets_;
};

// The visible part of an ImGui label: the text before "##".
std::string_view visible_label(std::string_view label);

}  // namespace qv::gui
