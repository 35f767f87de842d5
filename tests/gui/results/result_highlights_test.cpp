/*
 * Checks how the largest value of each kind is found in a result, worded as a caption and compared
 * across all solved results. The tests build results by hand from polynomials, so each peak and
 * its place can be worked out on paper. Captions are tested first on their own, then through
 * CaptionCache, which must give the same answers while building less. On top of these, body_view
 * prepares what the panel shows and apply_clicks changes the deck, the pins and the view settings.
 * A record replaced in place needs a cleared cache, since captions built from its former content
 * may remain.
 */
#include "gui/results/result_highlights.hpp"

#include "core/numbers.hpp"
#include "gui/shell/recording_painter.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace qv::gui::result_highlights {
namespace result_highlights_test {

using analysis::AnalysisTarget;
using analysis::CaseResults;

// Nodes 1 (0, 0), 2 (4, 0) and 3 "Top" at (4, 3); member 1 from 1 to 2, member 2 "Post" from 2
// to 3; load cases 1 "G" and 2 "Q", combination 1 "ULS".
Model frame() {
    qv::testing::ModelBuilder b = qv::testing::steel_and_rectangle();
    b.node(1, 0, 0).node(2, 4, 0).node(3, 4, 3);
    b.member(1, 1, 2).member(2, 2, 3, [](Member& m) { m.label = "Post"; });
    b.load_case(1, [](LoadCase& c) { c.name = "G"; }).load_case(2, [](LoadCase& c) { c.name = "Q"; });
    b.combination(1, "ULS", {{LoadCaseId{1}, 1.35}});
    // This takes a copy, so the new label reaches the model only through replace_node. The double
    // dereference relies on node 3 having been added above.
    Node top = **b.model.node_by_id(NodeId{3});
    top.label = "Top";
    EXPECT_TRUE(b.model.replace_node(top));
    // Returning a member of a local object would copy it; the explicit move avoids that.
    return std::move(b.model);
}

PiecewisePolynomial poly(std::vector<double> coefficients, double length = 4.0) {
    // Coefficients run from the constant term upwards: {-50e3, 25e3} means −50e3 + 25e3·x, with x
    // measured from the start of the member.
    return PiecewisePolynomial::single_segment(std::move(coefficients), length);
}

analysis::MemberDiagrams diagrams(PiecewisePolynomial n, PiecewisePolynomial v, PiecewisePolynomial m) {
    // The stored length is 4.0 for member 2 as well, although that member is 3 m long; tests that
    // need its real end pass 3.0 to poly.
    return {std::move(n), std::move(v), std::move(m), 4.0};
}

CaseResults result(AnalysisTarget target = AnalysisTarget::load_case(LoadCaseId{1})) {
    CaseResults r;
    r.target = target;
    return r;
}

// A deflection line along member 1 with v(x) = −x (4 − x) · 1 mm: 4 mm at mid-span.
analysis::MemberDeflection sagging(double scale = 1.0) {
    analysis::MemberDeflection d;
    d.u = poly({0.0});
    // Multiplied out, −x(4 − x) mm is −4e-3·x + 1e-3·x² in metres; at x = 2 that is −8 + 4 = −4
    // mm.
    d.v = poly({0.0, -4e-3 * scale, 1e-3 * scale});
    d.start = {0.0, 0.0};
    d.length = 4.0;
    d.direction = {1.0, 0.0};
    return d;
}

class Highlights : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so a test may edit or remove parts of
    // the model without affecting the others.
    Model model = frame();
    DisplayUnits units;  // mm, kN, kN·m, m
};

TEST_F(Highlights, AnEmptyResultIsNegligibleForEveryKind) {
    const CaseResults empty = result();
    for (const HighlightKind kind : kKinds) {
        const Highlight h = caption(kind, empty, model, units);
        EXPECT_EQ(h.value_text, "\u2248 0");
        EXPECT_EQ(h.location_text, "Nothing significant in this result");
        EXPECT_FALSE(h.anchor);
        EXPECT_EQ(h.value, 0.0);
    }
}

