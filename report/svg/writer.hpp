#pragma once
// SVG element writers shared by every drawing layer. An element whose geometry is not finite is
// not written but counted in `SvgWriter::skipped`; the drawing reports the count in its notes.

#include "core/units/display_units.hpp"
#include "report/placement/label_placement.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::svg {

// A page point in px: x to the right, y downward.
struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
// The unit page direction from a to b, or (0, 0) when they coincide or lie too far apart.
Point unit_between(Point a, Point b);

struct SvgStyle {
    std::optional<std::string_view> stroke;  // "#rrggbb"; absent writes no stroke attributes
    double stroke_width = 1.0;               // px, written only with a stroke
    std::optional<std::string_view> fill;    // absent writes fill="none"
    bool dashed = false;

    // ` fill="…"`, then ` stroke="…" stroke-width="…" stroke-linecap="round" stroke-linejoin="round"`
    // with a stroke, then ` stroke-dasharray="6 4"` when dashed.
    std::string attributes() const;
};

enum class TextAnchor : std::uint8_t { Start, Middle, End };

// Asked with the number of objects the layers have visited so far whether the drawing goes on.
using KeepGoing = std::function<bool(std::uint64_t visited)>;

// How a label may move when the drawing places its labels (place_labels): its rank, its further
// places `steps` × 5 px on along `away` (a unit page direction), against `away` when `inward`
// and as far both ways along `along` (the k-th place of each direction before the k + 1-th of
// any, or, `in_turn`, one direction after the other in that order); the curve of the diagram
// whose value it gives.
struct LabelRole {
    placement::Rank rank = placement::Rank::Load;
    Point away{};
    std::uint8_t steps = 0;
    Point along{};
    bool inward = false;
    std::uint32_t curve = placement::kNoCurve;
    bool in_turn = false;
};

// How many further places a value label has, and a name.
inline constexpr std::uint8_t kValueLabelSteps = 9;
inline constexpr std::uint8_t kNameLabelSteps = 4;

class SvgWriter {
public:
    std::string text;           // the document so far (UTF-8)
    std::uint64_t skipped = 0;  // elements left out for non-finite geometry
    KeepGoing keep_going;       // unset: the drawing always goes on

    // Called by a layer before each object it draws (a member, a node, a support, a load, a
    // reaction), which keep_going is told of every kObjectsPerCheck objects. False once it has
    // answered false: the layer then draws nothing more, and neither do the layers after it.
    bool next_object();
    bool stopped() const { return stopped_; }
    static constexpr std::uint64_t kObjectsPerCheck = 32;

    // The curves of the diagram drawn (page px), for the labels that give its values.
    placement::Curves curves;

    void line(Point from, Point to, const SvgStyle& style);
    // `element` is "polyline" or "polygon"; fewer than two points write nothing and count nothing.
    void poly(std::string_view element, std::span<const Point> points, const SvgStyle& style);
    void rect(Point top_left, Point size, const SvgStyle& style);
    void circle(Point centre, double radius, const SvgStyle& style);
    void text_at(Point anchor, std::string_view fill, TextAnchor align, std::string_view content,
                 double font_size);
    // A text element as text_at writes it, noted as a label that place_labels may move or leave
    // out.
    void label_at(Point anchor, std::string_view fill, TextAnchor align, std::string_view content,
                  double font_size, const LabelRole& role);

private:
    friend void place_labels(SvgWriter& writer, placement::Box area,
                             std::span<const placement::Box> obstacles);
    struct Label {
        std::size_t begin, end;  // its element in `text`
        Point anchor;
        std::string fill;
        TextAnchor align;
        std::string content;
        double font_size;
        LabelRole role;
    };
    std::vector<Label> labels_;
    std::uint64_t visited_ = 0;
    bool stopped_ = false;
};

// keep_going for a caller told the fraction drawn: `progress` of visited / planned (at most 1),
// whose answer it passes on; `progress` must outlive the writer.
KeepGoing fraction_told(const std::function<bool(double fraction)>& progress, std::uint64_t planned);

// What a text covers on the page: 0.6 × the font size per character wide (placed by its anchor),
// from a font size above its baseline to 0.3 of one below.
placement::Box text_box(Point anchor, TextAnchor align, std::string_view content, double font_size);

// Gives the labels written so far their places by the rules the canvas uses (report/placement):
// by rank, each where it keeps clear of the labels placed before and of `obstacles`, inside `area`,
// moved along its role's directions or in at the edge where it must, nearer its own curve than any
// other for a diagram value; rewrites the moved ones' elements and takes out those left out.
// keep_going is asked between labels as between objects; a stopped drawing is left as it is.
void place_labels(SvgWriter& writer, placement::Box area, std::span<const placement::Box> obstacles);

// Two decimals; a result reading minus zero loses its sign ("-0.001" -> "0.00").
std::string number(double value);
// Zero of either sign is "0"; otherwise two decimals without trailing zeros or point
// (1.5, 2, and "-0" for a small negative value).
std::string compact_number(double value);
// The escaped content of a text element: the five XML entities; C0 and C1 control characters are
// dropped except tab, line feed and carriage return.
std::string escape_text(std::string_view text);

// "{value} {symbol}" in the display unit with `decimals` decimals, never a signed zero.
std::string unit_text(LengthUnit unit, unsigned decimals, double value_si);
std::string unit_text(ForceUnit unit, unsigned decimals, double value_si);
std::string unit_text(MomentUnit unit, unsigned decimals, double value_si);
std::string unit_text(DistributedLoadUnit unit, unsigned decimals, double value_si);
std::string unit_text(RotationUnit unit, unsigned decimals, double value_si);

// A line from tail to tip with a filled head 7 px long and 7 px wide at the tip.
void arrow(SvgWriter& writer, Point tail, Point tip, std::string_view colour);
// A three-quarter circle of radius 16 px around `centre` with an arrowhead, turning
// counter-clockwise on the page when `counter_clockwise`, and the label (of `rank`) to its upper
// right.
void moment_symbol(SvgWriter& writer, Point centre, bool counter_clockwise, std::string_view colour,
                   std::string_view label, placement::Rank rank = placement::Rank::Load);

}  // namespace qv::svg
