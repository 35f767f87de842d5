// The load templates' rules without the toolkit: the span update, the kind change, the axes each
// kind allows, Clear loads and the kind icons.

#include "gui/tools/load_options.hpp"

#include "gui/shell/recording_painter.hpp"
#include "gui/state/messages.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::tools {
namespace load_options_test {

namespace ml = member_load;
using qv::testing::ModelBuilder;

// Later tests lean on these values: the 4 m reference span puts a fresh concentrated load at 2 m,
// and the uniform load of -5000 is the pair carried into other kinds.
TEST(LoadTemplates, StartWithTheDocumentedDefaults) {
    const ToolState tools;
    EXPECT_EQ(tools.nodal_load, (NodalLoadTemplate{0.0, -10000.0, 0.0}));
    EXPECT_EQ(tools.member_load, MemberLoadKind(ml::Uniform{0.0, -5000.0}));
    EXPECT_EQ(tools.member_load_axes, LoadCoordinateSystem::Global);
    EXPECT_EQ(tools.member_load_length, 4.0);
    EXPECT_EQ(member_load_kind_index(tools.member_load), 0u);
}

// A kind change carries the load's x/y pair over and places the new kind on the 4 m reference
// span, whatever position the old load had.
TEST(LoadTemplates, KindChangeCarriesThePairAtTheReferenceSpan) {
    struct Case {
        const char* name;
        MemberLoadKind from;
        std::size_t to;
        MemberLoadKind expected;
    };
    // A partial load covers the first half, 0 … 2 m, and a concentrated one sits at midspan. A
    // uniform load becomes a linear one that grows from zero to the old value, and its y component
    // turns into the moment. Going back, each component is taken on its own: x is 0 at the start,
    // so its end value -1000 is used, while y keeps its start value -2000. Thermal and moment
    // loads have no pair to give, so zeros follow. Choosing the present kind again must not reset
    // 1 … 3 m to 0 … 2 m.
    const Case cases[] = {
        {"uniform to partial", ml::Uniform{0, -5000}, 1, ml::PartialUniform{0, 2, 0, -5000}},
        {"uniform to linear", ml::Uniform{0, -5000}, 2, ml::LinearlyVarying{0, 4, 0, 0, 0, -5000}},
        {"uniform to force", ml::Uniform{0, -5000}, 3, ml::ConcentratedForce{2, 0, -5000}},
        {"uniform to moment", ml::Uniform{0, -5000}, 4, ml::ConcentratedMoment{2, -5000}},
        {"uniform to thermal", ml::Uniform{0, -5000}, 5, ml::Thermal{30, 0}},
        {"thermal to uniform", ml::Thermal{30, 0}, 0, ml::Uniform{0, 0}},
        {"moment to force", ml::ConcentratedMoment{1, 900}, 3, ml::ConcentratedForce{2, 0, 0}},
        {"linear per component", ml::LinearlyVarying{0, 4, 0, -2000, -1000, -6000}, 0,
         ml::Uniform{-1000, -2000}},
        {"force to partial", ml::ConcentratedForce{1, 300, -700}, 1, ml::PartialUniform{0, 2, 300, -700}},
        {"same kind keeps everything", ml::PartialUniform{1, 3, 5, 6}, 1, ml::PartialUniform{1, 3, 5, 6}},
    };
    for (const Case& c : cases) {
        ToolState tools;
        tools.member_load = c.from;
        // Local differs from the default Global, so a kind change that reset the axes would show.
        tools.member_load_axes = LoadCoordinateSystem::Local;
        change_member_load_kind(tools, c.to);
        EXPECT_EQ(tools.member_load, c.expected) << c.name;
        EXPECT_EQ(tools.member_load_axes, LoadCoordinateSystem::Local) << c.name;  // axes untouched
    }
}

// A template counts as covering the whole span when it starts at 0 and ends at the reference span
// held in member_load_length. Such a template is stretched or shrunk to the selected member, and
// any other keeps its positions.
TEST(LoadTemplates, SpanUpdateStretchesOnlyWholeSpanTemplates) {
    Model model = ModelBuilder()
                      .node(1, 0, 0)
                      .node(2, 6, 0)
                      .node(3, 9, 0)
                      .node(4, 9, 0)
                      .member(1, 1, 2)
                      .member(2, 2, 3)
                      .model;
    const auto select = [](std::uint64_t member) {
        Selection s;
        s.insert(SelectionItem::member(MemberId{member}));
        return s;
    };
    ToolState tools;
    // The end of 4 equals the default reference span, so this is a whole-span template. After the
    // first update both are 6, which lets the second shrink it to 3.
    tools.member_load = ml::PartialUniform{0, 4, 0, -1};
    update_member_load_span(tools, model, select(1));  // 6 m
    EXPECT_EQ(tools.member_load, MemberLoadKind(ml::PartialUniform{0, 6, 0, -1}));
    EXPECT_EQ(tools.member_load_length, 6.0);
    update_member_load_span(tools, model, select(2));  // 3 m
    EXPECT_EQ(tools.member_load, MemberLoadKind(ml::PartialUniform{0, 3, 0, -1}));

    // A part of the member keeps its positions while the span follows the selection.
    tools.member_load = ml::LinearlyVarying{1, 3, 0, 0, 0, -1};
    // The span is 3 here and the load ends at 3, so only its start at 1 marks it as a part of the
    // member.
    update_member_load_span(tools, model, select(1));
    EXPECT_EQ(tools.member_load, MemberLoadKind(ml::LinearlyVarying{1, 3, 0, 0, 0, -1}));
    EXPECT_EQ(tools.member_load_length, 6.0);

    // No member selected, or a member whose length is unusable: the reference span stays.
    update_member_load_span(tools, model, Selection{});
    EXPECT_EQ(tools.member_load_length, 6.0);
    // Id 99 is selected but not in the model, which is treated like no selection.
    Selection missing = select(99);
    update_member_load_span(tools, model, missing);
    EXPECT_EQ(tools.member_load_length, 6.0);
    // Only the first selected member counts.
    Selection both = select(2);
    // Member 2 goes in first, yet the result is the 6 m of member 1: the selection's own order
    // decides, not the order of insertion.
    both.insert(SelectionItem::member(MemberId{1}));
    EXPECT_EQ(first_selected_member_length(model, both), 6.0);
}

// Projected axes are offered for loads spread over a length, not for loads at a point. A thermal
// load has no direction, so its list is empty.
TEST(LoadTemplates, AxesChoicesPerKindAndNoProjectedConcentratedLoads) {
    using A = LoadCoordinateSystem;
    EXPECT_EQ(axes_choices(ml::Uniform{}), (std::vector<A>{A::Global, A::GlobalProjected, A::Local}));
    EXPECT_EQ(axes_choices(ml::LinearlyVarying{}), (std::vector<A>{A::Global, A::GlobalProjected, A::Local}));
    EXPECT_EQ(axes_choices(ml::ConcentratedForce{}), (std::vector<A>{A::Global, A::Local}));
    EXPECT_EQ(axes_choices(ml::ConcentratedMoment{}), (std::vector<A>{A::Global, A::Local}));
    EXPECT_TRUE(axes_choices(ml::Thermal{}).empty());

    ToolState tools;
    tools.member_load_axes = A::GlobalProjected;
    enforce_axes_invariant(tools);  // uniform: allowed
    EXPECT_EQ(tools.member_load_axes, A::GlobalProjected);
    // Changing the kind can leave axes the new kind does not allow. Callers have to run
    // enforce_axes_invariant afterwards, which falls back to Global here.
    change_member_load_kind(tools, 3);
    EXPECT_EQ(tools.member_load_axes, A::GlobalProjected);  // the kind change leaves them
    enforce_axes_invariant(tools);
    EXPECT_EQ(tools.member_load_axes, A::Global);
    EXPECT_EQ(axes_text(A::GlobalProjected), "Projected");
}

// The target is the chosen case if the model still has it, otherwise the case with the smallest
// id. With no cases at all there is no target id and the count covers the loads of the whole
// model.
TEST(ClearLoads, TargetCaseCountAndTooltip) {
    struct Case {
        const char* name;
        bool with_cases;
        std::optional<LoadCaseId> chosen;
        std::optional<LoadCaseId> target;
        std::size_t count;
        const char* tooltip;
    };
    const Case cases[] = {
        {"chosen case", true, LoadCaseId{2}, LoadCaseId{2}, 1,
         "Clear loads\nDelete all 1 load(s) in Live (Ctrl+Z to undo)"},
        {"deleted case: smallest id", true, LoadCaseId{9}, LoadCaseId{1}, 5,
         "Clear loads\nDelete all 5 load(s) in Dead (Ctrl+Z to undo)"},
        {"no case chosen", true, std::nullopt, LoadCaseId{1}, 5,
         "Clear loads\nDelete all 5 load(s) in Dead (Ctrl+Z to undo)"},
        {"no cases left: every load", false, LoadCaseId{1}, std::nullopt, 6,
         "Clear loads\nDelete all 6 load(s) in Load cases (Ctrl+Z to undo)"},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        b.node(1, 0, 0).node(2, 4, 0).member(1, 1, 2);
        b.load_case(1).load_case(2, [](LoadCase& lc) { lc.name = "Live"; });
        // Case 1 gets two nodal loads and the three member loads below, 5 together; case 2 gets
        // the third nodal load, 1 in total. Nodal and member loads both have to be counted to
        // reach these numbers.
        b.nodal_load(1, 1, 1).nodal_load(2, 1, 2).nodal_load(3, 2, 2);
        b.member_load(1, 1, 1, ml::Uniform{0, -1})
            .member_load(2, 1, 1, ml::Uniform{0, -2})
            .member_load(3, 1, 1, ml::Uniform{0, -3});
        Model model = b.model;
        if (!c.with_cases) {
            // Loads left over from cases the file no longer names.
            model = Model{};
            // The model accepts loads that name the absent case 7. The chosen case 1 does not
            // exist either, so all 6 loads are counted although none belongs to it.
            ASSERT_TRUE(model.add_node(Node{NodeId{1}, 0, 0, {}, {}}));
            for (std::uint64_t i = 1; i <= 6; ++i)
                ASSERT_TRUE(
                    model.add_nodal_load(NodalLoad{NodalLoadId{i}, LoadCaseId{7}, NodeId{1}, 0, -1, 0}));
        }
        ToolState tools;
        tools.load_case = c.chosen;
        const ClearLoadsTarget target = clear_loads_target(tools, model);
        EXPECT_EQ(target.load_case, c.target) << c.name;
        EXPECT_EQ(target.count, c.count) << c.name;
        EXPECT_EQ(clear_loads_tooltip(target, model), c.tooltip) << c.name;
    }
}

// No case is chosen at first, so the fallback picks case 1 and removes its 2 nodal and 3 member
// loads with one message for the lot.
TEST(ClearLoads, RemovesTheCaseLoadsInOneGoAndLogsTheirCount) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).member(1, 1, 2).load_case(1).load_case(2);
    b.nodal_load(1, 1, 1).nodal_load(2, 1, 2).nodal_load(3, 2, 2);
    b.member_load(1, 1, 1, ml::Uniform{0, -1})
        .member_load(2, 1, 1, ml::Uniform{0, -2})
        .member_load(3, 1, 1, ml::Uniform{0, -3});
    Model model = b.model;
    ToolState tools;
    Messages messages;
    EXPECT_EQ(clear_case_loads_now(tools, model, messages), 5u);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries().back().text, "Deleted 5 load(s).");
    EXPECT_EQ(model.nodal_loads().size(), 1u);  // the other case's load stays
    EXPECT_TRUE(model.member_loads().empty());
    // The target is still case 1, now empty. The load left in case 2 must not be taken in its
    // place.
    tools.load_case = LoadCaseId{1};
    EXPECT_EQ(clear_case_loads_now(tools, model, messages), 0u);  // nothing left: no message
    EXPECT_EQ(messages.entries().size(), 1u);
}