TEST_F(Highlights, CaptionsOfTheInternalForces) {
    // The limit is 1e-6 N. The comparison is strict, so the next representable double above it is
    // the smallest axial force that counts; both still print as 0.00 kN.
    const double threshold = 1e-9 * 1000.0;  // the force reference is the 1 kN reaction
    const double above = std::nextafter(threshold, 1.0);
    const struct {
        const char* name;
        HighlightKind kind;
        analysis::MemberDiagrams member1;
        std::optional<analysis::MemberDiagrams> member2;
        const char* value_text;
        const char* location;
        std::optional<qv::Vec2> anchor;
    } cases[] = {
        {"the minimum keeps a tie with the maximum", HighlightKind::Moment,
         diagrams(poly({0.0}), poly({0.0}), poly({-50e3, 25e3})), std::nullopt, "-50.00 kN·m",
         "Member M1 at x = 0.000 m", qv::Vec2{0.0, 0.0}},
        {"the earlier member keeps a tie", HighlightKind::Shear,
         diagrams(poly({0.0}), poly({30e3}), poly({0.0})),
         diagrams(poly({0.0}), poly({-30e3}, 3.0), poly({0.0})), "30.00 kN", "Member M1 at x = 0.000 m",
         qv::Vec2{0.0, 0.0}},
        {"a larger value on a labelled member", HighlightKind::Shear,
         diagrams(poly({0.0}), poly({30e3}), poly({0.0})),
         diagrams(poly({0.0}), poly({0.0, -20e3}, 3.0), poly({0.0})), "-60.00 kN",
         "Member Post at x = 3.000 m", qv::Vec2{4.0, 3.0}},
        {"axial exactly at the threshold is negligible", HighlightKind::Axial,
         diagrams(poly({threshold}), poly({0.0}), poly({0.0})), std::nullopt, "\u2248 0",
         "Nothing significant in this result", std::nullopt},
        {"axial just above it is tension", HighlightKind::Axial,
         diagrams(poly({above}), poly({0.0}), poly({0.0})), std::nullopt, "0.00 kN",
         "Member M1 at x = 0.000 m · tension", qv::Vec2{0.0, 0.0}},
        {"axial just below minus it is compression", HighlightKind::Axial,
         diagrams(poly({-above}), poly({0.0}), poly({0.0})), std::nullopt, "0.00 kN",
         "Member M1 at x = 0.000 m · compression", qv::Vec2{0.0, 0.0}},
        {"a non-finite moment is never a highlight", HighlightKind::Moment,
         diagrams(poly({0.0}), poly({0.0}), poly({kNaN})), std::nullopt, "\u2248 0",
         "Nothing significant in this result", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaseResults r = result();
        // This reaction is present in all rows so that the axial rows have a known force
        // reference; without it a tiny axial force would be measured against itself.
        r.support_reactions[NodeId{1}].fy = 1000.0;
        r.member_diagrams[MemberId{1}] = c.member1;
        // Rows without a second diagram leave member 2 out of the result altogether, although the
        // model has it.
        if (c.member2) r.member_diagrams[MemberId{2}] = *c.member2;
        const Highlight h = caption(c.kind, r, model, units);
        EXPECT_EQ(h.value_text, c.value_text);
        EXPECT_EQ(h.location_text, c.location);
        EXPECT_EQ(h.anchor, c.anchor);
    }
}

TEST_F(Highlights, ReactionsNameTheLastOfEqualMagnitudes) {
    CaseResults r = result();
    // The magnitude is √(3000² + 4000²) = 5000 N, equal to the one at node 3. The huge moment
    // would win at once if it were included.
    r.support_reactions[NodeId{1}] = {3000.0, 4000.0, 1e9};  // 5 kN; the moment does not count
    r.support_reactions[NodeId{3}] = {std::nullopt, -5000.0, std::nullopt};
    // The nodes are entered as 1, 3, 2, and one component that is not a number is enough to rule
    // out the whole reaction at node 2.
    r.support_reactions[NodeId{2}] = {kNaN, 1.0, std::nullopt};  // not finite: skipped
    const Highlight h = caption(HighlightKind::Reaction, r, model, units);
    EXPECT_EQ(h.value_text, "5.00 kN");
    EXPECT_EQ(h.location_text, "At node Top");
    EXPECT_EQ(h.anchor, (qv::Vec2{4.0, 3.0}));
    EXPECT_DOUBLE_EQ(h.value, 5000.0);

    // Node 9 ties at 5 kN and comes last, so it takes over. Its name falls back to the id, and
    // without coordinates there is no anchor.
    r.support_reactions[NodeId{9}] = {std::nullopt, 5000.0, std::nullopt};  // a node the model lacks
    const Highlight gone = caption(HighlightKind::Reaction, r, model, units);
    EXPECT_EQ(gone.location_text, "At node N9");
    EXPECT_FALSE(gone.anchor);
}

TEST_F(Highlights, DeflectionSamplesThirtyThreeStations) {
    CaseResults r = result();
    r.member_deflections[MemberId{1}] = sagging();
    // Thirty-three stations over 4 m are 0.125 m apart, so mid-span is hit exactly at the
    // sixteenth step. The caption shows the size of the deflection, without its downward sign.
    const Highlight h = caption(HighlightKind::Deflection, r, model, units);
    EXPECT_EQ(h.value_text, "4.000 mm");
    EXPECT_EQ(h.location_text, "Member M1 at x = 2.000 m");
    EXPECT_EQ(h.anchor, (qv::Vec2{2.0, 0.0}));

    // A member the model no longer has: the caption stays, without a place.
    r.member_deflections.clear();
    r.member_deflections[MemberId{9}] = sagging();
    const Highlight gone = caption(HighlightKind::Deflection, r, model, units);
    EXPECT_EQ(gone.location_text, "Member M9 at x = 2.000 m");
    EXPECT_FALSE(gone.anchor);
}

class Governing : public Highlights {
protected:
    // A moment of `moment` N·m at the start of member 1.
    static CaseResults with_moment(AnalysisTarget target, double moment) {
        CaseResults r = result(target);
        // The moment is constant along the member, so all its points tie and the caption settles
        // on x = 0.
        r.member_diagrams[MemberId{1}] = diagrams(poly({0.0}), poly({0.0}), poly({moment}));
        return r;
    }
    analysis::AnalysisResults all;
    CaptionCache cache;
    HighlightDeck deck{1, true};  // the moment
    std::set<HighlightKind> pinned;
};

TEST_F(Governing, TheLaterResultWinsATie) {
    // Sizes are 40, 50 and 50 kN·m, with the sign ignored. Load cases are compared before
    // combinations, so the combination is the later of the two equal ones. This is the reverse of
    // the rule inside one result, where the earlier member keeps a tie.
    all.load_cases[LoadCaseId{1}] = with_moment(AnalysisTarget::load_case(LoadCaseId{1}), 40e3);
    all.load_cases[LoadCaseId{2}] = with_moment(AnalysisTarget::load_case(LoadCaseId{2}), -50e3);
    all.combinations[LoadCombinationId{1}] =
        with_moment(AnalysisTarget::combination(LoadCombinationId{1}), 50e3);
    const auto g = governing(HighlightKind::Moment, all, model, units, cache);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->target, AnalysisTarget::combination(LoadCombinationId{1}));

    // Load case 1 is on show but does not govern, so the line names the winner and offers a way to
    // switch to it.
    const BodyView view = body_view(all.load_cases[LoadCaseId{1}], model, units, &all, deck, pinned, cache);
    ASSERT_TRUE(view.governing);
    EXPECT_FALSE(view.governing->governs);
    EXPECT_EQ(view.governing->text, "Largest of 3 solved results: 50.00 kN·m in ULS");
    EXPECT_EQ(view.governing->show_label, "Show it");
    EXPECT_EQ(view.governing->show_hint, "Member M1 at x = 0.000 m");

    // With the governing result itself on show, the line only confirms that it governs.
    const BodyView shown =
        body_view(all.combinations[LoadCombinationId{1}], model, units, &all, deck, pinned, cache);
    ASSERT_TRUE(shown.governing);
    EXPECT_TRUE(shown.governing->governs);
    EXPECT_EQ(shown.governing->text, "Governs among the 3 solved results");
}

