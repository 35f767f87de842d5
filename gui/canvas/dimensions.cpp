/*
 * Draws dimension chains below and to the left of a model's bounding box. Node coordinates are
 * reduced to distinct stations, the stations are grouped into chains, and each chain becomes a
 * line with a tick at every station and a length text in each gap wide enough for it. Lengths come
 * from model coordinates while offsets, ticks and text sizes are in pixels, so zooming changes
 * which texts fit but not what they say. The second painting overload wraps the first in a kept
 * layer, so anything new that the drawing depends on must also enter that key.
 */
#include "gui/canvas/dimensions.hpp"

#include "gui/canvas/kept_layer.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {

std::vector<double> dimension_stations(std::vector<double> values) {
    // Has to come before the sort: a NaN has no place in the order that std::sort relies on, and
    // the result would be undefined.
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    // Repeats change nothing below; nodes listed row by row repeat their heights side by side.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::sort(values.begin(), values.end());
    std::vector<double> out;
    // Each value is compared with the last one kept, not with its neighbour, so close values
    // cannot chain together: 0, 0.0000008 and 0.0000016 leave 0 and 0.0000016.
    for (const double v : values)
        if (out.empty() || v - out.back() > 1e-6) out.push_back(v);
    return out;
}

std::vector<std::vector<double>> dimension_chains(const std::vector<double>& stations) {
    const std::size_t n = stations.size();
    if (n < 2) return {};
    if (n == 2) return {stations};
    // Stations 0, 2, 5 give {0, 2, 5} with lengths 2 and 3, then {0, 5} with length 5. For two
    // stations the overall chain would only repeat the first.
    if (n <= 12) return {stations, {stations.front(), stations.back()}};
    return {{stations.front(), stations.back()}};
}

std::string format_dimension(LengthUnit unit, double length) {
    const std::string text = units::format_fixed(unit, 3, length);
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return text;
    std::string number = text.substr(0, blank);
    // Zeros are stripped only behind a decimal point, otherwise 100 would shrink to 1. "2.500 m"
    // becomes "2.5 m"; "3.000 m" passes through "3." to "3 m".
    if (number.find('.') == std::string::npos) return text;
    while (!number.empty() && number.back() == '0') number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number + text.substr(blank);
}

