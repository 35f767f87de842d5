#include "gui/canvas/results_overlay.hpp"

#include "../results/fixtures.hpp"
#include "canvas_test_util.hpp"
#include "core/numbers.hpp"
#include "gui/shell/recording_painter.hpp"
#include "results_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace qv::gui::viewport::canvas {
namespace results_overlay_test {

using gui::testing::add_member_result;
using gui::testing::beam_view;
using gui::testing::constant;
using gui::testing::deflection;

// A 10 m member moving by `d` (m) along its own axis.
analysis::CaseResults moving(double d) {
    analysis::CaseResults r;
    add_member_result(r, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 10.0, d, 0.0), constant(0.0, 10.0));
    return r;
}

TEST(AutoDeformationScale, RoundsDownToOneTwoOrFive) {
    struct Case {
        double displacement;
        std::optional<double> scale;
    };
    for (const Case c : {Case{0.004, 200.0}, Case{0.003, 200.0}, Case{0.0015, 500.0}, Case{0.08, 10.0},
                         Case{0.0, std::nullopt}, Case{kNaN, std::nullopt}}) {
        const analysis::CaseResults r = moving(c.displacement);
        EXPECT_EQ(auto_deformation_scale(r), c.scale) << c.displacement;
        // The copy's cached values equal a fresh computation.
        const ResultCopy copy = ResultCopy::of(r);
        EXPECT_EQ(copy.auto_scale, c.scale);
        EXPECT_EQ(copy.max_displacement, max_displacement(r));
    }
    // No member deflection with a finite end point: no scale.
    analysis::CaseResults broken;
    add_member_result(broken, 1, deflection({kNaN, 0.0}, {1.0, 0.0}, 10.0, 0.01), constant(0.0, 10.0));
    EXPECT_FALSE(member_extent(broken));
    EXPECT_FALSE(auto_deformation_scale(broken));
    EXPECT_FALSE(auto_deformation_scale(analysis::CaseResults{}));
}

TEST(AutoDeformationScale, KnownScaleEqualsAFreshComputationPerTargetAndRevision) {
    ResultTransition transition;
    analysis::CaseResults a = moving(0.004);  // 200
    a.model_revision = 1;
    EXPECT_EQ(known_auto_scale(transition, a), auto_deformation_scale(a));
    ASSERT_TRUE(transition.scale_memo);

    // The same target and revision: the kept value, even where a fresh one would differ.
    transition.scale_memo->scale = 7.0;
    EXPECT_EQ(known_auto_scale(transition, a), 7.0);

    // Another revision or another target: computed afresh.
    analysis::CaseResults b = moving(0.0015);  // 500
    b.model_revision = 2;
    EXPECT_EQ(known_auto_scale(transition, b), auto_deformation_scale(b));
    b.target = analysis::AnalysisTarget::combination(LoadCombinationId{1});
    b.model_revision = 1;
    transition.scale_memo->scale = 7.0;
    EXPECT_EQ(known_auto_scale(transition, b), 500.0);

    // The canvas's current copy of the same result answers without the memo.
    transition.current = ResultCopy::of(a);
    transition.current->auto_scale = 3.0;
    EXPECT_EQ(known_auto_scale(transition, a), 3.0);
}

TEST(ResultCopy, CachedValuesEqualAFreshBuildOfASolvedModel) {
    const Model model = results_fixtures::two_support_beam();
    const analysis::AnalysisResults solved = results_fixtures::solve(model);
    const analysis::CaseResults& r = solved.load_cases.at(LoadCaseId{1});
    const ResultCopy copy = ResultCopy::of(r);
    const ResultScales fresh = result_extremes(r);
    EXPECT_EQ(copy.scales.force, fresh.force);
    EXPECT_EQ(copy.scales.moment, fresh.moment);
    EXPECT_EQ(copy.auto_scale, auto_deformation_scale(r));
    EXPECT_EQ(copy.max_displacement, max_displacement(r));
    EXPECT_DOUBLE_EQ(copy.diagram_max[2], 20000.0);  // PL/4
    std::size_t k = 0;
    for (const auto& [id, d] : r.member_deflections) {
        for (const analysis::DeflectionStation& s : d.sample(kDeflectionParts)) {
            EXPECT_EQ(copy.displacements()[k].x, s.displacement.x);
            EXPECT_EQ(copy.displacements()[k].y, s.displacement.y);
            ++k;
        }
    }
    EXPECT_EQ(k, copy.displacements().size());
}

