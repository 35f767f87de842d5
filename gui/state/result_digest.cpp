#include "gui/state/result_digest.hpp"

#include "core/parallel/shares.hpp"

#include <cmath>
#include <span>

namespace qv::gui {

const PiecewisePolynomial& curve_of(const analysis::MemberDiagrams& diagrams, DiagramCurve curve) {
    switch (curve) {
        case DiagramCurve::Axial: return diagrams.axial;
        case DiagramCurve::Shear: return diagrams.shear;
        case DiagramCurve::Moment: break;
    }
    return diagrams.moment;
}

namespace {

// Takes `magnitude` when finite and larger than the peak so far: the first of equal ones stays.
void take(DeflectionPeak& peak, MemberId member, double x, double magnitude) {
    if (std::isfinite(magnitude) && (!peak.found || magnitude > peak.magnitude))
        peak = {true, member, x, magnitude};
}

// Whether std::hypot(x, y) may exceed the peak, from `root` = √(x² + y²) of the same station.
// Where the sum of squares is finite and not near underflow, both lie within a few units in the
// last place of the exact length, so a root below the peak by a relative 1e-12 rules it out.
bool hypot_may_exceed(const DeflectionPeak& peak, double squares, double root) {
    return !peak.found || !std::isfinite(squares) || squares < 1e-290 ||
           root * (1.0 + 1e-12) >= peak.magnitude;
}

using Deflection = std::pair<MemberId, const analysis::MemberDeflection*>;

// The peaks of `members`, evaluated at the stations of MemberDeflection::sample without building
// the list.
DeflectionPeaks peaks_of(std::span<const Deflection> members) {
    DeflectionPeaks peaks;
    constexpr std::uint32_t parts = kDeflectionPeakParts;
    for (const auto& [id, deflection] : members) {
        const analysis::StationDisplacements stations(*deflection);
        for (std::uint32_t i = 0; i <= parts; ++i) {
            const double x = deflection->station(i, parts);
            const qv::Vec2 d = stations.at(x);
            const double squares = d.x * d.x + d.y * d.y;
            const double root = std::sqrt(squares);
            if (hypot_may_exceed(peaks.hypot, squares, root)) take(peaks.hypot, id, x, std::hypot(d.x, d.y));
            take(peaks.root, id, x, root);
        }
    }
    return peaks;
}

}  // namespace

DeflectionPeaks deflection_peaks(const analysis::CaseResults& result) {
    std::vector<Deflection> members;
    members.reserve(result.member_deflections.size());
    for (const auto& [id, deflection] : result.member_deflections) members.emplace_back(id, &deflection);
    // Each share's peaks are the first of its largest; taken share by share in member order with
    // the same rule, they are the peaks of the whole list.
    const unsigned shares = parallel::member_shares(members.size());
    std::vector<DeflectionPeaks> found(shares);
    parallel::for_each_share(members.size(), shares, [&](unsigned share, std::size_t begin, std::size_t end) {
        found[share] = peaks_of(std::span<const Deflection>(members).subspan(begin, end - begin));
    });
    DeflectionPeaks peaks;
    for (const DeflectionPeaks& p : found) {
        if (p.hypot.found) take(peaks.hypot, p.hypot.member, p.hypot.x, p.hypot.magnitude);
        if (p.root.found) take(peaks.root, p.root.member, p.root.x, p.root.magnitude);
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
