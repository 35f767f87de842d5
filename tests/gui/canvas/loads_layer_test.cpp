/*
 * Checks what the loads layer paints for a load case by recording the paint calls and comparing
 * them with pixel positions. loaded_model builds one 10 m member, add_load hangs loads on it, and
 * paint runs the layer and hands back the recorder. The test view has 10 px per metre with y
 * growing downwards, so the nodes lie at (50, 100) and (150, 100). Tests that alter the load case
 * work on a copy and pass its address. The label placement test goes round paint and feeds a
 * LabelBoard to place_labels itself.
 */
#include "gui/canvas/loads_layer.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

namespace qv::gui::viewport::canvas {
namespace loads_layer_test {

using testing::add_member;
using testing::add_node;
using testing::near;
using testing::test_view;

// Also handed to paint_loads, so the expected colours come from the same palette the layer draws
// with.
const CanvasPalette palette = CanvasPalette::base(false);

// The results of the add calls are discarded, so a rejected item would only show up later as a
// missing paint call. The nodes go in before the member that joins them.
Model loaded_model() {
    Model model;
    (void)model.add_material(Material::structural_steel(MaterialId{1}));
    Section section;
    section.id = SectionId{1};
    section.name = "R";
    section.shape = shape::Rectangular{0.1, 0.1};
    (void)model.add_section(section);
    add_node(model, 1, -5, 0);
    add_node(model, 2, 5, 0);
    add_member(model, 1, 1, 2);
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "Dead";
    (void)model.add_load_case(lc);
    return model;
}

// Every load lands on member 1, so distributed loads added one after another share one stack. The
// id is what a test puts into LoadHit to mark the load as hovered.
void add_load(Model& model, std::uint64_t id, MemberLoadKind kind) {
    MemberLoad l;
    l.id = MemberLoadId{id};
    l.load_case_id = LoadCaseId{1};
    l.member_id = MemberId{1};
    l.coordinate_system = LoadCoordinateSystem::Global;
    l.kind = kind;
    (void)model.add_member_load(l);
}

RecordingPainter paint(const Model& model, const LoadCase* lc, std::optional<LoadHit> hovered = std::nullopt,
                       NodalLoadDisplay display = NodalLoadDisplay::Resultant) {
    RecordingPainter painter;
    const DisplayUnits units;
    const CanvasTransform view = test_view();
    paint_loads(painter, LoadsPaintInput{model, view, palette, lc, hovered, units, display});
    return painter;
}

TEST(LoadsLayer, StacksDistributedLoadsAndSelfWeightOutside) {
    Model model = loaded_model();
    add_load(model, 1, member_load::Uniform{0.0, -1000.0});
    add_load(model, 2, member_load::ConcentratedForce{5.0, 0.0, -1000.0});
    add_load(model, 3, member_load::Uniform{0.0, -2000.0});
    add_load(model, 4, member_load::PartialUniform{1.0, 9.0, 0.0, -500.0});
    add_load(model, 5, member_load::ConcentratedForce{2.0, 0.0, -1000.0});
    // A copy, so switching on self-weight leaves the case in the model as it was.
    LoadCase lc = **model.load_case_by_id(LoadCaseId{1});
    lc.include_self_weight = true;
    RecordingPainter painter = paint(model, &lc, LoadHit{LoadHitKind::Body, 3});
    // Four polylines for five loads and self-weight: ids 1, 3 and 4 take places 0, 1 and 2 in the
    // stack and self-weight takes place 3. The concentrated forces 2 and 5 use up no place,
    // although they were added in between.
    const auto envelopes = painter.calls_of<paint::Polyline>();
    ASSERT_EQ(envelopes.size(), 4u);
    const float expected[] = {70.0f, 34.0f, -2.0f, -38.0f};  // 30 px above, then 36 px further per load
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(envelopes[i].points[0].y, expected[i], 1e-3f) << i;
    EXPECT_EQ(envelopes[0].stroke.color, palette.loads);
    // Index 1 is the load with id 3, the hovered one; load 1 at index 0 keeps the normal colour.
    EXPECT_EQ(envelopes[1].stroke.color, palette.hover);
    EXPECT_EQ(envelopes[3].stroke.color, self_weight_color(palette));
    EXPECT_EQ(self_weight_color(palette), theme::blend(palette.loads, palette.background, 0.45f));
    // Both forces start at 54 px (k = 0 for each).
    int forces = 0;
    // Tail at 100 − 46 = 54 and tip at 100 − 4 = 96. Matching both ends leaves out the arrows of
    // the distributed loads, whose tails lie at 70 or further up.
    for (const auto& l : painter.calls_of<paint::Line>())
        if (std::abs(l.a.y - 54.0f) < 1e-3f && std::abs(l.b.y - 96.0f) < 1e-3f) ++forces;
    EXPECT_EQ(forces, 2);
    EXPECT_EQ(loads_caption(&lc), "Loads: case 1 Dead + self-weight");
}

TEST(LoadsLayer, SelfWeightWithoutGravityAndCaptions) {
    Model model = loaded_model();
    LoadCase lc = **model.load_case_by_id(LoadCaseId{1});
    lc.include_self_weight = true;
    // Without gravity there is no weight to draw, but the caption still names self-weight because
    // it goes by the flag.
    lc.gravity = {0.0, 0.0};
    EXPECT_TRUE(paint(model, &lc).calls().empty());
    EXPECT_EQ(loads_caption(&lc), "Loads: case 1 Dead + self-weight");
    lc.include_self_weight = false;
    EXPECT_EQ(loads_caption(&lc), "Loads: case 1 Dead");
    EXPECT_EQ(loads_caption(nullptr), std::nullopt);
    // The model now holds a load that could be drawn, so the empty recording is due to the null
    // case.
    add_load(model, 1, member_load::Uniform{0.0, -1000.0});
    EXPECT_TRUE(paint(model, nullptr).calls().empty());
}

TEST(LoadsLayer, NodalLoadResultantAndComponents) {
    Model model = loaded_model();
    NodalLoad load;
    load.id = NodalLoadId{1};
    load.load_case_id = LoadCaseId{1};
    load.node_id = NodeId{1};
    // A 3-4-5 triangle: the resultant is 5 kN and, with y downwards, its direction on screen is
    // (0.6, 0.8).
    load.fx = 3000.0;
    load.fy = -4000.0;
    (void)model.add_nodal_load(load);
    const LoadCase& lc = **model.load_case_by_id(LoadCaseId{1});
    const auto kn = [](double v) { return units::format_fixed(ForceUnit::KN, 2, v); };
    RecordingPainter resultant = paint(model, &lc);
    EXPECT_EQ(resultant.texts(), (std::vector<std::string>{kn(5000.0)}));
    const auto shaft = resultant.calls_of<paint::Line>().at(0);
    // The shaft starts 46 px from the node and stops 4 px short of it: from (22.4, 63.2) to (47.6,
    // 96.8).
    EXPECT_TRUE(near(shaft.a, {50.0f - 46.0f * 0.6f, 100.0f - 46.0f * 0.8f}));
    EXPECT_TRUE(near(shaft.b, {50.0f - 4.0f * 0.6f, 100.0f - 4.0f * 0.8f}));
    const auto label = resultant.calls_of<paint::Text>().at(0);
    EXPECT_EQ(label.style.align, (Align{2, 1}));  // u = (−0.6, −0.8): right edge

    RecordingPainter components = paint(model, &lc, std::nullopt, NodalLoadDisplay::Components);
    // Labels give magnitudes, so −4 kN reads as 4 kN and the arrow shows the sign. The x component
    // is painted first, which the indices below rely on.
    EXPECT_EQ(components.texts(), (std::vector<std::string>{kn(3000.0), kn(4000.0)}));
    const auto texts = components.calls_of<paint::Text>();
    EXPECT_EQ(texts[0].style.align, (Align{2, 1}));
    EXPECT_EQ(texts[1].style.align, (Align{1, 2}));  // fy < 0: the arrow comes from above
    EXPECT_TRUE(near(components.calls_of<paint::Line>().at(1).a, {50.0f, 54.0f}));

    // Node and case carry over from the force load. The id has to be its own, and the forces are
    // zeroed so that only the moment gets a label.
    NodalLoad moment = load;
    moment.id = NodalLoadId{2};
    moment.fx = moment.fy = 0.0;
    moment.mz = 1500.0;
    (void)model.add_nodal_load(moment);
    RecordingPainter with_moment = paint(model, &lc, LoadHit{LoadHitKind::Nodal, 2});
    const auto all = with_moment.calls_of<paint::Text>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].text, units::format_fixed(MomentUnit::KNM, 2, 1500.0));
    // Text 0 is still the 5 kN resultant. The moment's label is anchored 22 px right of the node
    // and 18 px above it.
    EXPECT_TRUE(near(all[1].anchor, {72.0f, 82.0f}));
    EXPECT_EQ(all[1].style.color, palette.hover);
}

