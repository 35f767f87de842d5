/*
 * Draws the loads of one load case into an SVG writer and checks coordinates and label texts. The
 * fixture holds a steel model with member 1 from (200, 0) to (400, 0); a test adds loads through
 * nodal() and on_member(), then calls draw(), which shows only what was added before it. The scale
 * of one pixel per metre lets expected coordinates be read straight from node positions and fixed
 * pixel offsets.
 */
#include "report/svg/loads.hpp"

#include "core/model/model.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::svg {
namespace loads_test {

// One metre is one pixel; the page y axis points down.
const PageTransform kUnit{{0, 0}, {0, 0}, {1000, 1000}, 1.0};
const DrawingPalette kPalette = drawing_palette(false);

// Plain substring count, used to tell how many elements of a kind were written.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// googletest builds a new fixture for each test, so loads do not carry over from one test to the
// next.
class LoadsLayer : public ::testing::Test {
protected:
    LoadsLayer() {
        builder.load_case(1, [](LoadCase& c) { c.name = "G"; })
            .node(1, 200, 0)
            .node(2, 400, 0)
            .member(1, 1, 2);
    }

    void add_node(std::uint64_t id, double x, double y) { builder.node(id, x, y); }

    void nodal(double fx, double fy, double mz) {
        NodalLoad l;
        l.id = model.next_nodal_load_id();
        l.load_case_id = LoadCaseId{1};
        l.node_id = NodeId{1};
        l.fx = fx;
        l.fy = fy;
        l.mz = mz;
        // A fatal assertion needs a function returning void, and it ends only this helper, not the
        // calling test.
        ASSERT_TRUE(model.add_nodal_load(l));
    }

    void on_member(MemberLoadKind kind, LoadCoordinateSystem system = LoadCoordinateSystem::Global) {
        MemberLoad l;
        l.id = model.next_member_load_id();
        l.load_case_id = LoadCaseId{1};
        l.member_id = MemberId{1};
        l.coordinate_system = system;
        l.kind = kind;
        ASSERT_TRUE(model.add_member_load(l));
    }

    std::string draw() {
        SvgWriter w;
        loads_group(w, model, LoadCaseId{1}, kUnit, DisplayUnits{}, kPalette);
        return w.text;
    }

    // Must stay declared before `model`, which refers into it. Both are set before the constructor
    // body runs, so the body can already use the builder.
    testing::ModelBuilder builder = testing::steel_and_rectangle();
    Model& model = builder.model;
};

TEST_F(LoadsLayer, NodalForceArrowStopsShortOfTheNode) {
    nodal(0, -10000, 0);
    const std::string svg = draw();
    // Tip 4 px above the node at (200, 0), tail 42 px above the tip.
    EXPECT_NE(svg.find("<line x1=\"200.00\" y1=\"-46.00\" x2=\"200.00\" y2=\"-4.00\""), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"200.00\" y=\"-52.00\" font-size=\"11.00\" fill=\"#b91e46\" "
                       "text-anchor=\"middle\">10.00 kN</text>"),
              std::string::npos);
}

TEST_F(LoadsLayer, NodalMomentIsUnsignedAndZeroLoadsDrawNothing) {
    // The sign of a moment is not written in its label: −5000 N·m reads 5.00. The zero load must
    // add neither an arc nor a text, hence one of each.
    nodal(0, 0, -5000);
    nodal(0, 0, 0);
    const std::string svg = draw();
    EXPECT_EQ(count(svg, "<polyline"), 1u);
    EXPECT_NE(svg.find(">5.00 kN·m</text>"), std::string::npos);
    EXPECT_EQ(count(svg, "<text"), 1u);
}

TEST_F(LoadsLayer, DistributedLoadsStackOutward) {
    on_member(member_load::Uniform{0, 0});
    on_member(member_load::Uniform{0, -2000});
    on_member(member_load::Uniform{0, -3000});
    const std::string svg = draw();
    // The zero load keeps the first slot: the others are drawn at 35.2 and 70.4 px above.
    EXPECT_NE(svg.find("<polyline points=\"200.00,-60.40 "), std::string::npos);
    EXPECT_NE(svg.find("<polyline points=\"200.00,-95.60 "), std::string::npos);
    EXPECT_NE(svg.find(">q = 2.00 kN/m</text>"), std::string::npos);
    EXPECT_NE(svg.find(">q = 3.00 kN/m</text>"), std::string::npos);
}

TEST_F(LoadsLayer, AxialLoadIsALineAboveTheMember) {
    on_member(member_load::Uniform{1000, 0}, LoadCoordinateSystem::Local);
    const std::string svg = draw();
    EXPECT_NE(svg.find("<line x1=\"200.00\" y1=\"-14.00\" x2=\"400.00\" y2=\"-14.00\""), std::string::npos);
    EXPECT_EQ(count(svg, "<polygon"), 7u);
    EXPECT_NE(svg.find(">q (local) = 1.00 kN/m</text>"), std::string::npos);
}

TEST_F(LoadsLayer, VaryingLoadLabels) {
    on_member(member_load::LinearlyVarying{0, 200, 0, -2000, 0, -5000});
    // Signs are relative to the start of the load: −2000 to −5000 reads 2 … 5, while −2000 to 5000
    // turns round and reads 2 … −5.
    on_member(member_load::LinearlyVarying{0, 200, 0, -2000, 0, 5000});
    const std::string svg = draw();
    EXPECT_NE(svg.find(">q = 2.00 kN/m … 5.00 kN/m</text>"), std::string::npos);
    EXPECT_NE(svg.find(">q = 2.00 kN/m … −5.00 kN/m</text>"), std::string::npos);
}

TEST_F(LoadsLayer, ThermalAndSupportDisplacementTexts) {
    // Unlike a zero force, a zero temperature change keeps its label.
    on_member(member_load::Thermal{0, 0});
    on_member(member_load::Thermal{10, 5.5});
    // This is a copy, so edits reach the model only through replace_load_case.
    LoadCase lc = *model.load_case_by_id(LoadCaseId{1}).value();
    lc.support_displacements[NodeId{1}] = SupportDisplacement{0, -0.01, 0};
    lc.support_displacements[NodeId{2}] = SupportDisplacement{0.002, 0, 0.001};
    ASSERT_TRUE(model.replace_load_case(lc));
    // Node 3 has no member. Its text starts 14 px to the right (100 + 14 = 114), while that of
    // node 1, whose member leaves to the right, ends 14 px to the left (200 − 14 = 186).
    // Components that are zero are left out of the texts.
    add_node(3, 100, 0);
    lc.support_displacements[NodeId{3}] = SupportDisplacement{0.001, 0, 0};
    ASSERT_TRUE(model.replace_load_case(lc));
    const std::string svg = draw();
    EXPECT_NE(svg.find("text-anchor=\"middle\">ΔT = 0 K</text>"), std::string::npos);
    EXPECT_NE(svg.find(">ΔT = 10 K, ΔT(+y − −y) = 5.5 K</text>"), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"186.00\" y=\"30.00\" font-size=\"11.00\" fill=\"#b91e46\" "
                       "text-anchor=\"end\">Δy = -10.00 mm</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">Δx = 2.00 mm, Δθ = 1.00 mrad</text>"), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"114.00\" y=\"30.00\" font-size=\"11.00\" fill=\"#b91e46\" "
                       "text-anchor=\"start\">Δx = 1.00 mm</text>"),
              std::string::npos);
}

}  // namespace loads_test
}  // namespace qv::svg