// A copy made with the slot's digest of its record takes the digest's diagram extremes and scales,
// worked out there once for every view of the record: the same values as a copy that works them
// out alone. A digest of another record is passed over.
TEST(ResultCopy, MadeWithTheRecordsDigestEqualsOneMadeAlone) {
    Model model = results_fixtures::two_support_beam();
    results_fixtures::add_uniform(model, 1, 1, -6000.0);  // interior extremes on member 1
    const analysis::AnalysisResults solved = results_fixtures::solve(model);
    ASSERT_FALSE(solved.load_cases.empty());
    const auto record = std::make_shared<const analysis::CaseResults>(solved.load_cases.at(LoadCaseId{1}));
    const ResultCopy alone = ResultCopy::of(record);
    const auto same_bits = [](const PolynomialPoint& a, const PolynomialPoint& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const auto expect_as_alone = [&](const ResultCopy& copy) {
        EXPECT_EQ(copy.scales, alone.scales);
        EXPECT_EQ(copy.diagram_max, alone.diagram_max);
        EXPECT_EQ(copy.auto_scale, alone.auto_scale);
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(copy.extremes[k].size(), alone.extremes[k].size());
            for (std::size_t i = 0; i < copy.extremes[k].size(); ++i) {
                EXPECT_TRUE(same_bits(copy.extremes[k][i].max, alone.extremes[k][i].max)) << k << " " << i;
                EXPECT_TRUE(same_bits(copy.extremes[k][i].min, alone.extremes[k][i].min)) << k << " " << i;
            }
        }
    };
    ResultDigest digest(*record);
    expect_as_alone(ResultCopy::of(record, &digest));
    // What the digest now holds is the copy's.
    const DiagramCurve curves[3] = {DiagramCurve::Axial, DiagramCurve::Shear, DiagramCurve::Moment};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<DiagramExtremes>& held = digest.extremes(curves[k]);
        ASSERT_EQ(held.size(), alone.extremes[k].size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_TRUE(same_bits(held[i].max, alone.extremes[k][i].max));
            EXPECT_TRUE(same_bits(held[i].min, alone.extremes[k][i].min));
        }
    }
    EXPECT_EQ(digest.scales(), alone.scales);

    // A digest of another record with other numbers stays out of it.
    analysis::CaseResults other = *record;
    for (auto& [id, d] : other.member_diagrams) d.moment = d.moment.scaled(3.0);
    ResultDigest elsewhere(other);
    expect_as_alone(ResultCopy::of(record, &elsewhere));
}

TEST(ResultExtremes, ReferenceMagnitudesSkipNonFiniteValues) {
    analysis::CaseResults r;
    add_member_result(r, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0), constant(-3.0, 4.0));
    add_member_result(r, 2, deflection({kNaN, 0.0}, {1.0, 0.0}, 4.0), constant(kNaN, 4.0));
    r.support_reactions[NodeId{1}] = {5.0, kNaN, 7.0};
    // F = 5, M = 7 (reaction) against 3 (diagrams); L = 4.
    const ResultScales s = result_extremes(r);
    EXPECT_DOUBLE_EQ(s.force, 5.0);
    EXPECT_DOUBLE_EQ(s.moment, 20.0);
}

TEST(ResultTransition, BlendsOnlyANewRevisionOfTheSameTarget) {
    analysis::CaseResults a = moving(0.001);
    a.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
    a.model_revision = 1;
    analysis::CaseResults b = a;
    b.model_revision = 2;
    analysis::CaseResults other = a;
    other.target = analysis::AnalysisTarget::combination(LoadCombinationId{1});

    ResultTransition transition;
    EXPECT_FALSE(result_overlay_transition(transition, a, 10.0).previous);
    EXPECT_EQ(transition.current->results().model_revision, 1u);
    // The same revision again changes nothing.
    EXPECT_FALSE(result_overlay_transition(transition, a, 10.01).previous);

    struct Step {
        double now;
        bool blending;
        double t;
    };
    EXPECT_TRUE(result_overlay_transition(transition, b, 20.0).previous);
    for (const Step s : {Step{20.06, true, 0.875}, Step{20.0, true, 0.0}, Step{20.12, false, 1.0}}) {
        const TransitionBlend blend = result_overlay_transition(transition, b, s.now);
        EXPECT_EQ(blend.previous != nullptr, s.blending) << s.now;
        if (s.blending) {
            EXPECT_NEAR(blend.t, s.t, 1e-12) << s.now;
        }
    }
    // The blend ended for good: the previous copy was dropped at u ≥ 1.
    EXPECT_FALSE(transition.previous);
    EXPECT_FALSE(result_overlay_transition(transition, b, 20.05).previous);

    // Another target replaces the copy at once.
    analysis::CaseResults c = b;
    c.model_revision = 3;
    EXPECT_TRUE(result_overlay_transition(transition, c, 30.0).previous);
    EXPECT_FALSE(result_overlay_transition(transition, other, 30.01).previous);
    EXPECT_FALSE(transition.previous);
    EXPECT_TRUE(transition.current->results().target == other.target);
}

