#pragma once
// What the result views derive from one result record, worked out on first ask and kept with the
// record: the extremes of each member diagram, the reference scales and the peak of the member
// deflections. The Summary view and the highlight captions read the same digest, so each of these
// is computed once per result however many views show it.

#include "analysis/results.hpp"
#include "gui/state/result_extremes.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qv::gui {

enum class DiagramCurve : std::uint8_t { Axial = 0, Shear = 1, Moment = 2 };

const PiecewisePolynomial& curve_of(const analysis::MemberDiagrams& diagrams, DiagramCurve curve);

// The largest finite deflection over 33 stations (32 parts) of every member deflection, the first
// station and member that reach it on a tie; `hypot` measures √(x² + y²) with std::hypot, `root`
// with std::sqrt of the sum of squares (the two may differ in the last bit).
struct DeflectionPeak {
    bool found = false;
    MemberId member;
    double x = 0.0;          // m from the start node
    double magnitude = 0.0;  // m
    friend bool operator==(const DeflectionPeak&, const DeflectionPeak&) = default;
};
struct DeflectionPeaks {
    DeflectionPeak hypot;
    DeflectionPeak root;
    friend bool operator==(const DeflectionPeaks&, const DeflectionPeaks&) = default;
};
inline constexpr std::uint32_t kDeflectionPeakParts = 32;

DeflectionPeaks deflection_peaks(const analysis::CaseResults& result);

// The derived values of one record. The record must outlive the digest and stay unchanged.
class ResultDigest {
public:
    explicit ResultDigest(const analysis::CaseResults& result) : result_(&result) {}

    // The minimum and maximum of the curve of each member diagram, in ascending member id.
    const std::vector<DiagramExtremes>& extremes(DiagramCurve curve);
    // result_extremes of the record.
    const ResultScales& scales();
    const DeflectionPeaks& deflection();

    const analysis::CaseResults& result() const { return *result_; }
    // Points the digest at another record of the same target and model revision, which holds the
    // same numbers, keeping what was derived.
    void rebind(const analysis::CaseResults& result) { result_ = &result; }

private:
    const analysis::CaseResults* result_;
    std::array<std::optional<std::vector<DiagramExtremes>>, 3> extremes_;
    std::optional<ResultScales> scales_;
    std::optional<DeflectionPeaks> deflection_;
};

// The digests of the records of one AnalysisResults, kept beside them in the results slot. A copy
// starts empty (it belongs to other records); a move keeps the digests, as moving the results
// keeps their records where they are.
class ResultDigests {
public:
    ResultDigests() = default;
    ResultDigests(const ResultDigests&) {}
    ResultDigests& operator=(const ResultDigests&) {
        digests_.clear();
        return *this;
    }
    ResultDigests(ResultDigests&&) = default;
    ResultDigests& operator=(ResultDigests&&) = default;

    // The digest of `result` when it is one of the records of `owner`; none for any other.
    ResultDigest* of(const analysis::AnalysisResults& owner, const analysis::CaseResults& result);
    std::size_t size() const { return digests_.size(); }

    // Before a rerun of the same model revision: the digests made so far, by target, taken out
    // (they point at no record until adopted); this holds none afterwards.
    std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> take();
    // After that rerun: each taken digest whose target `owner` has a record of is that record's
    // digest; the others go.
    void adopt(const analysis::AnalysisResults& owner,
               std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> taken);

private:
    std::map<const analysis::CaseResults*, ResultDigest> digests_;
};

}  // namespace qv::gui
