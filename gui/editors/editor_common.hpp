#pragma once
// What every editor window shares: its mode, the outcome it hands to the host each frame, the
// colour of its problem lines and the two footer captions.

#include "core/model/ids.hpp"
#include "gui/shell/color.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace qv::gui::editors {

// New, or Edit of the object with `id`. A closed editor is an empty slot of the host.
template <class Id>
struct EditorMode {
    enum class Tag : std::uint8_t { New = 0, Edit = 1 };
    Tag tag = Tag::New;
    Id id{};

    static EditorMode new_object() { return {}; }
    static EditorMode edit(Id object) { return {Tag::Edit, object}; }
    bool is_new() const { return tag == Tag::New; }
    // The edited object's id; none in New mode.
    std::optional<Id> edited() const { return is_new() ? std::nullopt : std::optional<Id>(id); }
    friend bool operator==(const EditorMode&, const EditorMode&) = default;
};

// What the material and section editors return every frame.
template <class Id>
struct EditorOutcome {
    enum class Kind : std::uint8_t { Open = 0, Cancelled = 1, Saved = 2 };
    Kind kind = Kind::Open;
    Id id{};  // the stored object, for Saved

    static EditorOutcome open() { return {}; }
    static EditorOutcome cancelled() { return {Kind::Cancelled, {}}; }
    static EditorOutcome saved(Id object) { return {Kind::Saved, object}; }
    friend bool operator==(const EditorOutcome&, const EditorOutcome&) = default;
};

// The red of problem lines: #f87171 in dark mode, #b91c1c otherwise.
constexpr Color problem_color(bool dark) { return dark ? Color::hex(0xf87171) : Color::hex(0xb91c1c); }

// A problem line: a bullet (U+2022), a blank and the text.
std::string problem_line(const std::string& problem);

// The footer captions: the check glyph and "Apply", the x glyph and "Cancel".
std::string apply_caption();
std::string cancel_caption();

}  // namespace qv::gui::editors
