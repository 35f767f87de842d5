#pragma once
// The keyboard order of one GUI context's controls: which field or button a Tab moves to, which
// button holds the keyboard, and whether an entry is to commit. Every number and text field and
// every button takes part in the same way: Tab commits a field's entry as Enter does and moves on
// to the next control of the same window in drawing order (Shift+Tab to the one before), around
// the window's end to its start; a document action asked for during an entry has it commit
// first. The controls are known by their toolkit ids, in the order they were drawn.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui::field_entry {

// A control drawn in a frame: its window and its own id.
struct Slot {
    std::uint32_t window = 0;
    std::uint32_t control = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
};

// The control that a Tab (or, `backwards`, a Shift+Tab) from `from` moves to: the next (previous)
// control of the same window in `order`; past the window's last one its first (before the first
// its last); `from` itself when it is the window's only control. None when `from` is not in
// `order`.
std::optional<std::uint32_t> tab_target(std::span<const Slot> order, std::uint32_t from, bool backwards);

struct TabRequest {
    std::uint32_t from = 0;
    bool backwards = false;
};

// The per-context record; the frame number is the toolkit's.
struct FieldEntries {
    std::vector<Slot> order;              // this frame's controls so far, in drawing order
    std::vector<Slot> last_order;         // the frame before's
    std::optional<TabRequest> tab;        // a Tab taken this frame
    std::optional<std::uint32_t> reopen;  // a field to open again in the next frame
    std::optional<std::uint32_t> open;    // the control a Tab moves to in this frame
    std::optional<std::uint32_t> focus;   // the button that holds the keyboard
    int commit_frame = -1;                // the frame in which the open entry commits as with Enter
    int refused_frame = -1;               // the last frame in which an entry refused its text
};

// Begins a frame: the controls drawn so far become the last frame's order, and a Tab taken in the
// frame before (or a field's request to open again) names the control to move to. A button keeps
// the keyboard while it is drawn, until a Tab moves on or the pointer is pressed anywhere.
void begin_frame(FieldEntries& entries, bool pointer_pressed);

// Adds a field in `window`; true when it is the field to open.
bool add(FieldEntries& entries, std::uint32_t window, std::uint32_t field);
// Adds a button in `window`; true while it holds the keyboard (from the frame a Tab moves to it).
bool add_button(FieldEntries& entries, std::uint32_t window, std::uint32_t button);

}  // namespace qv::gui::field_entry
