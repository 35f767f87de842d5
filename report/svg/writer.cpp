/*
 * Builds the drawing's SVG text element by element and afterwards moves or removes its labels.
 * Layers call next_object before each object, then the element methods, which check their geometry
 * and either append a whole element or count it as skipped. label_at also records the byte range
 * of its element in `text`, and place_labels uses those ranges to rebuild the string. Between the
 * two, `text` may therefore only grow at its end. The stop flag is shared by drawing and label
 * placement and is not reset here once set.
 */
#include "report/svg/writer.hpp"

#include "core/units/number_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qv::svg {
namespace {

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A length that may be written: zero or positive and finite.
bool writable_length(double v) { return std::isfinite(v) && v >= 0.0; }

void append_points(std::string& out, std::span<const Point> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out += ' ';
        out += number(points[i].x);
        out += ',';
        out += number(points[i].y);
    }
}

// Appends the head of an arrow whose tip is `tip`, pointing along `from` -> `tip`.
void arrow_head(SvgWriter& writer, Point from, Point tip, std::string_view colour) {
    const double length = std::hypot(tip.x - from.x, tip.y - from.y);
    // Coincident or non-finite ends give no direction, so the head is left out without being
    // counted as skipped.
    if (!(std::isfinite(length) && length > 0.0)) return;
    const Point u{(tip.x - from.x) / length, (tip.y - from.y) / length};
    const Point n{-u.y, u.x};
    // For a tip at (100, 50) reached from the left, the base centre is (93, 50) and the corners
    // are (93, 53.5) and (93, 46.5).
    const Point base{tip.x - 7.0 * u.x, tip.y - 7.0 * u.y};
    const std::array<Point, 3> head{tip, Point{base.x + 3.5 * n.x, base.y + 3.5 * n.y},
                                    Point{base.x - 3.5 * n.x, base.y - 3.5 * n.y}};
    writer.poly("polygon", head, SvgStyle{std::nullopt, 1.0, colour, false});
}

void append_text(std::string& out, Point anchor, std::string_view fill, TextAnchor align,
                 std::string_view content, double font_size) {
    // Indexed by the value of TextAnchor, so the order must match its enumerators.
    static constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
    out += "<text x=\"" + number(anchor.x) + "\" y=\"" + number(anchor.y) + "\" font-size=\"" +
           number(font_size) + "\" fill=\"";
    out += fill;
    out += "\" text-anchor=\"";
    out += kAnchors[static_cast<std::size_t>(align)];
    out += "\">";
    // Only the content is escaped; `fill` goes into the attribute as given.
    out += escape_text(content);
    out += "</text>\n";
}

}  // namespace

Point unit_between(Point a, Point b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Written as a negation so that a NaN length also ends here.
    if (!(std::isfinite(length) && length > 0.0)) return {0.0, 0.0};
    return {(b.x - a.x) / length, (b.y - a.y) / length};
}