TEST_F(Governing, OnlyPlacedFiniteCaptionsTakePartAndOneResultHasNoLine) {
    all.load_cases[LoadCaseId{1}] = with_moment(AnalysisTarget::load_case(LoadCaseId{1}), 10e3);
    // A single solved result has nothing to be compared with, so the body carries no governing
    // line.
    EXPECT_FALSE(body_view(all.load_cases[LoadCaseId{1}], model, units, &all, deck, pinned, cache).governing);

    // A larger moment on a member the model lacks has no place and is left out.
    CaseResults gone = result(AnalysisTarget::load_case(LoadCaseId{2}));
    // 90 kN·m would beat the 10 kN·m of case 1, but member 9 is not in the model and its caption
    // has no anchor.
    gone.member_diagrams[MemberId{9}] = diagrams(poly({0.0}), poly({0.0}), poly({90e3}));
    all.load_cases[LoadCaseId{2}] = gone;
    const auto g = governing(HighlightKind::Moment, all, model, units, cache);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->target, AnalysisTarget::load_case(LoadCaseId{1}));

    // A larger moment that is negligible against its own result's huge reference is left out.
    CaseResults dwarfed = with_moment(AnalysisTarget::load_case(LoadCaseId{2}), 90e3);
    // 90e3 against 1e15 is a ratio of 9e-11, below the 1e-9 that the force captions use as their
    // limit.
    dwarfed.support_reactions[NodeId{1}].mz = 1e15;
    all.load_cases[LoadCaseId{2}] = dwarfed;
    // The record of case 2 was just overwritten in place, so captions built from its earlier
    // content must go before the next query.
    cache.clear();
    ASSERT_TRUE(governing(HighlightKind::Moment, all, model, units, cache));
    EXPECT_EQ(governing(HighlightKind::Moment, all, model, units, cache)->target,
              AnalysisTarget::load_case(LoadCaseId{1}));

    // A deleted load case: the source is empty.
    all.load_cases.clear();
    cache.clear();
    // The model has cases 1 and 2 only. Case 7 still wins with 80 kN·m, and the sentence ends
    // after "in " because there is no name to add.
    all.load_cases[LoadCaseId{7}] = with_moment(AnalysisTarget::load_case(LoadCaseId{7}), 80e3);
    all.load_cases[LoadCaseId{1}] = with_moment(AnalysisTarget::load_case(LoadCaseId{1}), 10e3);
    const BodyView view = body_view(all.load_cases[LoadCaseId{1}], model, units, &all, deck, pinned, cache);
    ASSERT_TRUE(view.governing);
    EXPECT_EQ(view.governing->text, "Largest of 2 solved results: 80.00 kN·m in ");

    // Without any placed caption there is no line (new records: the owner clears the cache).
    all.load_cases.clear();
    cache.clear();
    // Both records are empty, so each kind is negligible and nothing can govern even though two
    // results exist.
    all.load_cases[LoadCaseId{1}] = result();
    all.load_cases[LoadCaseId{2}] = result(AnalysisTarget::load_case(LoadCaseId{2}));
    EXPECT_FALSE(body_view(all.load_cases[LoadCaseId{1}], model, units, &all, deck, pinned, cache).governing);
}

