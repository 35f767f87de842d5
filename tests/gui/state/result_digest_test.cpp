#include "gui/state/result_digest.hpp"

#include "core/numbers.hpp"
#include "gui/state/analysis_state.hpp"

#include "gui/results/fixtures.hpp"
#include "tests/support/deflection_shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace qv::gui {
namespace result_digest_test {

// The engine's displacement vectors (m), not screen points.
using Vec2 = qv::Vec2;

using namespace qv::results_fixtures;

constexpr DiagramCurve kCurves[] = {DiagramCurve::Axial, DiagramCurve::Shear, DiagramCurve::Moment};

bool same_bits(PolynomialPoint a, PolynomialPoint b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A portal with a leaning load, two cases and a combination: every diagram has interior extremes.
Model portal() {
    Model model;
    add_steel(model);
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 0.0, 3.0);
    add_node(model, 3, 5.0, 3.0);
    add_node(model, 4, 5.0, 0.0);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 2, 3);
    add_member(model, 3, 4, 3);
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(NodeId{1}, fixed);
    model.set_support(NodeId{4}, fixed);
    add_case(model, 1, "G");
    add_uniform(model, 1, 2, -8000.0);
    add_case(model, 2, "W");
    add_nodal_load(model, 2, 2, 3000.0, 0.0);
    add_combination(model, 1, "G+W", {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}});
    return model;
}

// Non-finite values the views must pass over: a NaN moment curve and a NaN deflection.
analysis::CaseResults broken() {
    analysis::CaseResults r;
    analysis::MemberDiagrams d;
    d.axial = PiecewisePolynomial::single_segment({1.0, -2.0}, 2.0);
    d.shear = PiecewisePolynomial{};
    d.moment = PiecewisePolynomial::single_segment({kNaN}, 2.0);
    r.member_diagrams[MemberId{1}] = d;
    analysis::MemberDeflection line;
    line.u = PiecewisePolynomial::single_segment({0.0}, 2.0);
    line.v = PiecewisePolynomial::single_segment({kNaN}, 2.0);
    line.length = 2.0;
    line.direction = {1.0, 0.0};
    r.member_deflections[MemberId{1}] = line;
    return r;
}

// The deflection peaks worked out plainly: every sampled station, both lengths taken in full.
DeflectionPeaks fresh_peaks(const analysis::CaseResults& result) {
    DeflectionPeaks peaks;
    for (const auto& [id, deflection] : result.member_deflections) {
        // The stations of sample, each through the record's own lookup.
        for (const analysis::DeflectionStation& s : deflection.sample(kDeflectionPeakParts)) {
            const Vec2 d = deflection.global_displacement_at(s.x);
            const double hypot = std::hypot(d.x, d.y);
            const double root = std::sqrt(d.x * d.x + d.y * d.y);
            if (std::isfinite(hypot) && (!peaks.hypot.found || hypot > peaks.hypot.magnitude))
                peaks.hypot = {true, id, s.x, hypot};
            if (std::isfinite(root) && (!peaks.root.found || root > peaks.root.magnitude))
                peaks.root = {true, id, s.x, root};
        }
    }
    return peaks;
}

// Each piece of the digest equals the same value worked out afresh from the record.
void expect_fresh(ResultDigest& digest) {
    const analysis::CaseResults& result = digest.result();
    for (const DiagramCurve curve : kCurves) {
        const std::vector<DiagramExtremes>& extremes = digest.extremes(curve);
        ASSERT_EQ(extremes.size(), result.member_diagrams.size());
        std::size_t i = 0;
        for (const auto& [id, diagrams] : result.member_diagrams) {
            SCOPED_TRACE(id.value);
            EXPECT_TRUE(same_bits(extremes[i].min, curve_of(diagrams, curve).minimum()));
            EXPECT_TRUE(same_bits(extremes[i].max, curve_of(diagrams, curve).maximum()));
            ++i;
        }
    }
    const ResultScales fresh = result_extremes(result);
    EXPECT_EQ(digest.scales(), fresh);
    EXPECT_EQ(digest.deflection(), fresh_peaks(result));
}

