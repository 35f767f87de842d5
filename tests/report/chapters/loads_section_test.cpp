/*
 * Builds small models with loads, runs the loads chapter on them and compares the resulting lines.
 * Most tests start from the same 5 m beam and go through the chapter helper, which also takes the
 * figure store, so a test can look afterwards at what was drawn. Together they cover a model
 * without load cases, a case with many kinds of load, figures switched off, and combinations. The
 * last test calls the component text function directly, because the wording of load values rests
 * on it.
 */
#include "report/chapters/loads_section.hpp"

#include "core/model/model.hpp"
#include "tests/report/chapters/body_lines.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <limits>

namespace qv::report {
namespace loads_section_test {

using testing::body_lines;
using testing::contains;
using testing::count_prefix;
using testing::in_order;
using testing::join;

// Leaves the other fields at their defaults, which the tables show as active, without category and
// without self-weight.
LoadCase load_case(std::uint64_t id, std::string name) {
    LoadCase c;
    c.id = LoadCaseId{id};
    c.name = std::move(name);
    return c;
}

Model beam() {
    Model model;
    Node a;
    a.id = NodeId{1};
    Node b;
    b.id = NodeId{2};
    b.x = 5.0;
    EXPECT_TRUE(model.add_node(a));
    EXPECT_TRUE(model.add_node(b));
    EXPECT_TRUE(model.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(model.add_section(Section{shape::Rectangular{0.2, 0.4}, "R", SectionId{1}}));
    Member m = qv::testing::frame_member(1, 1, 2);
    EXPECT_TRUE(model.add_member(m));
    return model;
}

ReportFigures figure_store() { return ReportFigures{{}, figure_font_database(), 0}; }

// The store comes from the caller and is filled by reference, so media can be counted after the
// chapter is written.
std::vector<std::string> chapter(const Model& model, bool figures_on, ReportFigures& figures) {
    const ReportContext context{"Beam", model, DisplayUnits{}, false, figures_on};
    docx::DocxBody body;
    EXPECT_TRUE(loads_section(body, figures, context));
    return body_lines(body);
}

TEST(LoadsSection, WithoutLoadCasesOnlyTheNoticeIsWritten) {
    Model model = beam();
    // The combination is there to show that, without load cases, not even the combinations heading
    // is written.
    LoadCombination combination;
    combination.id = LoadCombinationId{1};
    combination.name = "ULS";
    EXPECT_TRUE(model.add_load_combination(combination));
    ReportFigures figures = figure_store();
    // Figures are switched on, so the empty media list shows that the missing load cases alone
    // prevent a drawing.
    const auto lines = chapter(model, true, figures);
    EXPECT_EQ(lines, (std::vector<std::string>{"Heading1: Loads", "Normal: The model has no load cases."}));
    EXPECT_TRUE(figures.media.empty());
}

TEST(LoadsSection, EachLoadCaseListsItsLoadsSettlementsAndDrawing) {
    Model model = beam();
    LoadCase dead = load_case(1, "Dead");
    dead.category = LoadCategory::Dead;
    dead.include_self_weight = true;
    dead.description = "Permanent";
    // Given in metres and radians but shown in mm and mrad: -0.01 becomes -10.000 and 0.002
    // becomes 2.000.
    dead.support_displacements[NodeId{2}] = SupportDisplacement{0.0, -0.01, 0.002};
    dead.sway_imperfection = 0.005;
    EXPECT_TRUE(model.add_load_case(dead));
    // An inactive case without loads still gets its row, heading and drawing.
    LoadCase empty = load_case(2, "Empty");
    empty.active = false;
    EXPECT_TRUE(model.add_load_case(empty));
    EXPECT_TRUE(
        model.add_nodal_load(NodalLoad{NodalLoadId{1}, LoadCaseId{1}, NodeId{2}, 1500.0, -20000.0, 0.0}));
    // Puts each load on member 1 in load case 1, so a test line only varies the id, the axes and
    // the kind.
    const auto add = [&](std::uint64_t id, LoadCoordinateSystem system, MemberLoadKind kind) {
        EXPECT_TRUE(
            model.add_member_load(MemberLoad{MemberLoadId{id}, LoadCaseId{1}, MemberId{1}, system, kind}));
    };
    // The zero qx is dropped from the text, leaving only qy = -5.000 kN/m.
    add(1, LoadCoordinateSystem::Local, member_load::Uniform{0.0, -5000.0});
    // With both components zero, both are written, so the Values cell is not left blank.
    add(2, LoadCoordinateSystem::Global, member_load::Uniform{0.0, 0.0});
    add(3, LoadCoordinateSystem::GlobalProjected, member_load::PartialUniform{1.0, 2.5, 1000.0, -2000.0});
    // The values are the start and end positions, then qx and qy at the start, then qx and qy at
    // the end; hence qy runs from -1.000 to -3.000 kN/m.
    add(4, LoadCoordinateSystem::Local, member_load::LinearlyVarying{0.0, 5.0, 0.0, -1000.0, 0.0, -3000.0});
    add(5, LoadCoordinateSystem::Global, member_load::ConcentratedForce{2.0, -3000.0, 0.0});
    // -5.125 has an exact binary form and lies halfway between two printable values; it is
    // expected as -5.12, the even neighbour. The axes cell shows a dash although Global is passed,
    // as it does for the moment below with Local.
    add(6, LoadCoordinateSystem::Global, member_load::Thermal{20.0, -5.125});
    add(7, LoadCoordinateSystem::Local, member_load::ConcentratedMoment{4.0, 2500.0});
    ReportFigures figures = figure_store();
    const auto lines = chapter(model, true, figures);
    EXPECT_TRUE(in_order(lines, {"Heading1: Loads",
                                 "| Load case | Category | Active | Self-weight | Description |",
                                 "| 1 Dead | Dead | yes | yes | Permanent |",
                                 "| 2 Empty | — | no | no |  |",
                                 "Heading2: Load case 1 Dead",
                                 "Normal: Self-weight is included with gravity (0.000, -9.807) m/s².",
                                 "Heading3: Nodal loads",
                                 "| Node | Fx [kN] | Fy [kN] | Mz [kN·m] |",
                                 "| N2 | 1.500 | -20.000 | 0.000 |",
                                 "Heading3: Member loads",
                                 "| Member | Kind | Axes | Values |",
                                 "| M1 | Uniform | local | qy = -5.000 kN/m |",
                                 "| M1 | Uniform | global | qx = 0.000 kN/m, qy = 0.000 kN/m |",
                                 "| M1 | Partial uniform | global, projected | from 1.000 m to 2.500 m: qx = "
                                 "1.000 kN/m, qy = -2.000 kN/m |",
                                 "| M1 | Linearly varying | local | from 0.000 m to 5.000 m: qx = 0.000 kN/m "
                                 "→ 0.000 kN/m, qy = -1.000 "
                                 "kN/m → -3.000 kN/m |",
                                 "| M1 | Point force | global | at 2.000 m: Fx = -3.000 kN |",
                                 "| M1 | Temperature | — | ΔT = 20.00 K, ΔT_gradient = -5.12 K |",
                                 "| M1 | Point moment | — | at 4.000 m: Mz = 2.500 kN·m |",
                                 "Heading3: Support settlements",
                                 "| Node | ux [mm] | uy [mm] | rz [mrad] |",
                                 "| N2 | 0.000 | -10.000 | 2.000 |",
                                 "Normal: Global sway imperfection φ = 0.005 rad.",
                                 "[drawing]",
                                 "Caption: Figure 1. Loads of load case 1 Dead.",
                                 "Heading2: Load case 2 Empty",
                                 "[drawing]",
                                 "Caption: Figure 2. Loads of load case 2 Empty."}))
        << join(lines);
    // The empty case gets its heading and drawing only.
    EXPECT_EQ(count_prefix(lines, "Heading3: "), 3u);
    EXPECT_FALSE(contains(lines, "Heading2: Load combinations"));
    // Two figures leave four entries, so each figure adds two media entries.
    EXPECT_EQ(figures.media.size(), 4u);
}

TEST(LoadsSection, FiguresOffDrawNothing) {
    Model model = beam();
    EXPECT_TRUE(model.add_load_case(load_case(1, "Dead")));
    ReportFigures figures = figure_store();
    const auto lines = chapter(model, false, figures);
    // The "TableGap: " line is an empty paragraph after the table, whose style name is all that
    // remains when it is read back. The case heading appears even without loads or drawing.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Heading1: Loads", "| Load case | Category | Active | Self-weight | Description |",
                         "| 1 Dead | — | yes | no |  |", "TableGap: ", "Heading2: Load case 1 Dead"}));
    EXPECT_TRUE(figures.media.empty());
}