TEST(HighlightDeckNavigation, PreviousNextAndTheCanvasDisplay) {
    const Model model;
    const CaseResults r = result();
    CaptionCache cache;
    std::set<HighlightKind> pinned;
    // The index wraps at both ends of the five kinds. An index of 7 is first reduced to 7 % 5 = 2,
    // and next then leads to 3.
    const struct {
        std::size_t index;
        bool next;
        std::size_t to;
        bool deformed, reactions;
        std::optional<DiagramKind> diagram;
    } cases[] = {
        {0, false, 4, false, true, kDiagramNone},  // previous from Deflection: Reaction
        {4, true, 0, true, false, kDiagramNone},   // next from Reaction: Deflection
        {0, true, 1, false, false, kDiagramMoment}, {1, true, 2, false, false, kDiagramShear},
        {7, true, 3, false, false, kDiagramAxial},  // 7 is read as 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        HighlightDeck deck{c.index, true};
        ResultsViewSettings view;
        // Both switches start opposite to the expected outcome, so the checks pass only if the
        // move really writes them.
        view.show_deformed = !c.deformed;
        view.show_reactions = !c.reactions;
        view.diagram_kind = DiagramKind::N;  // replaced by every move
        // Building the body also brings deck.index into range, which is why the deck is passed as
        // a modifiable object and checked before the click. Passing no set of results leaves out
        // the governing line.
        const BodyView body = body_view(r, model, {}, nullptr, deck, pinned, cache);
        EXPECT_EQ(deck.index, c.index % 5);
        BodyClicks clicks;
        (c.next ? clicks.next : clicks.previous) = true;
        // Moving through the deck returns no target, since it changes what is drawn for the
        // present result and not which result is shown.
        EXPECT_FALSE(apply_clicks(body, clicks, deck, pinned, view));
        EXPECT_EQ(deck.index, c.to);
        EXPECT_EQ(view.show_deformed, c.deformed);
        EXPECT_EQ(view.show_reactions, c.reactions);
        EXPECT_EQ(view.diagram_kind, c.diagram);
    }
}