// The copy keeps the slot's record rather than a copy of it; a new run of the same revision
// hands over its record, and the old one is let go.
TEST(ResultTransition, SharesTheSlotsRecordAndTakesANewRunOfTheSameRevision) {
    analysis::CaseResults a = moving(0.002);
    a.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
    a.model_revision = 4;
    auto first = std::make_shared<const analysis::CaseResults>(a);
    ResultTransition transition;
    EXPECT_FALSE(result_overlay_transition(transition, *first, 1.0, first).previous);
    EXPECT_EQ(transition.current->record, first);
    const std::weak_ptr<const analysis::CaseResults> old = first;
    first.reset();  // the slot replaced it
    EXPECT_FALSE(old.expired());

    const auto rerun = std::make_shared<const analysis::CaseResults>(a);
    EXPECT_FALSE(result_overlay_transition(transition, *rerun, 2.0, rerun).previous);
    EXPECT_EQ(transition.current->record, rerun);
    EXPECT_TRUE(old.expired());

    // The adopted copy equals a fresh one of the new record, and points into it.
    const ResultCopy fresh = ResultCopy::of(rerun);
    const ResultCopy& kept = *transition.current;
    EXPECT_EQ(kept.auto_scale, fresh.auto_scale);
    EXPECT_EQ(kept.max_displacement, fresh.max_displacement);
    EXPECT_EQ(kept.diagram_max, fresh.diagram_max);
    EXPECT_EQ(kept.displacements(), fresh.displacements());
    ASSERT_EQ(kept.drawn_members.size(), 1u);
    EXPECT_EQ(kept.drawn_members[0].diagrams, &rerun->member_diagrams.begin()->second);
    EXPECT_EQ(kept.drawn_members[0].deflection, &rerun->member_deflections.begin()->second);
    ASSERT_EQ(kept.deflections.size(), 1u);
    EXPECT_EQ(kept.deflections[0].second, &rerun->member_deflections.begin()->second);
}

