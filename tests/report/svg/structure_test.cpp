/*
 * Checks the structure layer of the drawing: member lines, hinge and release markers, labels and
 * support symbols. The fixture builds a small model and draws it into a fresh writer, and the
 * tests search the SVG text for exact elements. A test adds nodes first, then prepares a member,
 * adjusts it and commits it, and draws last. Because the scale is one, the marker offsets in
 * pixels can be read directly from the coordinates.
 */
#include "report/svg/structure.hpp"

#include "core/model/model.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace qv::svg {
namespace structure_test {

// One metre is one pixel; the page y axis points down.
const PageTransform kUnit{{0, 0}, {0, 0}, {1000, 1000}, 1.0};
const DrawingPalette kPalette = drawing_palette(false);

// Holds the model under test and one member that is not yet part of it. The leading colons on the
// base class are needed because plain testing means qv::testing inside this namespace.
class StructureLayer : public ::testing::Test {
protected:
    void node(std::uint64_t id, double x, double y) { builder.node(id, x, y); }

    // Returns a reference to the pending member so that a test can change it before commit() adds
    // it. The next call overwrites the same object, so earlier references then show the new
    // member.
    Member& member(std::uint64_t id, std::uint64_t a, std::uint64_t b) {
        pending = testing::frame_member(id, a, b);
        return pending;
    }

    // A failing ASSERT leaves only this function, so the test itself carries on.
    void commit() { ASSERT_TRUE(model.add_member(pending)); }

    std::string draw(bool labels = false) {
        SvgWriter w;
        structure_group(w, model, kUnit, kPalette, labels);
        return w.text;
    }