TEST(HighlightDeckNavigation, PinTogglesTheKindAndShowItReturnsTheTarget) {
    const Model model;
    CaseResults r = result();
    CaptionCache cache;
    // The reaction is pinned beforehand to show that toggling the axial force leaves other pins
    // alone.
    std::set<HighlightKind> pinned{HighlightKind::Reaction};
    HighlightDeck deck{3, true};
    ResultsViewSettings view;
    BodyView body = body_view(r, model, {}, nullptr, deck, pinned, cache);
    EXPECT_FALSE(body.pinned);
    EXPECT_EQ(body.title, "Largest axial force");
    apply_clicks(body, {.pin = true}, deck, pinned, view);
    EXPECT_EQ(pinned, (std::set<HighlightKind>{HighlightKind::Axial, HighlightKind::Reaction}));
    // The body holds the pin state from when it was built, so it has to be rebuilt to see the
    // change.
    body = body_view(r, model, {}, nullptr, deck, pinned, cache);
    EXPECT_TRUE(body.pinned);
    apply_clicks(body, {.pin = true}, deck, pinned, view);
    EXPECT_EQ(pinned, (std::set<HighlightKind>{HighlightKind::Reaction}));

    // The line is filled in by hand, so the returned target can be checked without solving or
    // comparing results.
    body.governing =
        BodyView::GoverningLine{false, "", "", "", AnalysisTarget::combination(LoadCombinationId{2})};
    EXPECT_EQ(apply_clicks(body, {.show_governing = true}, deck, pinned, view),
              AnalysisTarget::combination(LoadCombinationId{2}));

    std::optional<LoadCaseId> current = LoadCaseId{1};
    // A chosen combination is kept in the view settings. Showing a load case must clear it again,
    // as well as set the current case.
    show_target(AnalysisTarget::combination(LoadCombinationId{2}), view, current);
    EXPECT_EQ(view.combination, LoadCombinationId{2});
    show_target(AnalysisTarget::load_case(LoadCaseId{3}), view, current);
    EXPECT_FALSE(view.combination);
    EXPECT_EQ(current, LoadCaseId{3});
}

TEST_F(Highlights, TheCacheEqualsAFreshBuildAndFollowsItsKey) {
    CaseResults r = result();
    r.member_deflections[MemberId{1}] = sagging();
    r.support_reactions[NodeId{1}].fy = 1000.0;
    r.member_diagrams[MemberId{1}] = diagrams(poly({1.0}), poly({2e3}), poly({-3e3, 1e3}));
    CaptionCache cache;
    // Each kind is compared with a caption built without the cache; the five first requests cost
    // five builds.
    for (const HighlightKind kind : kKinds)
        EXPECT_EQ(cache.caption(kind, r, model, units), caption(kind, r, model, units));
    EXPECT_EQ(cache.builds(), 5u);
    // Same result, model and units: all five answers must come from the cache, so the count stays
    // at 5.
    for (const HighlightKind kind : kKinds) cache.caption(kind, r, model, units);
    EXPECT_EQ(cache.builds(), 5u);

    DisplayUnits metres = units;
    // The units are part of the key. Changing the displacement unit forces one more build, and 4
    // mm now reads 0.004 m.
    metres.displacement = LengthUnit::M;
    EXPECT_EQ(cache.caption(HighlightKind::Deflection, r, model, metres).value_text, "0.004 m");
    EXPECT_EQ(cache.builds(), 6u);

    // A new revision: the member is gone from the model, the caption loses its place.
    ASSERT_TRUE(model.remove_member(MemberId{1}));
    // The result record is untouched here; only the model has changed, and that alone must be
    // enough to rebuild the caption.
    const Highlight& after = cache.caption(HighlightKind::Deflection, r, model, units);
    EXPECT_FALSE(after.anchor);
    EXPECT_EQ(after, caption(HighlightKind::Deflection, r, model, units));
}

