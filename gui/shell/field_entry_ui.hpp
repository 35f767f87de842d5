#pragma once
// The toolkit side of the keyboard order (UI library only): the fields and buttons register here
// as they are drawn, a Tab in an entry or on a button moves to the next control of the window,
// and the application asks the open entry to commit before a document action runs.
//
// A field's frame:   const bool open = field_entry::add_field(id);   // before drawing it
//                    ... its text input, opened at once when `open` ...
//                    field_entry::leaves_entry(id)                    // Tab or a commit request
// A button's frame:  ... the button ...
//                    const ButtonKeys keys = field_entry::button_keys();  // pressed by Enter

#include <string>

namespace qv::gui::field_entry {

// Registers the field with toolkit id `id` in the current window's order (a disabled field is
// passed over); true when a Tab from the control before asked it to open its entry in this frame.
bool add_field(unsigned id);
// Whether `id` is the field a Tab opens in this frame (no registration).
bool opens(unsigned id);
// Opens the entry of field `id` again in the next frame, as a Tab to it would: its text selected,
// ready for the next value. A click in between keeps it closed.
void open_again(unsigned id);
// The toolkit id of the item just added.
unsigned last_item();

// For the button-like item just added (a button, a segment button, a check box): registers it in
// the current window's order (a disabled one is passed over). While it holds the keyboard, from
// the frame a Tab moves to it, it shows the focus mark, Enter, keypad Enter or Space presses it,
// Tab and Shift+Tab move on, and Escape or a click anywhere lets the keyboard go.
struct ButtonKeys {
    bool focused = false;
    bool pressed = false;  // by the keyboard in this frame
};
ButtonKeys button_keys();
// For a check box just added, as button_keys; a press by the keyboard also flips `value`.
ButtonKeys check_box_keys(bool& value);

// For the field `id` whose text input is active: a Tab or Shift+Tab (taken for the next frame),
// or the application's commit request, ends the entry as Enter does. True when it does; the
// field then commits its text and the text input is let go.
bool leaves_entry(unsigned id);
// Makes the text input with `id`, drawn next in this frame, take the keyboard at once.
void activate_text_input(unsigned id);
// A field refused the text of its entry in this frame.
void note_refused();

// A text field on `text` (edited in place) that takes part in the Tab order; the toolkit's own
// tabbing is off in it. True when the text changed.
bool text_input(const char* label, const char* hint, std::string& text);

// For the application, at the start of a frame: whether a text input or a button holds the
// keyboard, or a Tab moves to a control in this frame.
bool entry_open();
// Whether a button holds the keyboard (and no text input).
bool button_focused();
// The open entry commits in this frame, when its field is drawn, as with Enter.
void request_commit();
// Whether an entry refused its text in this frame (call after every field was drawn).
bool refused_this_frame();

}  // namespace qv::gui::field_entry
