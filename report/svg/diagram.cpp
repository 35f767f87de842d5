/*
 * Draws the force and moment diagrams of the members and prepares their value labels. The peak
 * over the members fixes one common scale, so ordinates can be compared between members. For each
 * member the samples are split into runs of one sign, which are filled, and the same samples give
 * the outline and the curve that its labels refer to. The labels are returned rather than written,
 * and diagram_labels_group writes them later, so that the caller can draw other layers in between.
 */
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

// The larger magnitude of the two extremes: a minimum of -12 and a maximum of 5 give 12.
double member_peak(const PiecewisePolynomial& p) {
    return std::max(std::fabs(p.minimum().value), std::fabs(p.maximum().value));
}

}  // namespace

double diagram_peak(const analysis::CaseResults& result, DiagramKind kind) {
    double peak = 0.0;
    for (const auto& [id, d] : result.member_diagrams) {
        const double p = member_peak(pick(d, kind));
        // A member whose peak is not finite is passed over, so it cannot spoil the scale of the
        // others.
        if (std::isfinite(p)) peak = std::max(peak, p);
    }
    return peak;
}

// Splits the samples into runs of one sign, each ending on the axis where the sign changes. A
// sample that is not finite ends the run without a crossing, and the next finite one opens a new
// run.
std::vector<DiagramRun> diagram_runs(const std::vector<PolynomialPoint>& samples) {
    std::vector<DiagramRun> runs;
    bool open = false;
    PolynomialPoint previous;
    for (const PolynomialPoint& s : samples) {
        if (!std::isfinite(s.x) || !std::isfinite(s.value)) {
            open = false;
            continue;
        }
        // Zero counts as positive, so a negative run that reaches zero is closed there and a
        // positive one begins.
        const bool positive = s.value >= 0.0;
        if (!open) {
            runs.push_back({positive, {s}});
            open = true;
        } else if (positive == runs.back().positive) {
            runs.back().points.push_back(s);
        } else {
            // The crossing lies on the straight line between the two samples: from (2, 6) to (4,
            // -2) it is 2 + 2 × 6 / 8 = 3.5. The point ends the old run and starts the new one, so
            // the two fills meet without a gap.
            const double x0 = s.value == previous.value ? s.x
                                                        : previous.x + (s.x - previous.x) * previous.value /
                                                                           (previous.value - s.value);
            runs.back().points.push_back({x0, 0.0});
            runs.push_back({positive, {{x0, 0.0}, s}});
        }
        previous = s;
    }
    // Single points and runs of zeros enclose no area. The latter arise when the values touch zero
    // from below and turn back.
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
    // Negligible against the reference of the result means nothing to draw. The test also catches
    // a peak of 0, which would otherwise be divided by in the next line.
    if (!std::isfinite(peak) || peak <= 1e-9 * reference) return std::nullopt;
    // Maps a value to its offset along the member's normal. Moments go to the opposite side from
    // forces: with a height of 2 and a peak of 50, a moment of 25 is drawn at -1 and a force of 25
    // at +1.
    const double f = (kind == DiagramKind::BendingMoment ? -height : height) / peak;
    auto label_text = [&](double v) {
        return kind == DiagramKind::BendingMoment ? unit_text(units.moment, 2, v)
                                                  : unit_text(units.force, 2, v);
    };

    // The largest and the smallest value over the members drawn: their labels come first.
    placement::DiagramExtremes overall;
    for (const auto& [id, diagrams] : result.member_diagrams) {
        // Such members are skipped in the drawing loop too, so their values must not claim the
        // extreme rank.
        if (!result.member_deflections.contains(id)) continue;
        const PiecewisePolynomial& diagram = pick(diagrams, kind);
        overall.add(diagram.maximum().value);
        overall.add(diagram.minimum().value);
    }

    writer.text += "<g id=\"diagram\">\n";
    std::vector<DiagramLabel> queue;
    for (const auto& [id, diagrams] : result.member_diagrams) {
        // Asked before a member can be skipped, in step with the planned count, which includes all
        // member diagrams. On a stop the loop ends but the group is still closed, and the caller
        // has to check for the stop.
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
            // The polygon starts and ends on the member's axis, so the fill covers the area
            // between the axis and the values.
            polygon.push_back(axis(run.points.front().x));
            for (const auto& p : run.points) polygon.push_back(drawn(p.x, p.value));
            polygon.push_back(axis(run.points.back().x));
            writer.poly("polygon", polygon,
                        SvgStyle{std::nullopt, 1.0,
                                 run.positive ? palette.diagram_positive : palette.diagram_negative, false});
        }
        std::uint32_t curve = placement::kNoCurve;
        if (!samples.empty()) {
            std::vector<Point> outline;
            outline.reserve(samples.size() + 2);
            outline.push_back(axis(samples.front().x));
            for (const auto& p : samples) outline.push_back(drawn(p.x, p.value));
            outline.push_back(axis(samples.back().x));
            writer.poly("polyline", outline, SvgStyle{palette.diagram_outline, 1.0, std::nullopt, false});
            // The curve is stored in page points, as the labels are, so that placement can compare
            // their distances.
            for (const Point& p : outline)
                writer.curves.add_point({static_cast<float>(p.x), static_cast<float>(p.y)});
            curve = writer.curves.end_curve();
        }
        const Point along = unit_between(axis(0.0), axis(length));

        const PolynomialPoint low = diagram.minimum();
        const PolynomialPoint high = diagram.maximum();
        std::vector<PolynomialPoint> candidates;
        // A practically constant diagram gets one label at mid-length instead of the same value
        // several times.
        if (std::fabs(high.value - low.value) <= 1e-9 * peak) {
            const double mid = length / 2.0;
            candidates.push_back({mid, diagram.value_at(mid).value_or(diagram.start_value())});
        } else {
            // The extremes stand before the end values because the first of two duplicates is
            // kept: a maximum at the start of the member is labelled once, as the maximum.
            candidates = {high, low, {0.0, diagram.start_value()}, {length, diagram.end_value()}};
        }
        std::vector<PolynomialPoint> taken;
        const std::size_t first = queue.size();
        for (const PolynomialPoint& c : candidates) {
            if (!std::isfinite(c.value) || std::fabs(c.value) <= 1e-9 * reference) continue;
            // Both place and value must agree, so two different values at the same place keep
            // their own labels.
            const bool duplicate = std::any_of(taken.begin(), taken.end(), [&](const PolynomialPoint& t) {
                return std::fabs(t.x - c.x) <= 0.001 * std::max(length, 1e-6) &&
                       std::fabs(t.value - c.value) <= 0.001 * peak;
            });
            if (duplicate) continue;
            taken.push_back(c);

            const Vec2 o{c.value * f * n.x, c.value * f * n.y};
            const double magnitude = std::hypot(o.x, o.y);
            Point u{0.0, 0.0};
            // Page y runs downwards, so the vertical part changes sign. The direction stays zero
            // if the offset is not usable.
            if (std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(magnitude) && magnitude > 0.0)
                u = {o.x / magnitude, -o.y / magnitude};
            const Point point = drawn(c.x, c.value);
            const Point anchor{point.x + 10.0 * u.x, point.y + 10.0 * u.y};
            // Text stands on its baseline, so a label below its point is lowered by a further 6 px
            // to keep clear of the curve.
            const double baseline = anchor.y + (u.y > 0.3 ? 6.0 : 0.0);
            const LabelRole role{.rank = overall.is_extreme(c.value) ? placement::Rank::DiagramExtreme
                                                                     : placement::Rank::Diagram,
                                 .away = u,
                                 .steps = kValueLabelSteps,
                                 .curve = curve};
            queue.push_back({{anchor.x, baseline}, label_text(c.value), role});
        }
        // The member's value of largest magnitude (the first of equal ones) may step in over its
        // diagram and slide along the member too.
        std::size_t peak = first;
        // taken and the queue grow together, so queue entry i belongs to taken[i - first]. From
        // here to the end of the member, peak is an index and hides the diagram's peak value.
        for (std::size_t i = first + 1; i < queue.size(); ++i)
            if (std::fabs(taken[i - first].value) > std::fabs(taken[peak - first].value)) peak = i;
        // False when the member gave no label, since the index then equals the queue's size.
        if (peak < queue.size()) {
            LabelRole& role = queue[peak].role;
            if (role.rank == placement::Rank::Diagram) role.rank = placement::Rank::MemberPeak;
            role.inward = true;
            role.along = along;
        }
        // An overall extreme gets the same freedom even where it is not its member's largest
        // magnitude, such as the highest value 30 on a member that also reaches -80.
        for (std::size_t i = first; i < queue.size(); ++i)
            if (queue[i].role.rank == placement::Rank::DiagramExtreme) {
                queue[i].role.inward = true;
                queue[i].role.along = along;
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
        writer.label_at(label.at, palette.ink, TextAnchor::Middle, label.text, 10.0, label.role);
    writer.text += "</g>\n";
}

}  // namespace qv::svg