TEST(ResultDigest, EveryPieceEqualsAFreshComputation) {
    const analysis::AnalysisResults all = solve(portal());
    ASSERT_EQ(all.load_cases.size() + all.combinations.size(), 3u);
    const auto check = [](const analysis::CaseResults& result) {
        SCOPED_TRACE(result.target.display());
        ResultDigest digest(result);
        expect_fresh(digest);
        EXPECT_TRUE(digest.deflection().hypot.found);
        EXPECT_GT(digest.scales().moment, 0.0);
    };
    for (const auto& [id, result] : all.load_cases) check(result);
    for (const auto& [id, result] : all.combinations) check(result);

    const analysis::CaseResults odd = broken();
    ResultDigest digest(odd);
    expect_fresh(digest);
    EXPECT_FALSE(digest.deflection().hypot.found);
    EXPECT_FALSE(digest.deflection().root.found);
    EXPECT_TRUE(std::isnan(digest.extremes(DiagramCurve::Shear)[0].max.value));
}

// The deflection peak: the largest finite magnitude over 33 stations, the first station on a tie.
TEST(ResultDigest, DeflectionPeakTakesTheFirstOfEqualStations) {
    analysis::CaseResults r;
    for (const std::uint64_t id : {1u, 2u}) {
        analysis::MemberDeflection line;
        line.u = PiecewisePolynomial::single_segment({0.0}, 4.0);
        line.v = PiecewisePolynomial::single_segment({-0.003}, 4.0);  // the same everywhere
        line.length = 4.0;
        line.direction = {1.0, 0.0};
        r.member_deflections[MemberId{id}] = line;
    }
    const DeflectionPeaks peaks = deflection_peaks(r);
    EXPECT_EQ(peaks.hypot, (DeflectionPeak{true, MemberId{1}, 0.0, 0.003}));
    EXPECT_EQ(peaks.root, (DeflectionPeak{true, MemberId{1}, 0.0, 0.003}));
}

// Members whose deflection is the constant (u, v) of `at(k)` for k = 0, 1, …, along a leaning
// axis; member ids from 1.
analysis::CaseResults constant_deflections(std::size_t count, const std::function<Vec2(std::size_t)>& at) {
    analysis::CaseResults r;
    for (std::size_t k = 0; k < count; ++k) {
        const Vec2 d = at(k);
        analysis::MemberDeflection line;
        line.u = PiecewisePolynomial::single_segment({d.x}, 4.0);
        line.v = PiecewisePolynomial::single_segment({d.y}, 4.0);
        line.length = 4.0;
        line.direction = {0.6, 0.8};
        r.member_deflections[MemberId{k + 1}] = line;
    }
    return r;
}