// Before a rerun of its revision the copy lets its record go, so that the old results are freed
// before the run builds new ones, and keeps what it derived; the rerun's record is then adopted.
// A copy of another revision keeps its record to blend from.
TEST(ResultTransition, LetsItsRecordGoBeforeARerunOfItsRevision) {
    analysis::CaseResults a = moving(0.002);
    a.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
    a.model_revision = 4;
    auto first = std::make_shared<const analysis::CaseResults>(a);
    ResultTransition transition;
    (void)result_overlay_transition(transition, *first, 1.0, first);
    const std::weak_ptr<const analysis::CaseResults> old = first;
    first.reset();  // the slot let it go

    transition.release_for_rerun(5);
    EXPECT_FALSE(old.expired());
    transition.release_for_rerun(4);
    EXPECT_TRUE(old.expired());
    ASSERT_TRUE(transition.current);
    EXPECT_TRUE(transition.current->deflections.empty());
    EXPECT_TRUE(transition.current->drawn_members.empty());
    EXPECT_TRUE(transition.current->displacements().empty());
    // The kept scale still answers for its target and revision.
    EXPECT_EQ(known_auto_scale(transition, a), auto_deformation_scale(a));

    const auto expect_fresh = [&](const std::shared_ptr<const analysis::CaseResults>& record) {
        ASSERT_TRUE(transition.current);
        const ResultCopy& kept = *transition.current;
        const ResultCopy fresh = ResultCopy::of(record);
        EXPECT_TRUE(kept.target == fresh.target);
        EXPECT_EQ(kept.model_revision, fresh.model_revision);
        EXPECT_EQ(kept.auto_scale, fresh.auto_scale);
        EXPECT_EQ(kept.diagram_max, fresh.diagram_max);
        EXPECT_EQ(kept.displacements(), fresh.displacements());
        ASSERT_EQ(kept.drawn_members.size(), 1u);
        EXPECT_EQ(kept.drawn_members[0].deflection, &kept.record->member_deflections.begin()->second);
        ASSERT_EQ(kept.deflections.size(), 1u);
        EXPECT_EQ(kept.deflections[0].second, &kept.record->member_deflections.begin()->second);
    };
    const auto rerun = std::make_shared<const analysis::CaseResults>(a);
    EXPECT_FALSE(result_overlay_transition(transition, *rerun, 2.0, rerun).previous);
    EXPECT_EQ(transition.current->record, rerun);
    expect_fresh(rerun);

    // Met by a record it cannot share: a copy of it.
    transition.release_for_rerun(4);
    EXPECT_FALSE(result_overlay_transition(transition, a, 3.0).previous);
    ASSERT_TRUE(transition.current->record);
    expect_fresh(transition.current->record);

    // Met by another revision: nothing to blend from, a copy of the new record.
    transition.release_for_rerun(4);
    analysis::CaseResults b = moving(0.004);
    b.target = a.target;
    b.model_revision = 5;
    const auto next = std::make_shared<const analysis::CaseResults>(b);
    EXPECT_FALSE(result_overlay_transition(transition, *next, 4.0, next).previous);
    EXPECT_EQ(transition.current->record, next);
    expect_fresh(next);
}

// A record of many members is sampled on several threads: the same stations, member by member in
// ascending id, as each member's own sampling; after a release before a rerun, the rerun's record
// is sampled again to the same values.
TEST(ResultTransition, SamplesManyMembersAsEachMemberAlone) {
    analysis::CaseResults r;
    r.model_revision = 7;
    for (int k = 1; k <= 9000; ++k)
        add_member_result(
            r, k, deflection({0.5 * k, 0.0}, {0.6, 0.8}, 1.0 + 0.001 * k, 1e-4 * (k % 97), 2e-4 * (k % 13)),
            constant(0.0, 1.0));
    std::vector<qv::Vec2> expected;
    for (const auto& [id, d] : r.member_deflections)
        for (const analysis::DeflectionStation& s : d.sample(kDeflectionParts))
            expected.push_back(s.displacement);
    const auto record = std::make_shared<const analysis::CaseResults>(r);
    ResultTransition transition;
    (void)result_overlay_transition(transition, *record, 1.0, record);
    ASSERT_TRUE(transition.current);
    EXPECT_EQ(transition.current->displacements(), expected);

    transition.release_for_rerun(7);
    EXPECT_TRUE(transition.current->displacements().empty());
    const auto rerun = std::make_shared<const analysis::CaseResults>(r);
    (void)result_overlay_transition(transition, *rerun, 2.0, rerun);
    EXPECT_EQ(transition.current->record, rerun);
    EXPECT_EQ(transition.current->displacements(), expected);
}

class OverlayCaption : public ::testing::Test {
protected:
    OverlayCaption() {
        result = moving(0.0);
        result.target = analysis::AnalysisTarget::load_case(LoadCaseId{3});
        view.show_deformed = false;
        view.show_reactions = false;
    }
    OverlayOutcome paint(const results::DisplayedResult& shown) {
        painter.clear();
        return paint_results_overlay(painter, model, beam_view(), CanvasPalette::base(false), 0.0, shown,
                                     transition);
    }
    Model model;
    analysis::CaseResults result;
    ResultsViewSettings view;
    DisplayUnits units;
    ResultTransition transition;
    RecordingPainter painter;
};

