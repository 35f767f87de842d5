#pragma once
// The toolkit side of the fields' text entries (UI library only): the fields register here as
// they are drawn, a Tab in an entry moves to the next field, and the application asks the open
// entry to commit before a document action runs.
//
// A field's frame:   const bool open = field_entry::add_field(id);   // before drawing it
//                    ... its text input, opened at once when `open` ...
//                    field_entry::leaves_entry(id)                    // Tab or a commit request

#include <string>

namespace qv::gui::field_entry {

// Registers the field with toolkit id `id` in the current window's section (a disabled field is
// passed over); true when a Tab from the field before asked it to open its entry in this frame.
bool add_field(unsigned id);
// Whether `id` is the field a Tab opens in this frame (no registration).
bool opens(unsigned id);
// Ends the current window's section (a collapsing header, an editor's group): Tab stays within
// a section.
void end_section();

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

// For the application, at the start of a frame: whether a text input holds the keyboard, or a
// Tab opens one in this frame.
bool entry_open();
// The open entry commits in this frame, when its field is drawn, as with Enter.
void request_commit();
// Whether an entry refused its text in this frame (call after every field was drawn).
bool refused_this_frame();

}  // namespace qv::gui::field_entry
