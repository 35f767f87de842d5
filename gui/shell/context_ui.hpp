#pragma once
// The shell's per-GUI-context state (UI library only): widget memory, the light and dark styles,
// the current theme, the fields' text entries and the optional UI recorder. It lives as long as its ImGui
// context: created on first use, destroyed with the context.

#include "gui/shell/field_entry.hpp"
#include "gui/shell/ui_recorder.hpp"
#include "gui/shell/widget_memory.hpp"

#include <imgui.h>

#include <optional>

namespace qv::gui {

struct ShellContext {
    WidgetMemory memory;
    ImGuiStyle light_style;
    ImGuiStyle dark_style;
    bool styles_applied = false;
    bool dark = false;                  // the theme showing
    std::array<ImFont*, 7> fonts{};     // 10..16 pixels, null until installed
    UiRecorder* recorder = nullptr;     // installed by tests
    std::optional<double> repaint_at;   // toolkit time a widget wants a frame at, if any
    field_entry::FieldEntries entries;  // begins each frame with the toolkit's
};

// The state of the current ImGui context (which must exist).
ShellContext& shell_context();
ShellContext& shell_context(ImGuiContext* context);

inline WidgetMemory& widget_memory() { return shell_context().memory; }

// A widget that changes by itself (a fading mark) asks for a frame at toolkit time `at`; the
// earliest request of a frame wins.
void request_repaint(double at);
// The frame's earliest request, cleared.
std::optional<double> take_repaint();

// Reports a widget to the context's recorder, if any.
void record_widget(RecordedWidget widget);

// The last item's rectangle.
Rect last_item_rect();

// Reports the last item as an enabled choice (check box, radio or segment button) with its label
// and whether it is selected.
void record_choice(const std::string& label, bool selected);

ImVec4 to_imvec4(Color color);

}  // namespace qv::gui
