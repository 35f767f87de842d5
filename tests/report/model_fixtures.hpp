#pragma once
// Small model builders shared by the report tests: steel material 1, rectangular section 1,
// nodes and members by id.

#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace qv::test {

// Material 1 (E = 210 GPa, steel density) and section 1 (100 × 200 mm rectangle).
inline void add_steel_and_section(Model& model) {
    Material steel;
    steel.id = MaterialId{1};
    steel.name = "S235";
    steel.young_modulus = 2.1e11;
    steel.poisson_ratio = 0.3;
    steel.density = 7850.0;
    EXPECT_TRUE(model.add_material(steel));
    Section section;
    section.id = SectionId{1};
    section.name = "R";
    section.shape = shape::Rectangular{0.1, 0.2};
    EXPECT_TRUE(model.add_section(section));
}

inline void add_node(Model& model, std::uint64_t id, double x, double y) {
    Node n;
    n.id = NodeId{id};
    n.x = x;
    n.y = y;
    EXPECT_TRUE(model.add_node(n));
}

// A frame member of material 1 and section 1.
inline Member frame_member(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{start};
    m.end_node = NodeId{end};
    m.material_id = MaterialId{1};
    m.section_id = SectionId{1};
    return m;
}

// Nodes 1 at (0, 0) and 2 at (length, 0), member 1 between them.
inline Model horizontal_beam(double length) {
    Model model;
    add_steel_and_section(model);
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, length, 0.0);
    EXPECT_TRUE(model.add_member(frame_member(1, 1, 2)));
    return model;
}

}  // namespace qv::test
