#pragma once
// The text entries of one GUI context's fields: which field a Tab opens and whether an entry is
// to commit. Every number and text field takes part in the same way: Tab commits its entry as
// Enter does and opens the next field of the same window section (Shift+Tab the previous one);
// a document action asked for during an entry has it commit first. The fields are known by their
// toolkit ids, in the order they were drawn.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui::field_entry {

// A field drawn in a frame: its window, the section of the window it lies in (counted from 0 in
// drawing order) and its own id.
struct Slot {
    std::uint32_t window = 0;
    std::uint32_t section = 0;
    std::uint32_t field = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
};

// The field that a Tab (or, `backwards`, a Shift+Tab) from `from` opens: the next (previous)
// field of the same window and section in `order`. None past the last (first) one, or when
// `from` is not in `order`.
std::optional<std::uint32_t> tab_target(std::span<const Slot> order, std::uint32_t from, bool backwards);

struct TabRequest {
    std::uint32_t from = 0;
    bool backwards = false;
};

// The per-context record; the frame number is the toolkit's.
struct FieldEntries {
    std::vector<Slot> order;                          // this frame's fields so far, in drawing order
    std::vector<Slot> last_order;                     // the frame before's
    std::map<std::uint32_t, std::uint32_t> sections;  // window → its section being drawn
    std::optional<TabRequest> tab;                    // a Tab taken this frame
    std::optional<std::uint32_t> open;                // the field a Tab opens in this frame
    int commit_frame = -1;   // the frame in which the open entry commits as with Enter
    int refused_frame = -1;  // the last frame in which an entry refused its text
};

// Begins a frame: the fields drawn so far become the last frame's order, and a Tab taken in the
// frame before names the field to open.
void begin_frame(FieldEntries& entries);

// Adds a field in `window`'s current section; true when it is the field to open.
bool add(FieldEntries& entries, std::uint32_t window, std::uint32_t field);

// Ends `window`'s current section: the fields drawn after this belong to the next one.
void end_section(FieldEntries& entries, std::uint32_t window);

}  // namespace qv::gui::field_entry