void paint_dimension_lines(Painter& painter, const Model& model, const CanvasTransform& view,
                           const CanvasPalette& palette, const DisplayUnits& units, LabelBoard* labels) {
    const auto box = model.bounding_box();
    if (!box || !std::isfinite(box->min.x) || !std::isfinite(box->min.y) || !std::isfinite(box->max.x) ||
        !std::isfinite(box->max.y))
        return;
    const Stroke stroke{1.0f, palette.labels};
    // The smallest x and y land at the lower left on the screen, as screen y grows downwards. Rows
    // are offset down from this corner and columns to the left.
    const Vec2 corner = view.to_screen(box->min);
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(model.nodes().size());
    ys.reserve(model.nodes().size());
    for (const auto& [id, node] : model.nodes()) {
        xs.push_back(node.x);
        ys.push_back(node.y);
    }
    const Vec2 c = view.rect.center();
    // Computed in double and narrowed last, so that large model coordinates lose no precision
    // before the view centre is subtracted.
    auto sx = [&](double x) { return static_cast<float>(c.x + view.zoom * (x - view.center.x)); };
    auto sy = [&](double y) { return static_cast<float>(c.y - view.zoom * (y - view.center.y)); };
    const TextStyle style{.size = 11.0f, .color = palette.labels, .align = {0, 0}};
    // A length text, drawn or proposed where it stands (it keeps to its line).
    auto length_text = [&](Vec2 anchor, const std::string& text, Vec2 size, const TextStyle& s) {
        if (!labels) {
            painter.text(anchor, text, s);
            return;
        }
        CanvasLabel label;
        label.text = text;
        label.anchor = anchor;
        label.align = s.align;
        label.box = aligned_text_rect(anchor, size, s.align, s.rotated);
        label.rank = LabelRank::Dimension;
        label.look = s.rotated ? LabelLook::Turned : LabelLook::Plain;
        label.shifts_inside = false;
        label.size = s.size;
        label.color = s.color;
        label.target = anchor;
        labels->propose(std::move(label));
    };

    const auto rows = dimension_chains(dimension_stations(std::move(xs)));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first chain lies 92 px below the corner and the overall chain, if there are two, at
        // 114 px.
        const float y = corner.y + 92.0f + 22.0f * static_cast<float>(r);
        // A row below the canvas would show only the tips of its ticks.
        if (y > view.rect.max.y) continue;
        const auto& chain = rows[r];
        painter.line({sx(chain.front()), y}, {sx(chain.back()), y}, stroke);
        for (const double x : chain) {
            const float s = sx(x);
            painter.line({s, y - 5.0f}, {s, y + 5.0f}, stroke);
            painter.line({s - 4.0f, y + 4.0f}, {s + 4.0f, y - 4.0f}, stroke);
        }
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const std::string text = format_dimension(units.length, chain[i] - chain[i - 1]);
            const Vec2 size = painter.measure_text(text, 11.0f, 0.0f);
            const float a = sx(chain[i - 1]);
            const float b = sx(chain[i]);
            // A text 40 px wide needs a segment of at least 50 px. The negated comparison also
            // leaves the text out when a width is NaN.
            if (!(std::abs(b - a) >= size.x + 10.0f)) continue;
            length_text({(a + b) * 0.5f - size.x * 0.5f, y - 3.0f - size.y}, text, size, style);
        }
    }
    const auto columns = dimension_chains(dimension_stations(std::move(ys)));
    TextStyle turned = style;
    turned.rotated = true;
    // The anchor used with this alignment is the lower left corner of the turned box.
    turned.align = {0, 2};
    for (std::size_t col = 0; col < columns.size(); ++col) {
        const float x = corner.x - 60.0f - 22.0f * static_cast<float>(col);
        // A column left of the canvas would show only the tips of its ticks, as small marks at
        // the edge.
        if (x < view.rect.min.x) continue;
        const auto& chain = columns[col];
        painter.line({x, sy(chain.front())}, {x, sy(chain.back())}, stroke);
        for (const double v : chain) {
            const float s = sy(v);
            painter.line({x - 5.0f, s}, {x + 5.0f, s}, stroke);
            painter.line({x - 4.0f, s + 4.0f}, {x + 4.0f, s - 4.0f}, stroke);
        }
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const std::string text = format_dimension(units.length, chain[i] - chain[i - 1]);
            const Vec2 size = painter.measure_text(text, 11.0f, 0.0f);
            const float a = sy(chain[i - 1]);
            // Stations ascend while screen y falls, so b is smaller than a and the test below
            // needs the absolute difference.
            const float b = sy(chain[i]);
            // Left out, like one too long for its segment, when the canvas's edge would cut it.
            if (!(std::abs(b - a) >= size.x + 10.0f) || x - 3.0f - size.y < view.rect.min.x) continue;
            // Turned to read upwards: the box spans [x − 3 − height, x − 3] and is centred on the segment.
            length_text({x - 3.0f - size.y, (a + b) * 0.5f + size.x * 0.5f}, text, size, turned);
        }
    }
}

void paint_dimension_lines(Painter& painter, const Model& model, const CanvasTransform& view,
                           const CanvasPalette& palette, const DisplayUnits& units, KeptLayer& kept,
                           std::uint64_t document, LabelBoard* labels) {
    LayerKey key(kept.next_key);
    // The model's address and revision could both recur for another model, so the document is part
    // of the key too.
    key.add(document);
    key.add(&model);
    key.add(model.revision());
    key.add(view.center.x);
    key.add(view.center.y);
    key.add(view.zoom);
    key.add(view.rect);
    // Of the palette and the units only the label colour and the length unit reach the drawing, so
    // other changes there keep the layer.
    key.add(palette.labels);
    key.add(static_cast<std::uint64_t>(units.length));
    // A layer whose texts were painted cannot stand in for one whose texts were proposed to a
    // board.
    key.add(std::uint64_t{labels != nullptr});
    draw_kept_layer(painter, kept, labels,
                    [&] { paint_dimension_lines(painter, model, view, palette, units, labels); });
}

}  // namespace qv::gui::viewport::canvas