// Captions of the results slot's records read the records' digests (one per result, shared with
// the other views) and equal fresh captions; the cache holds the slot's record only weakly.
TEST_F(Highlights, TheSlotsCaptionsComeFromItsDigestsAndEqualFreshOnes) {
    analysis::AnalysisResults all;
    CaseResults& g = all.load_cases[LoadCaseId{1}] = result();
    g.member_deflections[MemberId{1}] = sagging();
    g.support_reactions[NodeId{1}].fy = 1000.0;
    g.member_diagrams[MemberId{1}] = diagrams(poly({1.0}), poly({2e3}), poly({-3e3, 1e3}));
    // Member 2 mixes an interior peak with a larger end value: 3e3·x − 1e3·x² is 2.25 kN·m at x =
    // 1.5 but −4 kN·m at x = 4. Its shear is not a number, so the digest has to skip it just as a
    // fresh search does.
    g.member_diagrams[MemberId{2}] = diagrams(poly({-5e3, 0.0, 1e3}), poly({kNaN}), poly({0.0, 3e3, -1e3}));
    CaseResults& uls = all.combinations[LoadCombinationId{1}] =
        result(AnalysisTarget::combination(LoadCombinationId{1}));
    // Here the moment peaks inside the member: 2e3·x − 5e2·x² gives 2 kN·m at x = 2 and returns to
    // zero at x = 4.
    uls.member_diagrams[MemberId{1}] = diagrams(poly({4e3}), poly({-1e3, 1e3}), poly({0.0, 2e3, -5e2}));
    // The results move into the slot here. From now on they are read through done, and the
    // references g and uls are not used again.
    gui::AnalysisState slot = gui::AnalysisDone{std::move(all), model.revision()};
    const gui::AnalysisDone& done = *slot.done();

    CaptionCache cache;
    // Sharing comes before the first request, so the cache can match the records below to the slot
    // and use their digests.
    cache.share(slot.shared_done());
    for (const auto* r :
         {&done.results.load_cases.at(LoadCaseId{1}), &done.results.combinations.at(LoadCombinationId{1})}) {
        for (const HighlightKind kind : kKinds) {
            SCOPED_TRACE(title_id(kind));
            EXPECT_EQ(cache.peak(kind, *r, model, units), peak(kind, *r));
            EXPECT_EQ(cache.caption(kind, *r, model, units), caption(kind, *r, model, units));
        }
    }
    // Two results were asked for five kinds each, by peak and by caption, yet only one digest per
    // result exists.
    EXPECT_EQ(done.digests.size(), 2u);

    // The watch does not keep the record alive. Once the slot is reset it can expire only if the
    // cache owns no strong reference; done is dangling from then on.
    std::weak_ptr<const gui::AnalysisDone> watch = slot.shared_done();
    slot = gui::AnalysisNotRun{};
    EXPECT_TRUE(watch.expired());
}

TEST(HighlightDots, TheCurrentOneFilledTheOthersOutlinedAtHalfIntensity) {
    RecordingPainter painter;
    // Index 7 wraps to 2, so the third dot is the filled one.
    paint_dots(painter, {10.0f, 20.0f}, 7, Color::premultiplied(20, 25, 31, 255));
    const auto filled = painter.calls_of<paint::Circle>();
    ASSERT_EQ(filled.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Dots sit at the middle of 12-point cells: the first at 10 + 6 = 16, the filled one at 10
        // + 30 = 40.
        EXPECT_EQ(filled[i].center, (Vec2{10.0f + (static_cast<float>(i) + 0.5f) * 12.0f, 27.0f}));
        if (i == 2) {
            EXPECT_TRUE(filled[i].filled);
            EXPECT_EQ(filled[i].radius, 3.5f);
            EXPECT_EQ(filled[i].fill, Color::premultiplied(20, 25, 31, 255));
        } else {
            EXPECT_FALSE(filled[i].filled);
            EXPECT_EQ(filled[i].radius, 3.0f);
            // Half of (20, 25, 31, 255), rounded up where needed, is (10, 13, 16, 128). The alpha
            // is halved with the colours because they are premultiplied.
            EXPECT_EQ(filled[i].stroke, (Stroke{1.0f, Color::premultiplied(10, 13, 16, 128)}));
        }
    }
}

}  // namespace result_highlights_test
}  // namespace qv::gui::result_highlights
