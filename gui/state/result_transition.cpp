/*
 * Builds and maintains the copies of a result that the overlay draws from, deriving extremes,
 * scales and displacements once instead of in each frame. ResultCopy::of computes these values and
 * then calls adopt, which stores the record and rebuilds the pointer lists into it. Around a
 * rerun, release_record drops the record and whatever points into it, and a later adopt attaches
 * the new one while the derived values and the serial stay. Displacements are the exception: they
 * are emptied on release and sampled again on request.
 */
#include "gui/state/result_transition.hpp"

#include "core/parallel/shares.hpp"
#include "report/svg/results.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace qv::gui {
namespace {

// The first value is 1, which leaves 0 free to mean that nothing is kept. Relaxed ordering is
// enough because only the uniqueness of the number matters, not its order against other memory.
std::uint64_t next_copy_serial() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// min_max gives the minimum first while Extremes holds the maximum first, hence the swap.
ResultCopy::Extremes extremes_of(const PiecewisePolynomial& curve) {
    const auto [low, high] = curve.min_max();
    return {high, low};
}

// kDeflectionStations global displacements per member deflection of `results`, in ascending
// member id: each member on its own, so a share of them per thread gives the same values.
std::vector<qv::Vec2> sample_displacements(const analysis::CaseResults& results) {
    // Pointers in a vector give each member a position, so that a share can be an index range and
    // the output slot follows from the index.
    std::vector<const analysis::MemberDeflection*> members;
    members.reserve(results.member_deflections.size());
    for (const auto& [id, deflection] : results.member_deflections) members.push_back(&deflection);
    std::vector<qv::Vec2> out(members.size() * kDeflectionStations);
    // The stations of MemberDeflection::sample, evaluated in place without building the list.
    const auto sample = [&](unsigned, std::size_t begin, std::size_t end) {
        // Member k writes only slots k * 25 to k * 25 + 24, so member 2 fills 50 to 74. Shares
        // therefore never write to the same element and need no lock.
        for (std::size_t k = begin; k < end; ++k) {
            const analysis::StationDisplacements stations(*members[k]);
            for (std::uint32_t i = 0; i < kDeflectionStations; ++i)
                out[k * kDeflectionStations + i] = stations.at(members[k]->station(i, kDeflectionParts));
        }
    };
    parallel::for_each_share(members.size(), parallel::member_shares(members.size()), sample);
    return out;
}

}  // namespace

ResultCopy ResultCopy::of(const analysis::CaseResults& results) {
    return of(std::make_shared<const analysis::CaseResults>(results));
}