TEST(LoadsLayer, NodalLoadLabelsMoveOnAlongTheirOffsetClearOfNodeLabels) {
    // Each value label proposed with a box where it would go (as a node label there): it is
    // placed on along its own offset from the node where it is clear; with nothing in the way it
    // stays put.
    const DisplayUnits units;
    const Vec2 s{300.0f, 300.0f};
    NodalLoad moment;
    moment.mz = 1500.0;
    NodalLoad down;
    down.fy = -2000.0;
    NodalLoad sideways;
    sideways.fx = 2000.0;
    // The moment's direction is its label offset (22, −18) divided by its length of about 28.43
    // px, which gives (0.774, −0.633). The force labels lie beyond the arrow's tail, on the side
    // the force comes from.
    const struct {
        const char* name;
        NodalLoad load;
        Vec2 away;  // the label's offset direction
    } cases[] = {
        {"moment", moment, {0.7739f, -0.6332f}},
        {"force from above", down, {0.0f, -1.0f}},
        {"force from the left", sideways, {-1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter painter;
        const CanvasPen pen{&painter, palette.loads, palette.label_background};
        paint_nodal_load(pen, c.load, units, true, s);
        // Without a board the text is painted at once and gives the reference position. It is
        // copied because the painter is cleared next.
        const paint::Text free = painter.calls_of<paint::Text>().at(0);
        painter.clear();
        LabelBoard board;
        const CanvasPen proposing{&painter, palette.loads, palette.label_background, &board};
        paint_nodal_load(proposing, c.load, units, true, s);
        ASSERT_EQ(board.size(), 1u);
        const CanvasLabel& label = board.labels()[0];
        EXPECT_TRUE(near(label.anchor, free.anchor));
        EXPECT_TRUE(near(label.target, s));
        const Rect canvas{{0.0f, 0.0f}, {600.0f, 600.0f}};
        EXPECT_TRUE(near(*place_labels(board.labels(), canvas, {}).at(0), {}));

        // Lies 2 px inside the text's rectangle on each side, so a label that stayed put would
        // overlap it.
        const Rect node_label{free.rect.min + Vec2{2.0f, 2.0f}, free.rect.max - Vec2{2.0f, 2.0f}};
        const auto moves = place_labels(board.labels(), canvas, std::span(&node_label, 1));
        ASSERT_TRUE(moves.at(0));
        const Rect moved{label.box.min + *moves[0], label.box.max + *moves[0]};
        EXPECT_TRUE(moved.intersect(node_label).is_empty());
        const Vec2 d = *moves[0];
        // The dot product with the unit vector is the distance moved outwards; the cross product
        // below is the sideways drift in pixels.
        EXPECT_GT(d.x * c.away.x + d.y * c.away.y, 0.0f);
        EXPECT_NEAR(d.x * c.away.y - d.y * c.away.x, 0.0f, 0.5f);  // along the offset only
    }
}

TEST(LoadsLayer, SupportDisplacementLabels) {
    const DisplayUnits units;
    SupportDisplacement only_y;
    // Components left unset or NaN drop out of the text, and with none left the text is empty.
    // Unlike the load labels, the number keeps its sign.
    only_y.uy = -0.01;
    EXPECT_EQ(support_displacement_text(only_y, units),
              "Δy = " + units::format_fixed(units.displacement, 2, -0.01));
    SupportDisplacement all{0.002, std::nan(""), 0.001};
    EXPECT_EQ(support_displacement_text(all, units),
              "Δx = " + units::format_fixed(units.displacement, 2, 0.002) +
                  ", Δθ = " + units::format_fixed(units.rotation, 2, 0.001));
    EXPECT_EQ(support_displacement_text({}, units), "");

    Model model = loaded_model();
    LoadCase lc = **model.load_case_by_id(LoadCaseId{1});
    lc.support_displacements[NodeId{1}] = only_y;
    lc.support_displacements[NodeId{7}] = only_y;  // no such node
    RecordingPainter painter = paint(model, &lc);
    const auto texts = painter.calls_of<paint::Text>();
    // Two entries but one text: node 7 has no position, so its entry is passed over. The anchor is
    // 10 px left of node 1 and 14 px below it.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(near(texts[0].anchor, {40.0f, 114.0f}));
    EXPECT_EQ(texts[0].style.align, (Align{2, 0}));
}

}  // namespace loads_layer_test
}  // namespace qv::gui::viewport::canvas
