/*
 * Writes the model chapter for an empty model and for a small portal, reads the body back as lines
 * and checks tables, notices and figures. The portal is entered in SI units while the tables use
 * display units, so the expected rows also check conversion and rounding. The empty model shows
 * which headings stay when there is nothing to list. Two further tests call the functions for
 * release and support texts directly, to reach cases the portal does not contain.
 */
#include "report/chapters/model_section.hpp"

#include "core/model/model.hpp"
#include "tests/report/chapters/body_lines.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <numbers>

namespace qv::report {
namespace model_section_test {

using qv::testing::frame_member;
using qv::testing::node;

using testing::body_lines;
using testing::contains;
using testing::in_order;

// A portal: three nodes, a frame beam released in moment at both ends, a Timoshenko column, a
// truss brace and a member whose section is gone; one pinned and one sprung, turned support.
Model portal() {
    Model model;
    EXPECT_TRUE(model.add_node(node(1, 0, 0)));
    EXPECT_TRUE(model.add_node(node(2, 0, 3)));
    EXPECT_TRUE(model.add_node(node(3, 6, 3)));
    Material steel = Material::structural_steel(MaterialId{1});
    steel.name = "S235";
    steel.young_modulus = 210e9;
    steel.poisson_ratio = 0.3;
    // The fraction makes the rounding visible: the table shows 7850.
    steel.density = 7850.4;
    steel.thermal_expansion = 0.000012;
    EXPECT_TRUE(model.add_material(steel));
    EXPECT_TRUE(model.add_section(Section{shape::Rectangular{0.2, 0.4}, "R200x400", SectionId{1}}));
    EXPECT_TRUE(model.add_section(Section{shape::Generic{0.01, 2e-4}, "Bar", SectionId{2}}));
    // Material 9 is not in the model, so the profile row falls back to the bare id.
    EXPECT_TRUE(
        model.add_member_profile(MemberProfile{MemberProfileId{1}, "Beam", SectionId{1}, MaterialId{9}}));
    Member column = frame_member(1, 1, 2);
    column.theory = BeamTheory::Timoshenko;
    EXPECT_TRUE(model.add_member(column));
    Member beam = frame_member(2, 2, 3);
    beam.releases.start.moment = true;
    beam.releases.end.moment = true;
    // Only the far end releases shear as well, so the two halves of the release cell differ: "M /
    // VM".
    beam.releases.end.shear = true;
    EXPECT_TRUE(model.add_member(beam));
    Member brace = frame_member(3, 1, 3);
    brace.member_type = MemberType::Truss2d;
    // This release must not show up in the table, because a truss row reads "pinned (truss)"
    // whatever its releases are.
    brace.releases.start.axial = true;
    brace.section_id = SectionId{2};
    EXPECT_TRUE(model.add_member(brace));
    Support pinned;
    pinned.ux = pinned.uy = true;
    model.set_support(NodeId{1}, pinned);
    Support sprung;
    sprung.ux = true;
    sprung.ky = 2000000.0;
    // The angle is stored in radians, and the table shows it as 90.0 degrees.
    sprung.angle = std::numbers::pi / 2;
    model.set_support(NodeId{3}, sprung);
    return model;
}

ReportFigures figure_store() { return ReportFigures{{}, figure_font_database(), 0}; }

TEST(ModelSection, EmptyModelGivesCountsHeaderOnlyTablesAndTheSupportWarning) {
    const Model model;
    const ReportContext context{"Empty", model, DisplayUnits{}, false, true};
    docx::DocxBody body;
    ReportFigures figures = figure_store();
    // Fatal on failure, since the lines below mean nothing if the chapter was not written.
    ASSERT_TRUE(model_section(body, figures, context));
    const auto lines = body_lines(body);
    EXPECT_TRUE(in_order(
        lines,
        {"Heading1: Model", "| Object | Count |", "| Nodes | 0 |", "| Members | 0 |", "| Supports | 0 |",
         "| Materials | 0 |", "| Cross-sections | 0 |", "| Load cases | 0 |", "| Load combinations | 0 |",
         "[drawing]", "Caption: Figure 1. Geometry with node and member labels.", "Heading2: Nodes",
         "| Node | X [m] | Y [m] |", "Heading2: Materials", "Heading2: Cross-sections", "Heading2: Members",
         "Heading2: Supports", "Warning: The model has no supports."}))
        << testing::join(lines);
    // Without nodes there is no extent to state, so the sentence is left out.
    EXPECT_EQ(testing::count_prefix(lines, "Normal: The structure spans"), 0u);
    // The profiles heading is dropped when there are none, whereas the other object tables keep
    // heading and header row.
    EXPECT_FALSE(contains(lines, "Heading2: Member profiles"));
    EXPECT_EQ(figures.media.size(), 2u);
    EXPECT_EQ(body.toc_entries.size(), 1u);
}

// Figures are off here, so the text must be complete without them. The brace length checks the
// geometry: 6 m across and 3 m up give √45 = 6.708 m.
TEST(ModelSection, TablesShowEveryObjectInDisplayUnits) {
    const Model model = portal();
    const ReportContext context{"Portal", model, DisplayUnits{}, false, false};
    docx::DocxBody body;
    ReportFigures figures = figure_store();
    ASSERT_TRUE(model_section(body, figures, context));
    const auto lines = body_lines(body);
    EXPECT_TRUE(in_order(
        lines, {"Heading1: Model",
                "| Nodes | 3 |",
                "| Members | 3 |",
                "| Supports | 2 |",
                "| Materials | 1 |",
                "| Cross-sections | 2 |",
                "Normal: The structure spans 6.000 × 3.000 m (X × Y).",
                "Heading2: Nodes",
                "| N2 | 0.000 | 3.000 |",
                "Heading2: Materials",
                "| Material | E [MPa] | ν | ρ [kg/m³] | α [1/K] |",
                "| 1 S235 | 210000 | 0.300 | 7850 | 1.20e-5 |",
                "Heading2: Cross-sections",
                "| Section | h [mm] | A [cm²] | A_s [cm²] | I [cm⁴] |",
                "Heading2: Member profiles",
                "| Profile | Section | Material |",
                "| 1 Beam | R200x400 | 9 |",
                "Heading2: Members",
                "| Member | Start | End | L [m] | Type | Section | Material | Releases (start / end) |",
                "| M1 | N1 | N2 | 3.000 | Frame (Timoshenko) | R200x400 | S235 | — / — |",
                "| M2 | N2 | N3 | 6.000 | Frame | R200x400 | S235 | M / VM |",
                "| M3 | N1 | N3 | 6.708 | Truss | Bar | S235 | pinned (truss) |",
                "Note: Releases: N axial, V shear, M moment released at that end; — means fully connected.",
                "Heading2: Supports",
                "| Node | ux | uy | rz | Angle [°] |",
                "| N1 | fixed | fixed | free | 0.0 |",
                "| N3 | fixed | spring 2000 kN/m | free | 90.0 |"}))
        << testing::join(lines);
    // The rectangle has a depth and a shear area; the generic bar has neither.
    EXPECT_EQ(testing::count_prefix(lines, "| 1 R200x400 | 400.0 | 800 | 666.7 | 106667 |"), 1u)
        << testing::join(lines);
    // The generic section is given only by area and second moment: 0.01 m² is 100 cm² and 2e-4 m⁴
    // is 20000 cm⁴. The row of the rectangle above works out as 0.2 × 0.4 m = 800 cm², five sixths
    // of that = 666.7 cm² for shear, and 0.2 × 0.4³ / 12 m⁴ = 106667 cm⁴.
    EXPECT_TRUE(contains(lines, "| 2 Bar | — | 100 | — | 20000 |")) << testing::join(lines);
    EXPECT_TRUE(figures.media.empty());
    EXPECT_FALSE(contains(lines, "[drawing]"));
}

// The flags stand for axial, shear and moment, and the letters keep that order, so axial with
// moment reads "NM". With nothing released a dash is written, so the text is never empty.
TEST(ModelSection, ReleaseTextListsReleasedActionsInOrder) {
    const struct {
        EndRelease release;
        const char* text;
    } cases[] = {
        {{false, false, false}, "—"}, {{false, false, true}, "M"}, {{false, true, true}, "VM"},
        {{true, false, true}, "NM"},  {{true, true, true}, "NVM"},
    };
    for (const auto& c : cases) EXPECT_EQ(release_text(c.release), c.text);
}

// The second argument picks the direction: 0 for ux, 1 for uy and 2 for rz. Stiffness is held in
// N/m and N·m/rad, so 2000000 N/m becomes 2 kN/mm once force is divided by 1000 and length is
// taken in mm.
TEST(ModelSection, SupportDirectionTextsConvertSpringsToDisplayUnits) {
    DisplayUnits units;
    units.force = ForceUnit::KN;
    units.length = LengthUnit::Mm;
    units.moment = MomentUnit::KNM;
    Support s;
    s.ux = true;
    s.kx = 5.0;  // a restraint wins over a spring
    s.ky = 2000000.0;
    EXPECT_EQ(support_dof_text(s, 0, units), "fixed");
    EXPECT_EQ(support_dof_text(s, 1, units), "spring 2 kN/mm");
    EXPECT_EQ(support_dof_text(s, 2, units), "free");
    s.krz = 12345678.0;  // integer digits are never rounded away
    EXPECT_EQ(support_dof_text(s, 2, units), "spring 12346 kN·m/rad");
    // Only a positive stiffness counts as a spring; zero, negative and NaN values all read as
    // free.
    for (const double k : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Support none;
        none.kx = k;
        none.krz = k;
        EXPECT_EQ(support_dof_text(none, 0, units), "free") << k;
        EXPECT_EQ(support_dof_text(none, 2, units), "free") << k;
    }
    // The same support in N and m shows the stored value unchanged, so the text depends on the
    // units passed in.
    units.force = ForceUnit::N;
    units.length = LengthUnit::M;
    EXPECT_EQ(support_dof_text(s, 1, units), "spring 2000000 N/m");
}

}  // namespace model_section_test
}  // namespace qv::report
