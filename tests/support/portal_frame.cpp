/*
 * Generates a regular frame of any size in one pass, each part after those it refers to: material
 * and section, nodes, supports, members, then the load cases. The beams' ids are collected while
 * the members are made, and each load case walks that list to place its uniform loads.
 */
#include "tests/support/portal_frame.hpp"

#include <cstdint>
#include <vector>

namespace qv::testing {

// There are (n + 1)² nodes, n(n + 1) columns and n² beams: n = 2 gives 9 nodes, 6 columns and 4
// beams.
Model portal(int n, int cases, PortalLoads loads) {
    Model model;
    Material steel;
    steel.id = MaterialId{1};
    steel.name = "S355";
    steel.young_modulus = 2.1e11;
    steel.poisson_ratio = 0.3;
    steel.density = 7850.0;
    (void)model.add_material(steel);
    Section section;
    section.id = SectionId{1};
    section.name = "R";
    section.shape = shape::Rectangular{0.3, 0.5};
    (void)model.add_section(section);
    // Numbers the nodes from 1, left to right and then floor by floor. With n = 2, column 1 on
    // floor 2 is 2 · 3 + 1 + 1 = 8.
    auto node_id = [n](int column, int floor) {
        return NodeId{static_cast<std::uint64_t>(floor * (n + 1) + column + 1)};
    };
    for (int floor = 0; floor <= n; ++floor)
        for (int column = 0; column <= n; ++column) {
            Node node;
            node.id = node_id(column, floor);
            node.x = 6.0 * column;
            node.y = 3.0 * floor;
            (void)model.add_node(node);
        }
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    for (int column = 0; column <= n; ++column) model.set_support(node_id(column, 0), fixed);
    // Asks the model for the next id just before each add, and returns it so that the caller can
    // keep the beams' ids.
    auto add_member = [&](NodeId a, NodeId b) {
        Member m;
        m.id = model.next_member_id();
        m.start_node = a;
        m.end_node = b;
        m.material_id = MaterialId{1};
        m.section_id = SectionId{1};
        (void)model.add_member(m);
        return m.id;
    };
    std::vector<MemberId> beams;
    for (int floor = 1; floor <= n; ++floor) {
        for (int column = 0; column <= n; ++column)
            add_member(node_id(column, floor - 1), node_id(column, floor));
        for (int column = 0; column < n; ++column)
            beams.push_back(add_member(node_id(column, floor), node_id(column + 1, floor)));
    }
    // Counts from 1 because c is both the id and the load's factor: case 3 puts −30000 on each
    // beam.
    for (int c = 1; c <= cases; ++c) {
        LoadCase lc;
        lc.id = LoadCaseId{static_cast<std::uint64_t>(c)};
        lc.name = "LC";
        lc.sway_imperfection = loads.sway;
        (void)model.add_load_case(lc);
        for (MemberId beam : beams) {
            MemberLoad load;
            load.id = model.next_member_load_id();
            load.load_case_id = lc.id;
            load.member_id = beam;
            load.coordinate_system = LoadCoordinateSystem::Global;
            load.kind = member_load::Uniform{0.0, -10000.0 * c};
            (void)model.add_member_load(load);
        }
        // Without horizontal loads the condition fails at once. Floor 0 is left out, as its nodes
        // are fixed.
        for (int floor = 1; loads.horizontal && floor <= n; ++floor) {
            NodalLoad load;
            load.id = model.next_nodal_load_id();
            load.load_case_id = lc.id;
            load.node_id = node_id(0, floor);
            load.fx = 5000.0;
            (void)model.add_nodal_load(load);
        }
    }
    return model;
}

}  // namespace qv::testing
