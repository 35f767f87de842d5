/*
 * Reads text back from rendered ImGui geometry. Six indices at a time are matched against glyph
 * quads through an index keyed by atlas position; matched glyphs are chained into runs by font,
 * scale and pen position, and each finished run is judged for cuts, a lone ellipsis and breaks
 * inside a word. The word list that the last check needs is split from a language's catalogue
 * texts. The glyph index and the list of sideways-scrolling windows come from the current ImGui
 * context, so the draw data must belong to that context, and a frame must be rendered before it is
 * read.
 */
#include "support/text_fit.hpp"

#include "core/text/utf8.hpp"
#include "gui/i18n/catalog.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace qv::gui::testing {
namespace {

// Both pointers are borrowed from the atlas and own nothing.
struct GlyphRef {
    const ImFont* font = nullptr;
    const ImFontGlyph* glyph = nullptr;
};

// Packs the exact bits of both floats into one key, with no tolerance. That works because ImGui
// copies a glyph's U0 and V0 unchanged into the first vertex of an unclipped quad.
std::uint64_t uv_key(float u, float v) {
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(u)) << 32) |
           std::bit_cast<std::uint32_t>(v);
}

// The glyphs of an atlas by the atlas position of their top-left corner.
class GlyphIndex {
public:
    // Invisible glyphs such as the blank are left out because ImGui emits no quad for them. Where
    // two glyphs share an atlas corner, emplace keeps the first.
    explicit GlyphIndex(const ImFontAtlas& atlas) {
        for (const ImFont* font : atlas.Fonts)
            for (const ImFontGlyph& glyph : font->Glyphs)
                if (glyph.Visible) glyphs_.emplace(uv_key(glyph.U0, glyph.V0), GlyphRef{font, &glyph});
    }
    const GlyphRef* find(float u, float v) const {
        const auto it = glyphs_.find(uv_key(u, v));
        return it == glyphs_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::uint64_t, GlyphRef> glyphs_;
};

// Builds the index at the first request for an atlas and keeps it for the life of the process, so
// later frames skip the walk over the glyphs.
const GlyphIndex& glyph_index(const ImFontAtlas& atlas) {
    static std::map<const ImFontAtlas*, std::unique_ptr<GlyphIndex>> indexes;
    auto& index = indexes[&atlas];
    if (!index) index = std::make_unique<GlyphIndex>(atlas);
    return *index;
}

// The glyph count is kept apart from the text because the text is UTF-8 and holds recovered
// blanks: "é" is two bytes but one glyph.
struct Line {
    std::string text;
    int glyphs = 0;
};

// Consecutive glyph quads of one draw call: one text, possibly wrapped over several lines.
struct Run {
    const ImFont* font = nullptr;
    float scale = 1.0f;
    // The pen position of the first glyph; a following line must start here again to count as a
    // wrap of the same text.
    float start_x = 0.0f;
    float line_top = 0.0f;
    float pen_end = 0.0f;  // where the last glyph's advance ends
    std::vector<Line> lines;
    // Starts inverted, so that the first glyph's corners replace both ends.
    Rect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    Rect clip;
    bool cut = false;
    bool visible = false;  // some glyph lies inside the clip rectangle
};

struct Quad {
    GlyphRef ref;
    float x1, y1, x2, y2;
    bool clipped_right;  // shortened on the CPU (ImGui's fine clipping of framed texts)
};

// Decides whether the six indices at `i` draw a glyph. ImGui writes a rectangle as corners a, a+1,
// a+2 and a, a+2, a+3, clockwise from the top left; any other pattern, an unknown atlas position
// or a quad that is not upright gives nullopt.
std::optional<Quad> quad_at(const ImDrawList& list, const ImDrawCmd& cmd, unsigned int i,
                            const GlyphIndex& index) {
    const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset + i;
    const unsigned int a = idx[0];
    if (idx[1] != a + 1 || idx[2] != a + 2 || idx[3] != a || idx[4] != a + 2 || idx[5] != a + 3)
        return std::nullopt;
    const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset + a;
    if (a + 3 + cmd.VtxOffset >= static_cast<unsigned int>(list.VtxBuffer.Size)) return std::nullopt;
    const GlyphRef* ref = index.find(v[0].uv.x, v[0].uv.y);
    if (!ref) return std::nullopt;
    if (v[1].pos.y != v[0].pos.y || v[3].pos.x != v[0].pos.x || v[2].pos.x != v[1].pos.x) return std::nullopt;
    const ImFontGlyph& g = *ref->glyph;
    // A quad shortened on the right ends before the glyph's own U1. The second condition leaves
    // out quads of no width.
    const bool clipped_right = v[1].uv.x < g.U1 - 1e-6f && v[1].pos.x > v[0].pos.x;
    return Quad{*ref, v[0].pos.x, v[0].pos.y, v[2].pos.x, v[2].pos.y, clipped_right};
}

// Prefers the height, since clipping on the right shortens the width: a glyph 10 high drawn 15
// high gives 1.5. A glyph without height falls back to its width, and one without either to 1.
float glyph_scale(const Quad& q) {
    const ImFontGlyph& g = *q.ref.glyph;
    const float height = g.Y1 - g.Y0;
    if (height > 0.0f) return (q.y2 - q.y1) / height;
    const float width = g.X1 - g.X0;
    return width > 0.0f ? (q.x2 - q.x1) / width : 1.0f;
}

bool is_blank_line(const Line& line) { return line.glyphs == 0; }

std::string last_token(const std::string& s) {
    const auto space = s.find_last_of(' ');
    return space == std::string::npos ? s : s.substr(space + 1);
}
std::string first_token(const std::string& s) {
    const auto space = s.find(' ');
    return space == std::string::npos ? s : s.substr(0, space);
}

std::string strip_punctuation(std::string s) {
    while (!s.empty() && std::string_view(",.:;!?").find(s.back()) != std::string_view::npos) s.pop_back();
    return s;
}

// Looks at each pair of neighbouring lines. If the list has "Settings" but not "Sett", the lines
// "Sett" and "ings" join to a known word and count as broken; a first piece that is a word by
// itself is an ordinary wrap.
bool wrapped_in_a_word(const Run& run, const WordList& words) {
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
        const Line& line = run.lines[i];
        const Line& next = run.lines[i + 1];
        if (is_blank_line(line) || is_blank_line(next)) continue;
        if (line.glyphs == 1 && next.glyphs == 1) return true;
        const std::string a = last_token(line.text);
        const std::string b = first_token(next.text);
        if (a.empty() || b.empty()) continue;
        // Tried with and without its punctuation, because the list keeps punctuation attached to
        // words and a token may be stored either way.
        if (words.is_word(a) || words.is_word(strip_punctuation(a))) continue;
        if (words.inside_a_word(a + b)) return true;
    }
    return false;
}

