#pragma once
// The UI recorder written to the log for scripted runs of the real program: while the target
// "quillvane::ui" logs at debug level, every frame whose recorded widgets differ from the last
// logged frame writes one line per widget, so a script finds a widget's rectangle by its label.

#include "gui/shell/ui_recorder.hpp"

#include <string>
#include <vector>

namespace qv::gui {

// "widget button enabled selected 8 131 282 152 1  S235": the kind, "enabled" or "disabled",
// "selected" or "-", the rectangle rounded to whole points (x0 y0 x1 y1), then the label as drawn.
std::string recorder_line(const RecordedWidget& widget);

// Keeps the lines of the frame last logged.
class UiRecorderLog {
public:
    // The lines of this frame when they differ from those logged last, else nothing.
    std::vector<std::string> changed_lines(const std::vector<RecordedWidget>& widgets);

private:
    std::vector<std::string> last_;
};

}  // namespace qv::gui
