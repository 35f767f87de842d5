#include "gui/state/result_transition.hpp"

#include "report/svg/results.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::gui {
namespace {

ResultCopy::Extremes extremes_of(const PiecewisePolynomial& curve) {
    const auto [low, high] = curve.min_max();
    return {high, low};
}

}  // namespace

ResultCopy ResultCopy::of(const analysis::CaseResults& results) {
    return of(std::make_shared<const analysis::CaseResults>(results));
}

ResultCopy ResultCopy::of(std::shared_ptr<const analysis::CaseResults> shared) {
    ResultCopy copy;
    const analysis::CaseResults& results = *shared;
    const std::optional<double> extent = viewport::canvas::member_extent(results);
    copy.has_extent = extent.has_value();
    copy.extent = extent.value_or(0.0);
    copy.displacements.reserve(results.member_deflections.size() * kDeflectionStations);
    double largest = 0.0;
    for (const auto& [id, deflection] : results.member_deflections) {
        for (const analysis::DeflectionStation& s : deflection.sample(kDeflectionParts)) {
            copy.displacements.push_back(s.displacement);
            const double d = std::hypot(s.displacement.x, s.displacement.y);
            if (std::isfinite(d)) largest = std::max(largest, d);
        }
    }
    copy.max_displacement = largest;
    if (copy.has_extent) copy.auto_scale = svg::automatic_deformation_scale(copy.extent, largest);
    std::array<std::vector<DiagramExtremes>, 3> found;
    for (auto& list : copy.extremes) list.reserve(results.member_diagrams.size());
    for (auto& list : found) list.reserve(results.member_diagrams.size());
    for (const auto& [id, d] : results.member_diagrams) {
        const PiecewisePolynomial* curves[3] = {&d.axial, &d.shear, &d.moment};
        for (std::size_t k = 0; k < 3; ++k) {
            const Extremes e = extremes_of(*curves[k]);
            copy.extremes[k].push_back(e);
            found[k].push_back({e.min, e.max});
            const double a = std::max(std::fabs(e.max.value), std::fabs(e.min.value));
            if (std::isfinite(a)) copy.diagram_max[k] = std::max(copy.diagram_max[k], a);
        }
    }
    copy.scales = result_extremes(results, found[0], found[1], found[2]);
    copy.adopt(std::move(shared));
    return copy;
}

void ResultCopy::adopt(std::shared_ptr<const analysis::CaseResults> same) {
    record = std::move(same);
    const analysis::CaseResults& results = *record;
    target = results.target;
    model_revision = results.model_revision;
    deflections.clear();
    deflections.reserve(results.member_deflections.size());
    for (const auto& [id, deflection] : results.member_deflections) deflections.emplace_back(id, &deflection);
    drawn_members.clear();
    auto deflection = results.member_deflections.begin();
    std::size_t index = 0;
    for (const auto& [id, d] : results.member_diagrams) {
        while (deflection != results.member_deflections.end() && deflection->first < id) ++deflection;
        if (deflection != results.member_deflections.end() && deflection->first == id)
            drawn_members.push_back({id, &d, &deflection->second, index});
        ++index;
    }
}

void ResultCopy::release_record() {
    deflections.clear();
    drawn_members.clear();
    record.reset();
}

void ResultTransition::release_for_rerun(std::uint64_t revision) {
    if (current && current->model_revision == revision) current->release_record();
}

namespace viewport::canvas {

std::optional<double> member_extent(const analysis::CaseResults& results) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double min_x = kInf, max_x = -kInf, min_y = kInf, max_y = -kInf;
    bool any = false;
    for (const auto& [id, d] : results.member_deflections) {
        const qv::Vec2 a = d.start;
        const qv::Vec2 b{a.x + d.length * d.direction.x, a.y + d.length * d.direction.y};
        for (const qv::Vec2 p : {a, b}) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            any = true;
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
        }
    }
    if (!any) return std::nullopt;
    return std::max(max_x - min_x, max_y - min_y);
}

}  // namespace viewport::canvas

}  // namespace qv::gui
