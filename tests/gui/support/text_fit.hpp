#pragma once
// Reads the texts of a rendered frame back from its draw data and reports those that do not fit:
// a glyph cut by the clip rectangle it was drawn in (the space the text was given), and a
// wrapped text broken inside a word. Texts are found as runs of glyph quads (the atlas position
// of a quad names its glyph), so every text counts, whoever drew it: ImGui's widgets, tables and
// the canvas painter alike.
//
// A text in a window that scrolls sideways may run past the window's sides (it is scrolled out of
// view, not cut).
//
// A wrap is taken as inside a word when the two pieces on either side of the break join into
// a word of the language's catalogue or a part of one (and the first piece is no word of its own), or
// when two lines in a row hold one letter each. A text shortened to "…" alone fails too.

#include "gui/i18n/language.hpp"
#include "gui/shell/painter.hpp"

#include <string>
#include <unordered_set>
#include <vector>

struct ImDrawData;

namespace qv::gui::testing {

struct TextFault {
    // NothingLeft: a text shortened to the ellipsis alone (a box too narrow to show anything).
    enum class Kind { Cut, WrappedInWord, NothingLeft };
    Kind kind = Kind::Cut;
    std::string text;  // the glyphs of the run, blanks recovered from the gaps; lines joined by '|'
    Rect bounds;       // of the run's glyphs
    Rect clip;         // the clip rectangle it was drawn with
};

// The words of a language's catalogues: its message texts split at blanks and Fluent syntax.
class WordList {
public:
    explicit WordList(i18n::Language language);
    bool is_word(const std::string& token) const { return words_.contains(token); }
    // Whether `piece` is a word of the list or a part of one.
    bool inside_a_word(const std::string& piece) const;

private:
    std::unordered_set<std::string> words_;
};

// The faults of the current context's last rendered frame (call after ImGui::Render).
std::vector<TextFault> text_faults(const ImDrawData& draw_data, const WordList& words);
std::vector<TextFault> last_frame_text_faults(const WordList& words);

std::string describe(const TextFault& fault);

}  // namespace qv::gui::testing
