/*
 * Builds one fixed project in memory, which the project file tests write, read back and compare.
 * Model objects are added through must(), each after the objects it refers to, while colours,
 * joint choices, units and pinned results are set directly on the project. The tests rely on
 * details of it: the revision count of 39, node 3, the negative zero and the two section colours.
 * A change here therefore has to be carried over to them.
 */
#pragma once
// A project that uses every shape, every member load kind and every optional part of the file.

#include "io/project.hpp"

#include <cassert>

namespace qv::io::testing {

// The edit is made while the argument is evaluated, outside the assert, so the object is still
// added when NDEBUG removes the check. The cast then keeps the parameter from being reported as
// unused.
inline void must(const Model::Edit& edit) {
    assert(edit);
    (void)edit;
}

inline Project sample_project() {
    namespace s = qv::shape;
    namespace l = qv::member_load;
    // The quotes and the line break in the description need escapes in JSON, and the dash is a
    // character outside ASCII, so the three texts test the string writer as well.
    Project p("Hall \"A\" – frame");
    p.description = "Two bays\nwith a crane";
    p.author = "N. Nowak";
    // A new project starts with the Structural preset, so a reader that dropped the units would
    // not give back an equal project.
    p.display_units = preset_units(UnitsPreset::Fine);
    Model& m = p.model;

    Material steel = Material::structural_steel(MaterialId{1});
    must(m.add_material(steel));
    must(m.add_material(Material{.id = MaterialId{2},
                                 .name = "C30/37",
                                 .description = std::nullopt,
                                 .young_modulus = 33e9,
                                 .poisson_ratio = 0.2,
                                 .density = 2500.0,
                                 .thermal_expansion = -0.0}));

    // The position in this list decides the ID: Rectangular becomes section 1, Circular 2,
    // IProfile 4 and HollowCircular 11. Profiles, members and colours below refer to these
    // numbers, so a new shape in the middle would silently give them other sections, and one at
    // the end would collide with the built-up section 12.
    const SectionShape shapes[] = {
        s::Rectangular{0.2, 0.4},
        s::Circular{0.1},
        s::Generic{0.0094, 1.5e-6},
        s::IProfile{0.3, 0.3, 0.011, 0.019, 0.027},
        s::TaperedI{0.2, 0.1, 0.0056, 0.0085, 0.012, 0.0, 0.14},
        s::Channel{0.2, 0.075, 0.0085, 0.0115, 0.0115},
        s::AsymmetricI{0.5, 0.3, 0.02, 0.2, 0.015, 0.01},
        s::TSection{0.1, 0.1, 0.011, 0.011},
        s::Angle{0.1, 0.12, 0.01, 0.012},
        s::HollowRectangular{0.1, 0.2, 0.008},
        s::HollowCircular{0.1683, 0.0071},
    };
    std::uint64_t id = 1;
    for (const SectionShape& shape : shapes) {
        // Only section 1 is rotated, so both values of the flag occur.
        must(m.add_section(Section{
            .shape = shape, .name = "S" + std::to_string(id), .id = SectionId{id}, .rotated_90 = id == 1}));
        ++id;
    }
    // The first part sets its material, label and all three flags; the second has neither material
    // nor label and leaves the flags at their defaults. Neither part is itself built up, because
    // nesting is an error in a project file.
    s::BuiltUp built;
    built.parts.push_back(SectionPart{.material_id = MaterialId{2},
                                      .shape = s::Rectangular{0.01, 0.4},
                                      .label = "web",
                                      .offset_x = 0.0,
                                      .offset_y = 0.0,
                                      .rotated_90 = true,
                                      .flipped_y = true,
                                      .flipped_x = true});
    built.parts.push_back(SectionPart{.material_id = std::nullopt,
                                      .shape = s::Angle{0.1, 0.1, 0.01, 0.0},
                                      .label = std::nullopt,
                                      .offset_x = -0.05,
                                      .offset_y = 0.2});
    must(m.add_section(Section{.shape = built, .name = "Built", .id = SectionId{12}}));
    // 170 is 0xaa, so the first colour is written as #ffaa00. Black is a real entry and must stay
    // distinct from a section without a colour.
    p.section_colors[SectionId{4}] = Rgb{255, 170, 0};
    p.section_colors[SectionId{12}] = Rgb{0, 0, 0};

    must(m.add_member_profile(
        MemberProfile{MemberProfileId{1}, "Column", SectionId{4}, MaterialId{1}, BeamTheory::Timoshenko}));
    must(m.add_member_profile(
        MemberProfile{MemberProfileId{2}, "Brace", SectionId{2}, MaterialId{1}, BeamTheory::EulerBernoulli}));

    must(m.add_node(Node{NodeId{1}, 0.0, 0.0, std::nullopt, {}}));
    // The x of -0.0 must keep its sign, the y needs all its digits to read back as the same
    // double, and the tab in the last text must be escaped.
    must(m.add_node(Node{NodeId{2}, -0.0, 6.029925372672534, "Eaves", {{"a", "1"}, {"b", "x\ty"}}}));
    must(m.add_node(Node{NodeId{3}, 12.5, 1e16, std::nullopt, {}}));
    // This is a plain map entry and not a model edit, so it may name member 1 before that member
    // exists and does not count towards the revision.
    p.joint_through[NodeId{2}] = MemberId{1};

    // The column fills the optional fields and repeats the section, material and theory of profile
    // 1; the brace below leaves most of them at their defaults. The releases at the two ends are
    // opposites, so a reader that swapped the ends would be noticed.
    Member column;
    column.id = MemberId{1};
    column.start_node = NodeId{1};
    column.end_node = NodeId{2};
    column.material_id = MaterialId{1};
    column.section_id = SectionId{4};
    column.theory = BeamTheory::Timoshenko;
    column.releases.start = {.axial = true, .shear = false, .moment = true};
    column.releases.end = {.axial = false, .shear = true, .moment = false};
    column.bow_imperfection = 0.024;
    column.profile_id = MemberProfileId{1};
    column.label = "C1";
    must(m.add_member(column));
    Member brace;
    brace.id = MemberId{2};
    brace.member_type = MemberType::Truss2d;
    brace.start_node = NodeId{2};
    brace.end_node = NodeId{3};
    brace.material_id = MaterialId{2};
    brace.section_id = SectionId{12};
    must(m.add_member(brace));

    // Supports are set by node and do not pass through must(), but each still counts as one
    // revision. The first has a spring on its free rotation and an angle of pi/6; the second
    // leaves the springs at their defaults.
    m.set_support(NodeId{1}, Support{.ux = true,
                                     .uy = true,
                                     .rz = false,
                                     .kx = 0.0,
                                     .ky = 0.0,
                                     .krz = 1e6,
                                     .angle = 0.5235987755982988});
    m.set_support(NodeId{3}, Support{.ux = false, .uy = true, .angle = -0.0});

    const auto load_case = [](std::uint64_t case_id, std::string name, std::optional<LoadCategory> category) {
        LoadCase c;
        c.id = LoadCaseId{case_id};
        c.name = std::move(name);
        c.category = category;
        return c;
    };
    LoadCase dead = load_case(1, "G · Dead load", LoadCategory::Dead);
    dead.description = "Self weight and finishes";
    dead.include_self_weight = true;
    must(m.add_load_case(dead));
    LoadCase snow = load_case(2, "S", LoadCategory::Snow);
    snow.active = false;
    snow.gravity = {0.0, -9.81};
    // The two displacements are for different nodes, since a load case with two for the same node
    // is refused as a project file error.
    snow.support_displacements = {{NodeId{1}, {0.0, -0.01, 0.001}}, {NodeId{3}, {0.002, 0.0, 0.0}}};
    snow.sway_imperfection = 0.005;
    must(m.add_load_case(snow));
    must(m.add_load_case(load_case(3, "L", LoadCategory::Live)));
    LoadCase wind = load_case(4, "W", LoadCategory::Wind);
    wind.gravity = {-0.0, -9.80665};
    wind.sway_imperfection = -0.0;
    must(m.add_load_case(wind));
    must(m.add_load_case(load_case(5, "X", LoadCategory::Custom)));
    must(m.add_load_case(load_case(6, "none", std::nullopt)));

    must(m.add_nodal_load(NodalLoad{NodalLoadId{1}, LoadCaseId{3}, NodeId{2}, 0.0, -15000.0, 0.0}));
    // The first three entries cover the three coordinate systems, and each entry holds a different
    // load kind.
    const std::pair<LoadCoordinateSystem, MemberLoadKind> loads[] = {
        {LoadCoordinateSystem::Local, l::Uniform{0.0, -1500.0}},
        {LoadCoordinateSystem::Global, l::PartialUniform{1.0, 2.5, 0.0, -2000.0}},
        {LoadCoordinateSystem::GlobalProjected, l::LinearlyVarying{0.0, 6.0, 0.0, -7200.0, 0.0, -4800.0}},
        {LoadCoordinateSystem::Local, l::ConcentratedForce{3.0, 100.0, -5000.0}},
        {LoadCoordinateSystem::Local, l::ConcentratedMoment{2.5, 1000.0}},
        {LoadCoordinateSystem::Local, l::Thermal{30.0, -10.0}},
    };
    // The section loop left id at 12, so it is reset to number the member loads 1 to 6 in list
    // order.
    id = 1;
    for (const auto& [system, kind] : loads)
        must(m.add_member_load(MemberLoad{MemberLoadId{id++}, LoadCaseId{1}, MemberId{1}, system, kind}));

    // Load case 1 appears twice with different factors, 1.35 and 0.9, so terms must be kept as an
    // ordered list: merging them by case would lose one.
    must(m.add_load_combination(
        LoadCombination{LoadCombinationId{1},
                        "ULS 1",
                        std::nullopt,
                        {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}, {LoadCaseId{1}, 0.9}},
                        0.0}));
    // A combination without terms must survive as well.
    must(m.add_load_combination(LoadCombination{LoadCombinationId{2}, "Empty", "No terms yet", {}, 0.0025}));

    AnalysisSettings settings;
    settings.order = AnalysisOrder::SecondOrder;
    settings.max_iterations = 100;
    settings.displacement_tolerance = 1e-10;
    settings.residual_tolerance = 1e-5;
    settings.member_subdivisions = 8;
    // Setting the analysis is the one edit beyond the 38 objects and brings the revision to 39.
    m.set_analysis(settings);

    p.pinned_results = {HighlightKind::Moment, HighlightKind::Reaction};
    return p;
}

}  // namespace qv::io::testing
