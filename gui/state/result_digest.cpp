#include "gui/state/result_digest.hpp"

#include <cmath>

namespace qv::gui {

const PiecewisePolynomial& curve_of(const analysis::MemberDiagrams& diagrams, DiagramCurve curve) {
    switch (curve) {
        case DiagramCurve::Axial: return diagrams.axial;
        case DiagramCurve::Shear: return diagrams.shear;
        case DiagramCurve::Moment: break;
    }
    return diagrams.moment;
}

DeflectionPeaks deflection_peaks(const analysis::CaseResults& result) {
    DeflectionPeaks peaks;
    const auto take = [](DeflectionPeak& peak, MemberId member, double x, double magnitude) {
        if (std::isfinite(magnitude) && (!peak.found || magnitude > peak.magnitude))
            peak = {true, member, x, magnitude};
    };
    // The stations of MemberDeflection::sample, evaluated in place without building the list.
    constexpr std::uint32_t parts = kDeflectionPeakParts;
    for (const auto& [id, deflection] : result.member_deflections) {
        const double length = deflection.length;
        for (std::uint32_t i = 0; i <= parts; ++i) {
            const double x =
                i == parts ? length : (static_cast<double>(i) * length) / static_cast<double>(parts);
            const Vec2 d = deflection.global_displacement_at(x);
            take(peaks.hypot, id, x, std::hypot(d.x, d.y));
            take(peaks.root, id, x, std::sqrt(d.x * d.x + d.y * d.y));
        }
    }
    return peaks;
}

const std::vector<DiagramExtremes>& ResultDigest::extremes(DiagramCurve curve) {
    std::optional<std::vector<DiagramExtremes>>& slot = extremes_[static_cast<std::size_t>(curve)];
    if (!slot) {
        std::vector<DiagramExtremes> list;
        list.reserve(result_->member_diagrams.size());
        for (const auto& [id, diagrams] : result_->member_diagrams) {
            const auto [low, high] = curve_of(diagrams, curve).min_max();
            list.push_back({low, high});
        }
        slot = std::move(list);
    }
    return *slot;
}

const ResultScales& ResultDigest::scales() {
    if (!scales_)
        scales_ = result_extremes(*result_, extremes(DiagramCurve::Axial), extremes(DiagramCurve::Shear),
                                  extremes(DiagramCurve::Moment));
    return *scales_;
}

const DeflectionPeaks& ResultDigest::deflection() {
    if (!deflection_) deflection_ = deflection_peaks(*result_);
    return *deflection_;
}

namespace {

// The record of `owner` for `target`; none when it has none.
const analysis::CaseResults* record_of(const analysis::AnalysisResults& owner,
                                       const analysis::AnalysisTarget& target) {
    const auto find = [](const auto& map, auto id) -> const analysis::CaseResults* {
        const auto found = map.find(id);
        return found != map.end() ? &found->second : nullptr;
    };
    return target.kind == analysis::AnalysisTarget::Kind::LoadCase
               ? find(owner.load_cases, LoadCaseId{target.id})
               : find(owner.combinations, LoadCombinationId{target.id});
}

}  // namespace

ResultDigest* ResultDigests::of(const analysis::AnalysisResults& owner, const analysis::CaseResults& result) {
    if (record_of(owner, result.target) != &result) return nullptr;
    return &digests_.try_emplace(&result, result).first->second;
}

std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> ResultDigests::take() {
    std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> taken;
    taken.reserve(digests_.size());
    for (auto& [record, digest] : digests_) taken.emplace_back(record->target, std::move(digest));
    digests_.clear();
    return taken;
}

void ResultDigests::adopt(const analysis::AnalysisResults& owner,
                          std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> taken) {
    for (auto& [target, digest] : taken) {
        const analysis::CaseResults* record = record_of(owner, target);
        if (!record) continue;
        digest.rebind(*record);
        digests_.insert_or_assign(record, std::move(digest));
    }
}

}  // namespace qv::gui