std::string run_text(const Run& run) {
    std::string out;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (i) out += '|';
        out += run.lines[i].text;
    }
    return out;
}

}  // namespace

// Splits the raw resource text, so what stands left of an equals sign enters the list as well. The
// separators are ASCII, which leaves multi-byte UTF-8 characters whole.
WordList::WordList(i18n::Language language) {
    const i18n::LanguageCatalog& catalog = i18n::language_catalog(language);
    for (const std::string_view resource : catalog.resources) {
        std::string word;
        auto flush = [&] {
            if (!word.empty()) words_.insert(word);
            word.clear();
        };
        for (const char c : resource) {
            if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '{' || c == '}' || c == '=' ||
                c == '"' || c == '*' || c == '[' || c == ']' || c == '$')
                flush();
            else
                word += c;
        }
        // The last word of a resource may have no separator after it.
        flush();
    }
}

// Scans the whole list for a substring. An empty piece would match any word, which is why the
// caller skips empty tokens first.
bool WordList::inside_a_word(const std::string& piece) const {
    for (const std::string& word : words_)
        if (word.find(piece) != std::string::npos) return true;
    return false;
}

std::vector<TextFault> text_faults(const ImDrawData& draw_data, const WordList& words) {
    std::vector<TextFault> faults;
    const GlyphIndex& index = glyph_index(*ImGui::GetIO().Fonts);
    // Reports at most one fault for a run, a cut before the others, then clears the run so that
    // the next glyph starts afresh.
    auto finish = [&](Run& run) {
        if (run.lines.empty()) return;
        const bool wrapped = wrapped_in_a_word(run, words);
        if (run.cut)
            faults.push_back({TextFault::Kind::Cut, run_text(run), run.bounds, run.clip});
        else if (run.visible && run_text(run) == "…")
            faults.push_back({TextFault::Kind::NothingLeft, run_text(run), run.bounds, run.clip});
        else if (wrapped)
            faults.push_back({TextFault::Kind::WrappedInWord, run_text(run), run.bounds, run.clip});
        run = Run{};
    };
    // Draw lists of windows that scroll sideways: a text running past their sides is scrolled
    // out of view, not cut.
    std::unordered_set<const ImDrawList*> scrolled_sideways;
    for (const ImGuiWindow* window : GImGui->Windows)
        if (window->Active && window->ScrollbarX) scrolled_sideways.insert(window->DrawList);
    for (int l = 0; l < draw_data.CmdListsCount; ++l) {
        const ImDrawList& list = *draw_data.CmdLists[l];
        const bool sideways = scrolled_sideways.contains(&list);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount < 6) continue;
            const Rect clip{{cmd.ClipRect.x, cmd.ClipRect.y}, {cmd.ClipRect.z, cmd.ClipRect.w}};
            // A run never spans two draw commands, since each command has its own clip rectangle.
            Run run;
            unsigned int i = 0;
            while (i + 6 <= cmd.ElemCount) {
                const std::optional<Quad> q = quad_at(list, cmd, i, index);
                if (!q) {
                    // Steps over one triangle, not two, so that the scan finds the next glyph quad
                    // even after a shape with an odd number of triangles.
                    i += 3;
                    finish(run);
                    continue;
                }
                i += 6;
                const ImFontGlyph& g = *q->ref.glyph;
                const float scale = glyph_scale(*q);
                // Takes the glyph's own offset out again to get the pen: a quad at x 12 with X0 1
                // and scale 2 gives 10. Tops are treated likewise, so tall and low letters of a
                // line share one value.
                const float pen = q->x1 - g.X0 * scale;
                const float top = q->y1 - g.Y0 * scale;
                const ImFontGlyph* space = q->ref.font->FindGlyphNoFallback(' ');
                const float space_advance = (space ? space->AdvanceX : q->ref.font->FontSize * 0.25f) * scale;
                const float line_height = q->ref.font->FontSize * scale;
                const bool same_font = run.font == q->ref.font && std::abs(run.scale - scale) < 0.01f;
                const float gap = pen - run.pen_end;
                // The same line goes on when the pen is at most slightly behind the last advance
                // and less than four blanks ahead. A gap above half a blank becomes a single
                // space, however wide it is.
                if (same_font && std::abs(top - run.line_top) < 0.5f && gap > -1.0f &&
                    gap < 4.0f * space_advance) {
                    if (gap > 0.5f * space_advance) run.lines.back().text += ' ';
                } else if (same_font && std::abs(top - run.line_top - line_height) < 0.5f &&
                           std::abs(pen - run.start_x) < 0.5f) {
                    run.lines.emplace_back();
                    run.line_top = top;
                } else {
                    finish(run);
                    run.font = q->ref.font;
                    run.scale = scale;
                    run.start_x = pen;
                    run.line_top = top;
                    run.clip = clip;
                    run.lines.emplace_back();
                }
                qv::text::append_utf8(run.lines.back().text, g.Codepoint);
                ++run.lines.back().glyphs;
                // With a clip edge at 100, a pen at 94 and an advance of 6.5 end at 100.5 and
                // count as cut, even if the glyph's ink stops at 99.
                run.pen_end = pen + g.AdvanceX * scale;
                run.bounds.min.x = std::min(run.bounds.min.x, q->x1);
                run.bounds.min.y = std::min(run.bounds.min.y, q->y1);
                run.bounds.max.x = std::max(run.bounds.max.x, q->x2);
                run.bounds.max.y = std::max(run.bounds.max.y, q->y2);
                const bool visible =
                    q->y2 > clip.min.y && q->y1 < clip.max.y && q->x2 > clip.min.x && q->x1 < clip.max.x;
                run.visible = run.visible || visible;
                // Skips the cut test alone; wraps and lone ellipses in such windows are still
                // reported.
                if (sideways) continue;
                // ImGui drops the glyphs that start past the clip rectangle, so a cut often shows
                // only as the last glyph's advance running past it.
                if (visible && (q->clipped_right || q->x2 > clip.max.x + 1.0f || q->x1 < clip.min.x - 1.0f ||
                                run.pen_end > clip.max.x + 0.25f))
                    run.cut = true;
            }
            finish(run);
        }
    }
    return faults;
}

std::vector<TextFault> last_frame_text_faults(const WordList& words) {
    const ImDrawData* data = ImGui::GetDrawData();
    // Without a rendered frame the result is empty, the same as for a frame without faults.
    if (!data || !data->Valid) return {};
    return text_faults(*data, words);
}

// Gives the run's box and then its clip box, as in: cut: "Save" at (10, 5)-(40, 20) in (0, 0)-(38,
// 30).
std::string describe(const TextFault& fault) {
    std::ostringstream out;
    const char* kind = fault.kind == TextFault::Kind::Cut           ? "cut"
                       : fault.kind == TextFault::Kind::NothingLeft ? "shortened to nothing"
                                                                    : "wrapped inside a word";
    out << kind << ": \"" << fault.text << "\" at (" << fault.bounds.min.x << ", " << fault.bounds.min.y
        << ")-(" << fault.bounds.max.x << ", " << fault.bounds.max.y << ") in (" << fault.clip.min.x << ", "
        << fault.clip.min.y << ")-(" << fault.clip.max.x << ", " << fault.clip.max.y << ")";
    return out.str();
}

}  // namespace qv::gui::testing