// The peaks of lengths whose squares overflow or underflow, of many lengths that differ in the
// last bits only (where the two measures disagree), and of lists long enough to be searched in
// shares, with the peak or a tie in any share: as the plain search over every station.
TEST(ResultDigest, DeflectionPeaksOfOddAndLongListsAsThePlainSearch) {
    struct Case {
        const char* name;
        std::size_t count;
        std::function<Vec2(std::size_t)> at;
    };
    const Case cases[] = {
        {"squares overflow", 3,
         [](std::size_t k) {
             return Vec2{1e200 * (1.0 + 0.5 * k), -2e200};
         }},
        {"squares underflow", 3,
         [](std::size_t k) {
             return Vec2{3e-170, 1e-170 * (3.0 - k)};
         }},
        {"subnormal", 2,
         [](std::size_t k) {
             return Vec2{4e-320 * (1.0 + k), 0.0};
         }},
        {"unit lengths", 9000,
         [](std::size_t k) {
             return Vec2{std::cos(0.7 * k), std::sin(0.7 * k)};
         }},
        {"all equal", 9000,
         [](std::size_t) {
             return Vec2{0.003, -0.004};
         }},
        {"peak in the last share", 9000,
         [](std::size_t k) {
             return Vec2{1e-3 * k, 0.0};
         }},
        {"tie in two shares", 9000,
         [](std::size_t k) {
             return Vec2{k == 3000 || k == 7000 ? 0.01 : 0.001, 0.0};
         }},
        {"a NaN and an infinity", 9000,
         [](std::size_t k) {
             return k == 10   ? Vec2{kNaN, 1.0}
                    : k == 20 ? Vec2{std::numeric_limits<double>::infinity(), 0.0}
                              : Vec2{0.0, 1e-3 * (k % 7)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::CaseResults r = constant_deflections(c.count, c.at);
        const DeflectionPeaks fresh = fresh_peaks(r);
        EXPECT_EQ(deflection_peaks(r), fresh);
        EXPECT_TRUE(fresh.hypot.found);
    }
}

// The peaks over curves of one segment over the member (evaluated directly) and of other curves
// (through the record's lookup) are those of the record's own stations.
TEST(ResultDigest, PeaksOverCurvesOfEveryShapeAreThoseOfTheRecordsStations) {
    analysis::CaseResults all;
    std::uint64_t id = 0;
    for (const auto& shape : qv::testing::deflection_shapes())
        all.member_deflections[MemberId{++id}] = shape.deflection;
    EXPECT_EQ(deflection_peaks(all), fresh_peaks(all));
}

// The slot's record keeps one digest per result; records it does not own get none; a rerun of
// the same revision keeps them for its records, a run of another one starts without.
TEST(ResultDigests, OnePerRecordOfTheSlotOnly) {
    i18n::set_language(i18n::Language::En);
    const Model model = portal();
    AnalysisState slot;
    Messages messages;
    BottomTab tab = BottomTab::Messages;
    run_analysis(model, slot, messages, tab);
    ASSERT_NE(slot.done(), nullptr);
    const analysis::CaseResults& first = slot.done()->results.load_cases.at(LoadCaseId{1});
    const analysis::CaseResults& combination = slot.done()->results.combinations.at(LoadCombinationId{1});

    ResultDigest* digest = slot.digest(first);
    ASSERT_NE(digest, nullptr);
    EXPECT_EQ(&digest->result(), &first);
    EXPECT_EQ(slot.digest(first), digest);
    ASSERT_NE(slot.digest(combination), nullptr);
    EXPECT_NE(slot.digest(combination), digest);
    EXPECT_EQ(slot.done()->digests.size(), 2u);

    const analysis::CaseResults copy = first;  // the same target, another record
    EXPECT_EQ(slot.digest(copy), nullptr);
    EXPECT_EQ(AnalysisState{}.digest(first), nullptr);

    AnalysisDone copied = *slot.done();
    EXPECT_EQ(copied.digests.size(), 0u);
    EXPECT_EQ(copied.digest(first), nullptr);
    ASSERT_NE(copied.digest(copied.results.load_cases.at(LoadCaseId{1})), nullptr);

    // F5 again, the same revision: the digests stand for the rerun's records.
    run_analysis(model, slot, messages, tab);
    EXPECT_EQ(slot.done()->digests.size(), 2u);
    const analysis::CaseResults& rerun = slot.done()->results.load_cases.at(LoadCaseId{1});
    ResultDigest* again = slot.digest(rerun);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->result(), &rerun);
    expect_fresh(*again);
    ResultDigest* combined = slot.digest(slot.done()->results.combinations.at(LoadCombinationId{1}));
    ASSERT_NE(combined, nullptr);
    expect_fresh(*combined);

    // A run of another revision starts without digests.
    Model edited = model;
    add_node(edited, 9, 9.0, 9.0);
    ASSERT_NE(edited.revision(), model.revision());
    run_analysis(edited, slot, messages, tab);
    EXPECT_EQ(slot.done()->digests.size(), 0u);
}

// Taken and adopted, a digest keeps what it derived (it is not worked out again from the new
// record) and points at the new record of its target; a target the new results lack drops it.
TEST(ResultDigests, TakenDigestsKeepTheirValuesForTheNewRecords) {
    const analysis::AnalysisResults before = solve(portal());
    analysis::AnalysisResults after = before;
    after.combinations.clear();
    ResultDigests digests;
    const analysis::CaseResults& old_case = before.load_cases.at(LoadCaseId{1});
    const ResultScales scales = digests.of(before, old_case)->scales();
    ASSERT_NE(digests.of(before, before.combinations.at(LoadCombinationId{1})), nullptr);
    // The new record differs, to show which values the digest answers with.
    analysis::CaseResults& new_case = after.load_cases.at(LoadCaseId{1});
    new_case.member_diagrams.clear();

    digests.adopt(after, digests.take());
    EXPECT_EQ(digests.size(), 1u);
    ResultDigest* kept = digests.of(after, new_case);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(&kept->result(), &new_case);
    EXPECT_EQ(kept->scales(), scales);
    EXPECT_EQ(kept->extremes(DiagramCurve::Moment).size(), old_case.member_diagrams.size());
}

}  // namespace result_digest_test
}  // namespace qv::gui