TEST_F(OverlayCaption, EveryVariantHasItsCaption) {
    struct Case {
        results::DisplayedResult shown;
        std::optional<std::string> caption;
    };
    const buckling::BucklingResults no_modes;
    const Case cases[] = {
        {results::NoResults{}, std::nullopt},
        {results::StaleResult{}, "Results are out of date: run the analysis again (F5)."},
        {results::FailedResult{}, "Analysis failed: no results (see Diagnostics)."},
        {results::MissingResult{true, 2}, "No results for load combination 2."},
        {results::MissingResult{false, 3}, "No results for load case 3 (inactive when analysed?)."},
        {results::BucklingStaleResult{}, "Buckling modes are out of date: the model changed"},
        {results::BucklingModeResult{&no_modes, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        transition.current = ResultCopy::of(result);
        const OverlayOutcome out = paint(c.shown);
        EXPECT_EQ(out.caption, c.caption);
        EXPECT_FALSE(out.animating);
        // Every non-result display clears both copies.
        EXPECT_FALSE(transition.current);
        EXPECT_TRUE(painter.calls().empty());
    }
}

TEST_F(OverlayCaption, ResultPiecesJoinInTheirOrder) {
    struct Case {
        std::optional<DiagramKind> kind;
        bool deformed;
        double displacement;
        const char* caption;
    };
    const Case cases[] = {
        {std::nullopt, false, 0.0, "Results: load case 3"},
        {DiagramKind::M, false, 0.0, "Results: load case 3, M ≈ 0 everywhere"},
        {std::nullopt, true, 0.0, "Results: load case 3, no displacement to show"},
        {DiagramKind::V, true, 0.004, "Results: load case 3, V ≈ 0 everywhere, deformation scale ×200"},
    };
    std::uint64_t revision = 0;
    for (const Case& c : cases) {
        result = moving(c.displacement);
        result.target = analysis::AnalysisTarget::load_case(LoadCaseId{3});
        result.model_revision = ++revision;  // the overlay keeps its copy for the same revision
        view.diagram_kind = c.kind;
        view.show_deformed = c.deformed;
        EXPECT_EQ(paint(results::ShowResult{view, &result, &units, {}}).caption, c.caption);
    }
    view.diagram_kind.reset();
    view.manual_deformation_scale = 2.5;
    EXPECT_EQ(paint(results::ShowResult{view, &result, &units, {}}).caption,
              "Results: load case 3, deformation scale ×2.5");
    result.target = analysis::AnalysisTarget::combination(LoadCombinationId{2});
    view.show_deformed = false;
    EXPECT_EQ(paint(results::ShowResult{view, &result, &units, {}}).caption, "Results: load combination 2");
}

TEST_F(OverlayCaption, ANewRevisionAnimatesUntilTheBlendEnds) {
    view.show_deformed = true;
    result = moving(0.004);
    result.model_revision = 1;
    EXPECT_FALSE(paint_results_overlay(painter, model, beam_view(), CanvasPalette::base(false), 1.0,
                                       results::ShowResult{view, &result, &units, {}}, transition)
                     .animating);
    result.model_revision = 2;
    EXPECT_TRUE(paint_results_overlay(painter, model, beam_view(), CanvasPalette::base(false), 2.0,
                                      results::ShowResult{view, &result, &units, {}}, transition)
                    .animating);
    EXPECT_FALSE(paint_results_overlay(painter, model, beam_view(), CanvasPalette::base(false), 2.2,
                                       results::ShowResult{view, &result, &units, {}}, transition)
                     .animating);
}

class DeformedShape : public ::testing::Test {
protected:
    void paint(const ResultCopy& copy, const ResultCopy* previous, double scale, double t) {
        painter.clear();
        const DisplayUnits units;
        const ResultOverlayContext context{&painter, &model, beam_view(), CanvasPalette::base(false),
                                           &units,   1.0,    1.0};
        paint_deformed_shape(context, copy, true, previous, scale, scale, t);
    }
    Model model;
    RecordingPainter painter;
};

TEST_F(DeformedShape, TwentyFiveStationsWithEndDotsAndBlendedDisplacements) {
    analysis::CaseResults now;
    add_member_result(now, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0, 0.0, 0.5), constant(0.0, 4.0));
    analysis::CaseResults before;
    add_member_result(before, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0, 0.0, -0.5), constant(0.0, 4.0));
    const ResultCopy current = ResultCopy::of(now);
    const ResultCopy previous = ResultCopy::of(before);
    struct Case {
        const ResultCopy* previous;
        double t;
        float y;  // screen y of the shape
    };
    for (const Case c :
         {Case{nullptr, 1.0, 60.0f}, Case{&previous, 0.5, 100.0f}, Case{&previous, 0.0, 140.0f}}) {
        paint(current, c.previous, 2.0, c.t);
        const auto lines = painter.calls_of<paint::Polyline>();
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].points.size(), 25u);
        EXPECT_TRUE(gui::testing::near(lines[0].points.front(), {20.0f, c.y}));
        EXPECT_TRUE(gui::testing::near(lines[0].points.back(), {180.0f, c.y}));
        EXPECT_EQ(lines[0].stroke.width, 2.0f);
        const auto dots = painter.calls_of<paint::Circle>();
        ASSERT_EQ(dots.size(), 2u);
        EXPECT_EQ(dots[0].radius, 2.5f);
    }
    // A previous member of another length is not blended.
    analysis::CaseResults longer;
    add_member_result(longer, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.5, 0.0, -0.5), constant(0.0, 4.5));
    const ResultCopy other = ResultCopy::of(longer);
    paint(current, &other, 2.0, 0.0);
    EXPECT_TRUE(gui::testing::near(painter.calls_of<paint::Polyline>()[0].points[0], {20.0f, 60.0f}));
    // NaN displacements leave their stations out; a member off the canvas is not drawn.
    analysis::CaseResults odd;
    add_member_result(odd, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0, 0.0, kNaN), constant(0.0, 4.0));
    add_member_result(odd, 2, deflection({100.0, 0.0}, {1.0, 0.0}, 4.0), constant(0.0, 4.0));
    paint(ResultCopy::of(odd), nullptr, 2.0, 1.0);
    EXPECT_TRUE(painter.calls().empty());
}

