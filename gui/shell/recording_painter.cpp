/*
 * Stands in for a real painter by appending a value for each drawing call to one ordered list, so
 * that a test can examine what was drawn and in which order. Point spans and strings are copied
 * into the calls, so callers may let go of theirs at once. A separate stack holds the effective
 * clip, which is recorded but does not cut or drop the shapes. Keeping and underlays work on
 * positions in that same list: a kept drawing is a copied tail of it, and an underlay is a tail
 * moved back to an earlier mark.
 */
#include "gui/shell/recording_painter.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace qv::gui {
namespace {

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct RecordedDrawing final : KeptDrawing {
    std::vector<paint::Call> calls;
    Rect clip;  // the clip they were drawn in
};

}  // namespace

// Every code point is half of `size` wide and every line `size` high, so results do not depend on
// a font. For example, "abcd" at size 10 with wrap width 12 breaks before "c", as 10 + 5 exceeds
// 12, and measures 10 by 20.
Vec2 default_text_measure(std::string_view text, float size, float wrap_width) {
    const float advance = size * 0.5f;
    const bool wraps = std::isfinite(wrap_width) && wrap_width > 0.0f;
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (char c : text) {
        if (is_continuation_byte(c)) continue;
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        // A character wider than the wrap width still goes on an empty line, so no blank line
        // comes before it.
        if (wraps && line > 0.0f && line + advance > wrap_width) {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        }
        line += advance;
    }
    widest = std::max(widest, line);
    return {widest, size * static_cast<float>(lines)};
}

RecordingPainter::RecordingPainter(Rect clip, MeasureFunction measure)
    : clips_{clip}, measure_(measure ? std::move(measure) : MeasureFunction(default_text_measure)) {}

void RecordingPainter::line(Vec2 a, Vec2 b, Stroke stroke) { calls_.push_back(paint::Line{a, b, stroke}); }

void RecordingPainter::dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) {
    calls_.push_back(paint::DashedPolyline{{points.begin(), points.end()}, stroke, dash, gap});
}

void RecordingPainter::polyline(std::span<const Vec2> points, Stroke stroke, bool closed) {
    calls_.push_back(paint::Polyline{{points.begin(), points.end()}, stroke, closed});
}

void RecordingPainter::circle_filled(Vec2 center, float radius, Color fill) {
    calls_.push_back(paint::Circle{center, radius, fill, Stroke{0.0f, Color::transparent()}, true});
}

void RecordingPainter::circle_stroke(Vec2 center, float radius, Stroke stroke) {
    calls_.push_back(paint::Circle{center, radius, Color::transparent(), stroke, false});
}

void RecordingPainter::rect(Rect rect, float corner_radius, Color fill, Stroke stroke) {
    calls_.push_back(paint::RoundedRect{rect, corner_radius, fill, stroke});
}

void RecordingPainter::convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) {
    calls_.push_back(paint::ConvexPolygon{{points.begin(), points.end()}, fill, stroke});
}

void RecordingPainter::triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) {
    calls_.push_back(paint::Triangle{a, b, c, fill});
}

void RecordingPainter::mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    calls_.push_back(paint::Mesh{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

Vec2 RecordingPainter::measure_text(std::string_view text, float size, float wrap_width) {
    return measure_(text, size, wrap_width);
}

Rect RecordingPainter::text(Vec2 anchor, std::string_view text, const TextStyle& style) {
    // A wrap width of 0 turns wrapping off, as rotated texts stay on one line.
    const Vec2 size = measure_(text, style.size, style.rotated ? 0.0f : style.wrap_width);
    const Rect covered = aligned_text_rect(anchor, size, style.align, style.rotated);
    calls_.push_back(paint::Text{anchor, std::string(text), style, covered});
    return covered;
}

void RecordingPainter::push_clip(Rect rect) {
    // Intersecting with the top of the stack means a nested clip can only narrow; the call records
    // both the requested and the resulting rectangle.
    const Rect clip = clips_.back().intersect(rect);
    clips_.push_back(clip);
    calls_.push_back(paint::PushClip{rect, clip});
}

void RecordingPainter::pop_clip() {
    assert(clips_.size() > 1 && "pop_clip without push_clip");
    // The constructor's clip stays at the bottom, so clips_.back() is valid even after an
    // unmatched pop.
    if (clips_.size() > 1) clips_.pop_back();
    calls_.push_back(paint::PopClip{});
}

Rect RecordingPainter::clip_rect() const { return clips_.back(); }

bool RecordingPainter::begin_keeping() {
    // An index stays valid when the vector reallocates, which an iterator would not.
    kept_from_ = calls_.size();
    return true;
}

// Calls that change the clip are not kept: the clip stack would not follow them again.
std::unique_ptr<KeptDrawing> RecordingPainter::end_keeping() {
    if (!kept_from_) return nullptr;
    const auto first = calls_.begin() + static_cast<std::ptrdiff_t>(std::min(*kept_from_, calls_.size()));
    // Cleared before the clip check, so a refused drawing ends the keeping too.
    kept_from_.reset();
    const bool clipped = std::any_of(first, calls_.end(), [](const paint::Call& call) {
        return std::holds_alternative<paint::PushClip>(call) || std::holds_alternative<paint::PopClip>(call);
    });
    if (clipped) return nullptr;
    auto kept = std::make_unique<RecordedDrawing>();
    kept->calls.assign(first, calls_.end());
    kept->clip = clips_.back();
    return kept;
}

bool RecordingPainter::draw_kept(const KeptDrawing& kept) {
    const auto* recorded = dynamic_cast<const RecordedDrawing*>(&kept);
    // The clip must be exactly equal, since the same calls under another clip would show
    // differently.
    if (!recorded || recorded->clip != clips_.back()) return false;
    calls_.insert(calls_.end(), recorded->calls.begin(), recorded->calls.end());
    return true;
}

void RecordingPainter::reserve_underlay() {
    if (underlay_at_) return;
    // end_underlay reorders the list, so a keeping mark could then point at other calls.
    kept_from_.reset();
    underlay_at_ = calls_.size();
}

void RecordingPainter::begin_underlay() {
    if (!underlay_at_ || underlay_from_) return;
    kept_from_.reset();
    underlay_from_ = calls_.size();
}

void RecordingPainter::end_underlay() {
    kept_from_.reset();
    // Moves the underlay's calls to the mark, keeping the order within both groups. With the mark
    // at 2, the underlay from 5 and 7 calls, calls 5 and 6 land at 2 and 3, and calls 2 to 4 move
    // to 4 to 6.
    if (underlay_at_ && underlay_from_ && *underlay_at_ <= *underlay_from_ &&
        *underlay_from_ <= calls_.size())
        std::rotate(calls_.begin() + static_cast<std::ptrdiff_t>(*underlay_at_),
                    calls_.begin() + static_cast<std::ptrdiff_t>(*underlay_from_), calls_.end());
    underlay_at_.reset();
    underlay_from_.reset();
}

std::vector<std::string> RecordingPainter::texts() const {
    std::vector<std::string> out;
    for (const auto& call : calls_)
        if (const auto* text = std::get_if<paint::Text>(&call)) out.push_back(text->text);
    return out;
}

}  // namespace qv::gui