    testing::ModelBuilder builder = testing::steel_and_rectangle();
    // Refers into builder, so it must be declared after it: members are initialised in declaration
    // order.
    Model& model = builder.model;
    Member pending;
};

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(StructureLayer, TrussMemberIsThinWithHollowHingeCircles) {
    node(1, 0, 0);
    node(2, 100, 0);
    member(1, 1, 2).member_type = MemberType::Truss2d;
    commit();
    const std::string svg = draw();
    EXPECT_NE(
        svg.find("<line x1=\"0.00\" y1=\"0.00\" x2=\"100.00\" y2=\"0.00\" fill=\"none\" stroke=\"#465260\" "
                 "stroke-width=\"1.50\""),
        std::string::npos);
    // The circles sit 11 px in from the ends. The line runs the full length beneath them, so they
    // look hollow only through their background-coloured fill.
    EXPECT_NE(svg.find("<circle cx=\"11.00\" cy=\"0.00\" r=\"4.00\" fill=\"#fafaf8\" stroke=\"#465260\""),
              std::string::npos);
    EXPECT_NE(svg.find("<circle cx=\"89.00\" cy=\"0.00\" r=\"4.00\""), std::string::npos);
    EXPECT_EQ(count(svg, "<rect"), 0u);
    EXPECT_TRUE(svg.starts_with("<g id=\"structure\">\n"));
    EXPECT_TRUE(svg.ends_with("</g>\n"));
}

TEST_F(StructureLayer, ReleaseMarkersOnlyOnLongEnoughMembers) {
    node(1, 0, 0);
    node(2, 100, 0);
    node(3, 0, 30);
    node(4, 39, 30);
    Member& m = member(1, 1, 2);
    m.releases.start.axial = true;
    m.releases.start.moment = true;
    commit();
    // Member 2 has a release too but is only 39 px long, which is too short for a marker.
    member(2, 3, 4).releases.start.moment = true;
    commit();
    const std::string svg = draw();
    // Square centred 20 px from the start (11 + 9), written before the circle at 11 px.
    const auto square = svg.find(
        "<rect x=\"16.50\" y=\"-3.50\" width=\"7.00\" height=\"7.00\" fill=\"#fafaf8\" "
        "stroke=\"#222c38\"");
    const auto circle = svg.find("<circle cx=\"11.00\" cy=\"0.00\" r=\"4.00\"");
    ASSERT_NE(square, std::string::npos);
    ASSERT_NE(circle, std::string::npos);
    EXPECT_LT(square, circle);
    EXPECT_EQ(count(svg, "r=\"4.00\""), 1u);  // the 39 px member has none
    EXPECT_NE(svg.find("stroke-width=\"2.50\""), std::string::npos);
}

TEST_F(StructureLayer, LabelsSitAboveHorizontalAndRightOfVerticalMembers) {
    node(1, 0, 0);
    node(2, 100, 0);
    node(3, 100, 100);
    member(1, 1, 2);
    commit();
    member(2, 2, 3);
    commit();
    const std::string svg = draw(true);
    // The label is centred 8 px above the midpoint (50, 0). For the vertical member it starts 8 px
    // to the right of (100, −50) instead.
    EXPECT_NE(svg.find("<text x=\"50.00\" y=\"-8.00\" font-size=\"11.00\" fill=\"#464e5a\" "
                       "text-anchor=\"middle\">M1</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"108.00\" y=\"-50.00\" font-size=\"11.00\" fill=\"#464e5a\" "
                       "text-anchor=\"start\">M2</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"6.00\" y=\"-6.00\" font-size=\"11.00\" fill=\"#464e5a\" "
                       "text-anchor=\"start\">N1</text>"),
              std::string::npos);
}

TEST_F(StructureLayer, SupportSymbols) {
    node(1, 0, 0);
    Support roller;
    roller.uy = true;
    // A quarter turn points the support's own Y axis along global −x, so the symbol must turn with
    // the support and not stay below the node.
    roller.angle = std::numbers::pi / 2;
    model.set_support(NodeId{1}, roller);
    std::string svg = draw();
    // −Y = (1, 0) on the page: the triangle opens to the right of the node.
    EXPECT_NE(svg.find("<polygon points=\"0.00,0.00 12.00,7.20 12.00,-7.20\""), std::string::npos);
    // The roller's line lies 4 px beyond the base of the triangle, at 12 + 4 = 16.
    EXPECT_NE(svg.find("<line x1=\"16.00\" y1=\"7.20\" x2=\"16.00\" y2=\"-7.20\""), std::string::npos);

    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    // A spring in a direction that is also restrained is still drawn, and it comes first so that
    // the fixed support's line lies on top.
    fixed.kx = 1e6;
    model.set_support(NodeId{1}, fixed);
    svg = draw();
    const auto spring = svg.find("<polyline");
    const auto line = svg.find(
        "<line x1=\"-12.00\" y1=\"0.00\" x2=\"12.00\" y2=\"0.00\" fill=\"none\" "
        "stroke=\"#3c4652\" stroke-width=\"2.50\"");
    ASSERT_NE(spring, std::string::npos);
    ASSERT_NE(line, std::string::npos);
    EXPECT_LT(spring, line);
    EXPECT_EQ(count(svg, "<line"), 1u + 1u + 5u);  // spring bar, fixed line, five hatch strokes

    Support springs_only;
    springs_only.ky = 1e6;
    springs_only.krz = 1e3;
    model.set_support(NodeId{1}, springs_only);
    svg = draw();
    // The two polylines are the symbols of the translational and the rotational spring; with
    // nothing restrained there is no triangle or box.
    EXPECT_EQ(count(svg, "<polyline"), 2u);
    EXPECT_EQ(count(svg, "<polygon"), 0u);
    EXPECT_EQ(count(svg, "<rect"), 0u);

    Support rotation;
    rotation.rz = true;
    model.set_support(NodeId{1}, rotation);
    svg = draw();
    // The box is centred below the node, with its top edge 3 px under it.
    EXPECT_NE(svg.find("<rect x=\"-4.80\" y=\"3.00\" width=\"9.60\" height=\"9.60\""), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"middle\">rz</text>"), std::string::npos);
}

TEST_F(StructureLayer, SpiralAndNames) {
    const auto spiral = spiral_points({0, 0});
    EXPECT_DOUBLE_EQ(spiral[0].x, 5.0);
    // The radius grows from 5 to 12 along the spiral, and cos 3π = −1 puts this point on the left.
    EXPECT_NEAR(spiral[40].x, -12.0, 1e-12);  // 3π: one and a half turns
    Support s;
    s.ux = s.rz = true;
    // Names keep the order ux, uy, rz and leave out the free directions.
    EXPECT_EQ(restrained_names(s), (std::vector<std::string_view>{"ux", "rz"}));
}

}  // namespace structure_test
}  // namespace qv::svg