// Rows of short members end to end, each 0.1 m (4 px) long, rows 0.2 m (8 px) apart, on the
// 200 × 200 px test canvas, which has room for 625 dots apart.
analysis::CaseResults rows_of_members(int rows, int per_row, int extra = 0) {
    analysis::CaseResults r;
    int id = 1;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < per_row; ++i)
            add_member_result(r, id++, deflection({0.1 * i, -2.0 + 0.2 * row}, {1.0, 0.0}, 0.1),
                              constant(0.0, 0.1));
    // Members apart from the rows and from each other, 0.5 m (20 px) long.
    for (int i = 0; i < extra; ++i)
        add_member_result(r, id++, deflection({3.0, -2.0 + 0.125 * i}, {1.0, 0.0}, 0.5), constant(0.0, 0.5));
    return r;
}

TEST_F(DeformedShape, EndDotsOnEachOtherAreDrawnOnceOnlyWhereMoreThanTheCanvasHasRoomFor) {
    struct Case {
        int rows, per_row, extra;
        std::size_t dots;  // drawn
    };
    for (const Case c : {
             Case{1, 3, 0, 6},              // a few members: every dot, also those on each other
             Case{12, 26, 0, 624},          // 312 members, 624 dots: room for all
             Case{12, 26, 1, 12 * 27 + 2},  // one member more: each place once
             Case{20, 20, 0, 20 * 21},
         }) {
        const analysis::CaseResults r = rows_of_members(c.rows, c.per_row, c.extra);
        paint(ResultCopy::of(r), nullptr, 1.0, 1.0);
        const std::size_t members = static_cast<std::size_t>(c.rows * c.per_row + c.extra);
        const auto lines = painter.calls_of<paint::Polyline>();
        const auto dots = painter.calls_of<paint::Circle>();
        ASSERT_EQ(dots.size(), c.dots) << c.rows << " × " << c.per_row;
        const bool crowded = c.dots < 2 * members;
        if (!crowded) {
            // Drawn in the members' order: each shape's line, then its dots.
            ASSERT_EQ(lines.size(), members);
            for (std::size_t m = 0; m < lines.size(); ++m) {
                EXPECT_TRUE(gui::testing::near(dots[2 * m].center, lines[m].points.front()));
                EXPECT_TRUE(gui::testing::near(dots[2 * m + 1].center, lines[m].points.back()));
            }
            continue;
        }
        // Crowded: each row of members end to end is one straight line from its first to its
        // last end; each member end lies within 1 px of a drawn dot, and the drawn dots stand
        // apart.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.rows + c.extra));
        for (int row = 0; row < c.rows; ++row) {
            const float y = 100.0f - 40.0f * (-2.0f + 0.2f * static_cast<float>(row));
            ASSERT_EQ(lines[static_cast<std::size_t>(row)].points.size(), 2u);
            EXPECT_TRUE(gui::testing::near(lines[static_cast<std::size_t>(row)].points.front(), {20.0f, y}));
            EXPECT_TRUE(gui::testing::near(lines[static_cast<std::size_t>(row)].points.back(),
                                           {20.0f + 4.0f * static_cast<float>(c.per_row), y}));
        }
        for (const auto& [id, d] : r.member_deflections)
            for (const double x : {0.0, d.length}) {
                const Vec2 end{20.0f + 40.0f * static_cast<float>(d.start.x + x),
                               100.0f - 40.0f * static_cast<float>(d.start.y)};
                bool near_drawn = false;
                for (const auto& dot : dots)
                    near_drawn =
                        near_drawn || std::hypot(dot.center.x - end.x, dot.center.y - end.y) <= 1.0f + 1e-4f;
                EXPECT_TRUE(near_drawn) << id.value;
            }
        for (std::size_t i = 0; i < dots.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_GT(
                    std::hypot(dots[i].center.x - dots[j].center.x, dots[i].center.y - dots[j].center.y),
                    1.0f);
    }
}

// The lines and dots painted, point by point, in their order.
std::vector<float> drawing_of(const RecordingPainter& painter) {
    std::vector<float> out;
    for (const paint::Call& call : painter.calls()) {
        if (const auto* line = std::get_if<paint::Polyline>(&call)) {
            out.push_back(-1.0f);
            for (const Vec2 p : line->points) out.insert(out.end(), {p.x, p.y});
        } else if (const auto* dot = std::get_if<paint::Circle>(&call)) {
            out.insert(out.end(), {-2.0f, dot->center.x, dot->center.y, dot->radius});
        } else {
            out.push_back(-3.0f);
        }
    }
    return out;
}

TEST_F(DeformedShape, KeptLinesEqualAFreshDrawingAndGoWithTheCopyScaleOrView) {
    // A few members (each line with its dots) and a crowded frame (joined lines, then the dots).
    for (const auto& [rows, per_row] : {std::pair{1, 3}, std::pair{20, 20}}) {
        const analysis::CaseResults r = rows_of_members(rows, per_row);
        analysis::CaseResults moved = r;  // the same target and revision, other displacements
        for (auto& [id, d] : moved.member_deflections)
            d = deflection(d.start, d.direction, d.length, 0.0, 0.05);
        const ResultCopy first = ResultCopy::of(r);
        const ResultCopy second = ResultCopy::of(moved);
        ASSERT_EQ(first.model_revision, second.model_revision);
        OverlayScratch kept;
        const DisplayUnits units;
        const auto draw = [&](const ResultCopy& copy, double scale, double zoom, OverlayScratch* scratch) {
            painter.clear();
            CanvasTransform view = beam_view();
            view.zoom = zoom;
            const ResultOverlayContext context{&painter, &model, view, CanvasPalette::base(false),
                                               &units,   1.0,    1.0,  scratch};
            paint_deformed_shape(context, copy, false, nullptr, scale, std::nullopt, 1.0);
            return drawing_of(painter);
        };
        struct Step {
            const ResultCopy* copy;
            double scale, zoom;
        };
        for (const Step step : {Step{&first, 1.0, 40.0}, Step{&first, 1.0, 40.0}, Step{&first, 2.0, 40.0},
                                Step{&first, 2.0, 41.0}, Step{&second, 2.0, 41.0}, Step{&second, 2.0, 41.0},
                                Step{&first, 2.0, 41.0}}) {
            const std::vector<float> fresh = draw(*step.copy, step.scale, step.zoom, nullptr);
            ASSERT_FALSE(fresh.empty());
            EXPECT_EQ(draw(*step.copy, step.scale, step.zoom, &kept), fresh)
                << rows << " x " << per_row << ", scale " << step.scale << ", zoom " << step.zoom;
        }
        EXPECT_NE(draw(first, 2.0, 41.0, nullptr), draw(second, 2.0, 41.0, nullptr));
    }
}

// F5 on the same revision: the copy lets its record go before the run and takes the rerun's
// record, keeping its serial, so the kept lines are drawn again and equal a fresh drawing of the
// adopted copy. A copy made anew (a record it cannot share, another revision) draws afresh.
TEST_F(DeformedShape, KeptLinesStayThroughARerunOfTheSameRevision) {
    analysis::CaseResults r = rows_of_members(20, 20);
    r.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
    r.model_revision = 4;
    OverlayScratch kept;
    const DisplayUnits units;
    const auto draw = [&](const ResultCopy& copy, OverlayScratch* scratch) {
        painter.clear();
        const ResultOverlayContext context{&painter, &model, beam_view(), CanvasPalette::base(false),
                                           &units,   1.0,    1.0,         scratch};
        paint_deformed_shape(context, copy, false, nullptr, 2.0, std::nullopt, 1.0);
        return drawing_of(painter);
    };
    ResultTransition transition;
    auto record = std::make_shared<const analysis::CaseResults>(r);
    (void)result_overlay_transition(transition, *record, 1.0, record);
    const std::uint64_t serial = transition.current->serial;
    ASSERT_NE(serial, 0u);
    const std::vector<float> first = draw(*transition.current, &kept);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(kept.deformed.serial, serial);

    transition.release_for_rerun(4);
    record = std::make_shared<const analysis::CaseResults>(r);
    (void)result_overlay_transition(transition, *record, 2.0, record);
    EXPECT_EQ(transition.current->serial, serial);
    EXPECT_EQ(draw(*transition.current, &kept), draw(*transition.current, nullptr));
    EXPECT_EQ(draw(*transition.current, &kept), first);

    // Met by a record it cannot share, then by another revision: a new copy, a new serial.
    std::uint64_t last = serial;
    for (const std::uint64_t revision : {4u, 5u}) {
        r.model_revision = revision;
        transition.release_for_rerun(4);
        if (revision == 4u) {
            (void)result_overlay_transition(transition, r, 3.0);
        } else {
            record = std::make_shared<const analysis::CaseResults>(r);
            (void)result_overlay_transition(transition, *record, 3.0, record);
        }
        EXPECT_NE(transition.current->serial, last) << revision;
        last = transition.current->serial;
        EXPECT_EQ(draw(*transition.current, &kept), draw(*transition.current, nullptr)) << revision;
    }
}

TEST(JoinShapes, ShapesGoOnFromChainEndsThatTurnLittle) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        std::vector<std::pair<std::size_t, std::size_t>> shapes;
        std::vector<std::vector<std::size_t>> chains;  // shape indices of each chain, in order
    };
    const Case cases[] = {
        {"end to end on a line",
         {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}},
         {{0, 2}, {2, 4}, {4, 6}},
         {{0, 1, 2}}},
        {"a right angle is too sharp", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, {{0, 2}, {2, 4}}, {{0}, {1}}},
        {"a turn back is too sharp", {{0, 0}, {1, 0}, {1, 0}, {0, 0}}, {{0, 2}, {2, 4}}, {{0}, {1}}},
        {"within 1/64 px is the same point",
         {{0, 0}, {1, 0}, {1.005f, 0}, {2, 0}},
         {{0, 2}, {2, 4}},
         {{0, 1}}},
        {"apart is not", {{0, 0}, {1, 0}, {1.1f, 0}, {2, 0}}, {{0, 2}, {2, 4}}, {{0}, {1}}},
        // Two chains end at (1, 0): the third shape goes on from the one it continues straight,
        // the fourth from the other, each end once.
        {"the straightest end first",
         {{0, 0}, {1, 0}, {1, -1}, {1, 0}, {1, 0}, {1, 1}, {1, 0}, {2, 0.5f}},
         {{0, 2}, {2, 4}, {4, 6}, {6, 8}},
         {{0, 3}, {1, 2}}},
        {"a single point is a chain of its own",
         {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}},
         {{0, 2}, {2, 3}, {3, 5}},
         {{0, 2}, {1}}},
    };
    for (const Case& c : cases) {
        ShapeChains chains;
        join_shapes(c.points, c.shapes, chains);
        std::vector<std::vector<std::size_t>> got;
        for (const std::size_t head : chains.heads) {
            got.emplace_back();
            for (std::size_t s = head; s != ShapeChains::kEnd; s = chains.next[s]) got.back().push_back(s);
        }
        EXPECT_EQ(got, c.chains) << c.what;
    }
}

}  // namespace results_overlay_test
}  // namespace qv::gui::viewport::canvas