TEST(LoadsSection, CombinationDefinitionsNameExistingCasesAndTheSway) {
    Model model = beam();
    EXPECT_TRUE(model.add_load_case(load_case(1, "Dead")));
    // The empty name leaves two spaces after LC2 in the expected definition.
    EXPECT_TRUE(model.add_load_case(load_case(2, "")));
    LoadCombination uls;
    uls.id = LoadCombinationId{1};
    uls.name = "ULS";
    uls.description = "Ultimate";
    // Case 7 does not exist in the model, so its term shows the bare number without a name.
    uls.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{7}, 1.5}};
    uls.sway_imperfection = 0.005;
    LoadCombination sls;
    sls.id = LoadCombinationId{2};
    sls.name = "SLS";
    // Case 2 stands before case 1, and the definition keeps that order.
    sls.factors = {{LoadCaseId{2}, 1.0}, {LoadCaseId{1}, 1.0}};
    LoadCombination nan_sway;
    nan_sway.id = LoadCombinationId{3};
    nan_sway.name = "Odd";
    // NaN is not zero, so the sway is still written. Without factors the definition then begins
    // with the semicolon.
    nan_sway.sway_imperfection = std::numeric_limits<double>::quiet_NaN();
    // Added before combination 1, yet the table is expected in id order.
    EXPECT_TRUE(model.add_load_combination(sls));
    EXPECT_TRUE(model.add_load_combination(uls));
    EXPECT_TRUE(model.add_load_combination(nan_sway));
    ReportFigures figures = figure_store();
    const auto lines = chapter(model, false, figures);
    EXPECT_TRUE(in_order(lines, {"Heading2: Load combinations", "| Combination | Definition | Description |",
                                 "| 1 ULS | 1.35 × LC1 Dead + 1.5 × LC7; sway φ = 0.005 | Ultimate |",
                                 "| 2 SLS | 1 × LC2  + 1 × LC1 Dead |  |", "| 3 Odd | ; sway φ = NaN |  |"}))
        << join(lines);
}

// The number decides whether a component is kept, and the text beside it is what gets printed. NaN
// compares unequal to zero and is kept, while -0.0 equals zero, so that pair counts as all zero
// and both parts appear.
TEST(LoadsSection, ComponentListKeepsNonZeroPairsOrBoth) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a, b;
        const char* text;
    } cases[] = {
        {0.0, -5.0, "qy = B"},        {2.0, 0.0, "qx = A"}, {0.0, 0.0, "qx = A, qy = B"},
        {1.0, 1.0, "qx = A, qy = B"}, {nan, 0.0, "qx = A"}, {-0.0, 0.0, "qx = A, qy = B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(component_list({"qx", c.a, "A"}, {"qy", c.b, "B"}), c.text) << c.a << " " << c.b;
    }
}

}  // namespace loads_section_test
}  // namespace qv::report