std::string SvgStyle::attributes() const {
    std::string out = " fill=\"";
    // The fill is written even when absent, because SVG fills shapes black by default and an open
    // polyline would turn into a solid area.
    out += fill ? *fill : std::string_view("none");
    out += '"';
    if (stroke) {
        out += " stroke=\"";
        out += *stroke;
        out += "\" stroke-width=\"";
        out += number(stroke_width);
        out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    if (dashed) out += " stroke-dasharray=\"6 4\"";
    return out;
}

bool SvgWriter::next_object() {
    if (stopped_) return false;
    // Objects are counted only while keep_going is set. With 100 objects it is asked at 32, 64 and
    // 96, and the object at which it answers false is not drawn.
    if (keep_going && ++visited_ % kObjectsPerCheck == 0) stopped_ = !keep_going(visited_);
    return !stopped_;
}

KeepGoing fraction_told(const std::function<bool(double fraction)>& progress, std::uint64_t planned) {
    // At least 1, so that a plan of zero objects does not divide by zero.
    const double total = static_cast<double>(std::max<std::uint64_t>(planned, 1));
    // `progress` is captured by reference and `total` by value.
    return [&progress, total](std::uint64_t visited) {
        return progress(std::min(static_cast<double>(visited) / total, 1.0));
    };
}

void SvgWriter::line(Point from, Point to, const SvgStyle& style) {
    if (!finite(from) || !finite(to)) {
        ++skipped;
        return;
    }
    text += "<line x1=\"" + number(from.x) + "\" y1=\"" + number(from.y) + "\" x2=\"" + number(to.x) +
            "\" y2=\"" + number(to.y) + "\"" + style.attributes() + "/>\n";
}

void SvgWriter::poly(std::string_view element, std::span<const Point> points, const SvgStyle& style) {
    if (points.size() < 2) return;
    for (const Point& p : points)
        if (!finite(p)) {
            // One bad point drops the whole element and counts once, however many others are bad.
            ++skipped;
            return;
        }
    text += '<';
    text += element;
    text += " points=\"";
    append_points(text, points);
    text += '"';
    text += style.attributes();
    text += "/>\n";
}

void SvgWriter::rect(Point top_left, Point size, const SvgStyle& style) {
    if (!finite(top_left) || !writable_length(size.x) || !writable_length(size.y)) {
        ++skipped;
        return;
    }
    text += "<rect x=\"" + number(top_left.x) + "\" y=\"" + number(top_left.y) + "\" width=\"" +
            number(size.x) + "\" height=\"" + number(size.y) + "\"" + style.attributes() + "/>\n";
}

void SvgWriter::circle(Point centre, double radius, const SvgStyle& style) {
    if (!finite(centre) || !writable_length(radius)) {
        ++skipped;
        return;
    }
    text += "<circle cx=\"" + number(centre.x) + "\" cy=\"" + number(centre.y) + "\" r=\"" + number(radius) +
            "\"" + style.attributes() + "/>\n";
}

void SvgWriter::text_at(Point anchor, std::string_view fill, TextAnchor align, std::string_view content,
                        double font_size) {
    // Unlike a rectangle's sides or a radius, a font size of zero is refused.
    if (!finite(anchor) || !(std::isfinite(font_size) && font_size > 0.0)) {
        ++skipped;
        return;
    }
    append_text(text, anchor, fill, align, content, font_size);
}

void SvgWriter::label_at(Point anchor, std::string_view fill, TextAnchor align, std::string_view content,
                         double font_size, const LabelRole& role) {
    const std::size_t begin = text.size();
    text_at(anchor, fill, align, content, font_size);
    // Unchanged length means text_at refused the element, so there is no range to record.
    if (text.size() == begin) return;
    // Fill and content are copied into strings because the views passed in may no longer be valid
    // when place_labels runs.
    labels_.push_back(
        {begin, text.size(), anchor, std::string(fill), align, std::string(content), font_size, role});
}

placement::Box text_box(Point anchor, TextAnchor align, std::string_view content, double font_size) {
    std::size_t characters = 0;
    // Counts UTF-8 characters by passing over continuation bytes (10xxxxxx): "N·m" has four bytes
    // but three characters, 19.8 px wide at font size 11.
    for (const unsigned char c : content) characters += (c & 0xC0) != 0x80;
    const double width = 0.6 * font_size * static_cast<double>(characters);
    const double x0 = align == TextAnchor::Start    ? anchor.x
                      : align == TextAnchor::Middle ? anchor.x - width / 2.0
                                                    : anchor.x - width;
    return {{static_cast<float>(x0), static_cast<float>(anchor.y - font_size)},
            {static_cast<float>(x0 + width), static_cast<float>(anchor.y + 0.3 * font_size)}};
}

void place_labels(SvgWriter& writer, placement::Box area, std::span<const placement::Box> obstacles) {
    if (writer.stopped_) return;
    constexpr float kStep = 5.0f;
    std::vector<placement::Candidate> candidates;
    candidates.reserve(writer.labels_.size());
    // Candidates keep the order of `labels_`, since the results are matched to the labels by index
    // below.
    for (const SvgWriter::Label& l : writer.labels_) {
        placement::Candidate& c = candidates.emplace_back();
        c.box = text_box(l.anchor, l.align, l.content, l.font_size);
        c.rank = l.role.rank;
        c.curve = l.role.curve;
        c.rays_in_turn = l.role.in_turn;
        // The role's directions become steps in px: `away` = (0, -1) with 4 steps offers places up
        // to 20 px higher.
        const placement::Point away{static_cast<float>(l.role.away.x) * kStep,
                                    static_cast<float>(l.role.away.y) * kStep};
        const placement::Point along{static_cast<float>(l.role.along.x) * kStep,
                                     static_cast<float>(l.role.along.y) * kStep};
        const std::uint8_t n = l.role.steps;
        c.rays[0] = {away, n};
        if (l.role.inward) c.rays[1] = {{-away.x, -away.y}, n};
        // Without a direction along the curve these two rays keep their defaults; a zero step
        // would only repeat the first place.
        if (along.x != 0.0f || along.y != 0.0f) {
            c.rays[2] = {along, n};
            c.rays[3] = {{-along.x, -along.y}, n};
        }
    }
    // A big drawing has many labels: a stop request is heard while they are placed too.
    std::function<bool()> keep_going;
    // The answer is stored in the stop flag as well as returned, so a stop during placement also
    // ends later layers. `visited_` does not advance here.
    if (writer.keep_going)
        keep_going = [&writer] { return !(writer.stopped_ = !writer.keep_going(writer.visited_)); };
    const auto moves = placement::place(candidates, area, obstacles, {}, &writer.curves, keep_going);
    // Returns before `text` is touched; the labels stay where they were first written.
    if (writer.stopped_) return;
    std::string out;
    out.reserve(writer.text.size());
    // `at` is the first byte of the old text not yet copied. This works because label_at records
    // ranges in ascending order.
    std::size_t at = 0;
    for (std::size_t i = 0; i < writer.labels_.size(); ++i) {
        const SvgWriter::Label& l = writer.labels_[i];
        // An unmoved label leaves `at` alone, so its bytes go along with the next copy. With
        // ranges 100–180 unmoved, 300–380 moved and 500–560 left out, the copies are 0–300, the
        // new element, 380–500 and the tail from 560.
        if (moves[i] && moves[i]->x == 0.0f && moves[i]->y == 0.0f) continue;
        out.append(writer.text, at, l.begin - at);
        if (moves[i])
            append_text(out, {l.anchor.x + moves[i]->x, l.anchor.y + moves[i]->y}, l.fill, l.align, l.content,
                        l.font_size);
        at = l.end;
    }
    out.append(writer.text, at, std::string::npos);
    writer.text = std::move(out);
    // The recorded ranges belong to the old text and would point at wrong bytes in the new one.
    writer.labels_.clear();
}

std::string number(double value) {
    std::string out = text::fixed(value, 2);
    // Just this one string is changed: -0.006 gives "-0.01" and keeps its sign.
    if (out == "-0.00") out.erase(0, 1);
    return out;
}

std::string compact_number(double value) {
    if (value == 0.0) return "0";
    std::string out = text::fixed(value, 2);
    // Zeros are stripped only when there is a point to stop at: "100.00" ends as "100", whereas a
    // bare "100" would shrink to "1".
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

std::string escape_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            // `continue` goes on with the outer loop, so the raw character is not appended after
            // its entity.
            case '&': out += "&amp;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '"': out += "&quot;"; continue;
            case '\'': out += "&apos;"; continue;
            default: break;
        }
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) continue;
        // U+0080..U+009F are encoded as C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < text.size()) {
            // Other characters that begin with C2, such as the degree sign C2 B0, fall through and
            // are copied byte by byte.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                // Skips the second byte; the loop's own increment skips the first.
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

