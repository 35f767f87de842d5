#include "report/svg/diagram.hpp"

#include <cmath>
#include <string>

namespace qv::svg {
namespace {

const PiecewisePolynomial& pick(const analysis::MemberDiagrams& d, DiagramKind kind) {
    switch (kind) {
        case DiagramKind::AxialForce: return d.axial;
        case DiagramKind::ShearForce: return d.shear;
        case DiagramKind::BendingMoment: return d.moment;
    }
    return d.moment;
}

double member_peak(const PiecewisePolynomial& p) {
    return std::max(std::fabs(p.minimum().value), std::fabs(p.maximum().value));
}

struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Number of characters (code points) of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

double diagram_peak(const analysis::CaseResults& result, DiagramKind kind) {
    double peak = 0.0;
    for (const auto& [id, d] : result.member_diagrams) {
        const double p = member_peak(pick(d, kind));
        if (std::isfinite(p)) peak = std::max(peak, p);
    }
    return peak;
}

std::vector<DiagramRun> diagram_runs(const std::vector<PolynomialPoint>& samples) {
    std::vector<DiagramRun> runs;
    bool open = false;
    PolynomialPoint previous;
    for (const PolynomialPoint& s : samples) {
        if (!std::isfinite(s.x) || !std::isfinite(s.value)) {
            open = false;
            continue;
        }
        const bool positive = s.value >= 0.0;
        if (!open) {
            runs.push_back({positive, {s}});
            open = true;
        } else if (positive == runs.back().positive) {
            runs.back().points.push_back(s);
        } else {
            const double x0 = s.value == previous.value ? s.x
                                                        : previous.x + (s.x - previous.x) * previous.value /
                                                                           (previous.value - s.value);
            runs.back().points.push_back({x0, 0.0});
            runs.push_back({positive, {{x0, 0.0}, s}});
        }
        previous = s;
    }
    std::erase_if(runs, [](const DiagramRun& run) {
        if (run.points.size() < 2) return true;
        for (const auto& p : run.points)
            if (p.value != 0.0) return false;
        return true;
    });
    return runs;
}

std::optional<std::vector<DiagramLabel>> diagram_group(SvgWriter& writer, const analysis::CaseResults& result,
                                                       DiagramKind kind, const PageTransform& transform,
                                                       const DisplayUnits& units,
                                                       const DrawingPalette& palette, double height,
                                                       const ReferenceMagnitudes& references) {
    const double peak = diagram_peak(result, kind);
    const double reference = kind == DiagramKind::BendingMoment ? references.moment : references.force;
    if (!std::isfinite(peak) || peak <= 1e-9 * reference) return std::nullopt;
    const double f = (kind == DiagramKind::BendingMoment ? -height : height) / peak;
    auto label_text = [&](double v) {
        return kind == DiagramKind::BendingMoment ? unit_text(units.moment, 2, v)
                                                  : unit_text(units.force, 2, v);
    };

    writer.text += "<g id=\"diagram\">\n";
    std::vector<Box> boxes;
    std::vector<DiagramLabel> queue;
    for (const auto& [id, diagrams] : result.member_diagrams) {
        if (!writer.next_object()) break;
        const auto found = result.member_deflections.find(id);
        if (found == result.member_deflections.end()) continue;
        const analysis::MemberDeflection& member = found->second;
        const PiecewisePolynomial& diagram = pick(diagrams, kind);
        const Vec2 d = member.direction;
        const Vec2 n{-d.y, d.x};
        const double length = member.length;
        auto axis = [&](double x) {
            return transform.to_page(member.start.x + x * d.x, member.start.y + x * d.y);
        };
        auto drawn = [&](double x, double v) {
            return transform.to_page(member.start.x + x * d.x + v * f * n.x,
                                     member.start.y + x * d.y + v * f * n.y);
        };

        const std::vector<PolynomialPoint> samples = diagram.sample_points(24);
        for (const DiagramRun& run : diagram_runs(samples)) {
            std::vector<Point> polygon;
            polygon.reserve(run.points.size() + 2);
            polygon.push_back(axis(run.points.front().x));
            for (const auto& p : run.points) polygon.push_back(drawn(p.x, p.value));
            polygon.push_back(axis(run.points.back().x));
            writer.poly("polygon", polygon,
                        SvgStyle{std::nullopt, 1.0,
                                 run.positive ? palette.diagram_positive : palette.diagram_negative, false});
        }
        if (!samples.empty()) {
            std::vector<Point> outline;
            outline.reserve(samples.size() + 2);
            outline.push_back(axis(samples.front().x));
            for (const auto& p : samples) outline.push_back(drawn(p.x, p.value));
            outline.push_back(axis(samples.back().x));
            writer.poly("polyline", outline, SvgStyle{palette.diagram_outline, 1.0, std::nullopt, false});
        }

        const PolynomialPoint low = diagram.minimum();
        const PolynomialPoint high = diagram.maximum();
        std::vector<PolynomialPoint> candidates;
        if (std::fabs(high.value - low.value) <= 1e-9 * peak) {
            const double mid = length / 2.0;
            candidates.push_back({mid, diagram.value_at(mid).value_or(diagram.start_value())});
        } else {
            candidates = {high, low, {0.0, diagram.start_value()}, {length, diagram.end_value()}};
        }
        std::vector<PolynomialPoint> taken;
        for (const PolynomialPoint& c : candidates) {
            if (!std::isfinite(c.value) || std::fabs(c.value) <= 1e-9 * reference) continue;
            const bool duplicate = std::any_of(taken.begin(), taken.end(), [&](const PolynomialPoint& t) {
                return std::fabs(t.x - c.x) <= 0.001 * std::max(length, 1e-6) &&
                       std::fabs(t.value - c.value) <= 0.001 * peak;
            });
            if (duplicate) continue;
            taken.push_back(c);

            const Vec2 o{c.value * f * n.x, c.value * f * n.y};
            const double magnitude = std::hypot(o.x, o.y);
            Point u{0.0, 0.0};
            if (std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(magnitude) && magnitude > 0.0)
                u = {o.x / magnitude, -o.y / magnitude};
            const Point point = drawn(c.x, c.value);
            const Point anchor{point.x + 10.0 * u.x, point.y + 10.0 * u.y};
            const double baseline = anchor.y + (u.y > 0.3 ? 6.0 : 0.0);
            std::string text = label_text(c.value);
            const double half = 3.0 * static_cast<double>(characters(text));
            const Box box{anchor.x - half, baseline - 10.0, anchor.x + half, baseline + 3.0};
            if (std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return box.overlaps(b); }))
                continue;
            boxes.push_back(box);
            queue.push_back({{anchor.x, baseline}, std::move(text)});
        }
    }
    writer.text += "</g>\n";
    return queue;
}

void diagram_labels_group(SvgWriter& writer, const std::vector<DiagramLabel>& labels,
                          const DrawingPalette& palette) {
    if (labels.empty()) return;
    writer.text += "<g id=\"diagram-labels\">\n";
    for (const DiagramLabel& label : labels)
        writer.text_at(label.at, palette.ink, TextAnchor::Middle, label.text, 10.0);
    writer.text += "</g>\n";
}

}  // namespace qv::svg