TEST(KindIcons, EveryKindDrawsTheMemberThenItsOwnGlyph) {
    const Rect rect = Rect::from_min_size({100.0f, 100.0f}, {30.0f, 24.0f});
    const Vec2 c = rect.center();
    const Color color = Color::hex(0x336699);
    struct Case {
        std::size_t index;
        std::size_t lines;  // after the member line
        std::size_t heads;
    };
    // The moment is drawn as an arc with one head and the thermal kind as text, so neither adds a
    // straight line.
    for (const Case k :
         {Case{0, 5, 4}, Case{1, 4, 3}, Case{2, 4, 3}, Case{3, 1, 1}, Case{4, 0, 1}, Case{5, 0, 0}}) {
        RecordingPainter painter;
        paint_member_load_kind_icon(painter, rect, color, k.index);
        const auto lines = painter.calls_of<paint::Line>();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].a, (Vec2{c.x - 10.0f, c.y + 7.0f}));
        EXPECT_EQ(lines[0].b, (Vec2{c.x + 10.0f, c.y + 7.0f}));
        EXPECT_EQ(lines[0].stroke, (Stroke{2.0f, color}));
        EXPECT_EQ(lines.size() - 1, k.lines) << k.index;
        // Starts at 1 to skip the member line, which is 2 px wide.
        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].stroke.width, 1.2f);
        EXPECT_EQ(painter.calls_of<paint::Triangle>().size(), k.heads) << k.index;
    }
    RecordingPainter moment;
    paint_member_load_kind_icon(moment, rect, color, 4);
    const auto arc = moment.calls_of<paint::Polyline>();
    ASSERT_EQ(arc.size(), 1u);
    ASSERT_EQ(arc[0].points.size(), 19u);
    // The arc has radius 6 around (c.x, c.y - 1) and 18 steps of 15 degrees, 270 degrees in total.
    // Point 6 is at 90 degrees, and as screen y grows downwards, up means c.y - 7. The first point
    // is compared exactly, the later ones with a tolerance for rounding.
    EXPECT_EQ(arc[0].points.front(), (Vec2{c.x + 6.0f, c.y - 1.0f}));
    EXPECT_NEAR(arc[0].points[6].y, c.y - 7.0f, 1e-4);  // a quarter turn on: straight up on screen
    EXPECT_NEAR(arc[0].points.back().x, c.x, 1e-4);
    RecordingPainter thermal;
    paint_member_load_kind_icon(thermal, rect, color, 5);
    EXPECT_EQ(thermal.texts(), (std::vector<std::string>{"\u0394T"}));
}

}  // namespace load_options_test
}  // namespace qv::gui::tools
