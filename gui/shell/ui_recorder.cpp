/*
 * Answers label and tooltip lookups with a linear scan over the widgets in the order they were
 * recorded; the pointers handed out go stale once the recorder records again or starts a new
 * frame.
 */
#include "gui/shell/ui_recorder.hpp"

namespace qv::gui {

const RecordedWidget* UiRecorder::find(std::string_view label, bool exact) const {
    for (const RecordedWidget& widget : widgets_) {
        if (exact ? widget.label == label : widget.label.find(label) != std::string::npos) return &widget;
    }
    return nullptr;
}

const RecordedWidget* UiRecorder::find_by_tooltip(std::string_view tooltip) const {
    for (const RecordedWidget& widget : widgets_)
        if (!widget.tooltip.empty() && widget.tooltip == tooltip) return &widget;
    return nullptr;
}

std::vector<const RecordedWidget*> UiRecorder::find_all(std::string_view label) const {
    std::vector<const RecordedWidget*> out;
    for (const RecordedWidget& widget : widgets_)
        if (widget.label == label) out.push_back(&widget);
    return out;
}

std::string_view visible_label(std::string_view label) {
    // "Open##file" gives "Open", and a label that starts with "##" gives an empty view.
    const std::size_t hashes = label.find("##");
    return hashes == std::string_view::npos ? label : label.substr(0, hashes);
}

}  // namespace qv::gui