// The unit's type selects the overload; all five pass on to units::format_fixed.
std::string unit_text(LengthUnit u, unsigned d, double v) { return units::format_fixed(u, d, v); }
std::string unit_text(ForceUnit u, unsigned d, double v) { return units::format_fixed(u, d, v); }
std::string unit_text(MomentUnit u, unsigned d, double v) { return units::format_fixed(u, d, v); }
std::string unit_text(DistributedLoadUnit u, unsigned d, double v) { return units::format_fixed(u, d, v); }
std::string unit_text(RotationUnit u, unsigned d, double v) { return units::format_fixed(u, d, v); }

void arrow(SvgWriter& writer, Point tail, Point tip, std::string_view colour) {
    writer.line(tail, tip, SvgStyle{colour, 1.5, std::nullopt, false});
    // When tail and tip coincide the line is still written, but no head.
    arrow_head(writer, tail, tip, colour);
}

void moment_symbol(SvgWriter& writer, Point centre, bool counter_clockwise, std::string_view colour,
                   std::string_view label, placement::Rank rank) {
    const double d = counter_clockwise ? 1.0 : -1.0;
    std::array<Point, 19> points;
    for (int i = 0; i < 19; ++i) {
        // Starts at -45°, lower right, and covers 270° in 18 steps of 15°: counter-clockwise it
        // ends at 225°, lower left, clockwise at -315°, upper right.
        const double theta = -std::numbers::pi / 4.0 + d * (3.0 * std::numbers::pi / 2.0) * i / 18.0;
        points[static_cast<std::size_t>(i)] = {centre.x + 16.0 * std::cos(theta),
                                               centre.y - 16.0 * std::sin(theta)};
    }
    writer.poly("polyline", points, SvgStyle{colour, 1.5, std::nullopt, false});
    // The last 15° chord stands in for the tangent at the end of the arc.
    arrow_head(writer, points[17], points[18], colour);
    // The direction has unit length, so each further place lies 3 px right and 4 px up.
    writer.label_at({centre.x + 20.0, centre.y - 16.0}, colour, TextAnchor::Start, label, 11.0,
                    LabelRole{.rank = rank, .away = {0.6, -0.8}, .steps = kValueLabelSteps});
}

}  // namespace qv::svg