// The pointer must not be null, as it is dereferenced at once.
ResultCopy ResultCopy::of(std::shared_ptr<const analysis::CaseResults> shared, ResultDigest* digest) {
    ResultCopy copy;
    const analysis::CaseResults& results = *shared;
    // A digest of another result object would bring in foreign extremes, so it is ignored and the
    // values are computed here. The test is on the address, not on equal contents.
    if (digest && &digest->result() != &results) digest = nullptr;
    const std::optional<double> extent = viewport::canvas::member_extent(results);
    copy.has_extent = extent.has_value();
    copy.extent = extent.value_or(0.0);
    copy.displacements_ = sample_displacements(results);
    double largest = 0.0;
    for (const qv::Vec2& displacement : copy.displacements_) {
        const double d = std::hypot(displacement.x, displacement.y);
        // The finite test comes before the maximum so that one NaN or infinite displacement cannot
        // spoil the scale for all members.
        if (std::isfinite(d)) largest = std::max(largest, d);
    }
    copy.max_displacement = largest;
    // Without an extent there is no size to relate the displacements to, and the scale stays
    // empty.
    if (copy.has_extent) copy.auto_scale = svg::automatic_deformation_scale(copy.extent, largest);
    for (auto& list : copy.extremes) list.reserve(results.member_diagrams.size());
    // Records one curve's extremes and raises the kind's largest magnitude: a minimum of -12 and a
    // maximum of 8 count as 12. Non-finite extremes are still stored, which keeps the list index
    // equal to the diagram's position.
    const auto keep = [&](std::size_t k, const Extremes& e) {
        copy.extremes[k].push_back(e);
        const double a = std::max(std::fabs(e.max.value), std::fabs(e.min.value));
        if (std::isfinite(a)) copy.diagram_max[k] = std::max(copy.diagram_max[k], a);
    };
    if (digest) {
        // The order axial, shear, moment matches the DiagramKind values 0, 1 and 2 that index
        // extremes and diagram_max.
        constexpr DiagramCurve kCurves[3] = {DiagramCurve::Axial, DiagramCurve::Shear, DiagramCurve::Moment};
        for (std::size_t k = 0; k < 3; ++k)
            for (const DiagramExtremes& e : digest->extremes(kCurves[k])) keep(k, {e.max, e.min});
        copy.scales = digest->scales();
    } else {
        std::array<std::vector<DiagramExtremes>, 3> found;
        for (auto& list : found) list.reserve(results.member_diagrams.size());
        for (const auto& [id, d] : results.member_diagrams) {
            const PiecewisePolynomial* curves[3] = {&d.axial, &d.shear, &d.moment};
            for (std::size_t k = 0; k < 3; ++k) {
                const Extremes e = extremes_of(*curves[k]);
                keep(k, e);
                found[k].push_back({e.min, e.max});
            }
        }
        copy.scales = result_extremes(results, found[0], found[1], found[2]);
    }
    copy.serial = next_copy_serial();
    // Moving the pointer leaves the result itself in place and owned by the copy, so the
    // deflection and diagram pointers taken in adopt stay valid when the copy is moved.
    copy.adopt(std::move(shared));
    return copy;
}

// Does not compare the new record with the old one: the caller must pass one of the same target
// and revision, or the kept values would no longer fit it.
void ResultCopy::adopt(std::shared_ptr<const analysis::CaseResults> same) {
    record = std::move(same);
    const analysis::CaseResults& results = *record;
    target = results.target;
    model_revision = results.model_revision;
    deflections.clear();
    deflections.reserve(results.member_deflections.size());
    for (const auto& [id, deflection] : results.member_deflections) deflections.emplace_back(id, &deflection);
    drawn_members.clear();
    // Walks both collections once in step, which relies on both being in ascending id. With
    // diagrams 1, 2, 4 and deflections 1, 4, the drawn members are 1 and 4 with indices 0 and 2.
    auto deflection = results.member_deflections.begin();
    std::size_t index = 0;
    for (const auto& [id, d] : results.member_diagrams) {
        while (deflection != results.member_deflections.end() && deflection->first < id) ++deflection;
        if (deflection != results.member_deflections.end() && deflection->first == id)
            drawn_members.push_back({id, &d, &deflection->second, index});
        // Counts diagrams without a deflection too, since extremes has an entry for each diagram.
        ++index;
    }
}

const std::vector<qv::Vec2>& ResultCopy::displacements() const {
    // An empty buffer marks displacements not yet sampled for this record; a record without
    // deflections has nothing to sample.
    if (displacements_.empty() && record && !record->member_deflections.empty())
        displacements_ = sample_displacements(*record);
    return displacements_;
}

void ResultCopy::release_record() {
    // These lists hold raw pointers into the record, so they are emptied along with it.
    deflections.clear();
    drawn_members.clear();
    // As large as the record's own deflections; sampled again from the new record when asked.
    displacements_ = {};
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
        // The far end follows from the start: from (0, 0), length 5 along (0.6, 0.8) ends at (3,
        // 4), for an extent of 4.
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
    // Without this exit the untouched infinite bounds would give an extent of minus infinity.
    if (!any) return std::nullopt;
    return std::max(max_x - min_x, max_y - min_y);
}

}  // namespace viewport::canvas

}  // namespace qv::gui
