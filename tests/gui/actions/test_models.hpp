/*
 * Builds and edits small models for tests. A test starts from the cantilever and then adds nodes
 * or combinations, or switches load cases on and off, through the helpers, which work on the model
 * in place.
 */
#pragma once
// Small models of the document-action tests.

#include "core/model/model.hpp"

#include <gtest/gtest.h>

namespace qv::gui::testing {

// A 3 m steel cantilever (nodes 1 and 2, member 1, fixed at node 1) with load case 1 carrying
// `fy` at its tip; more load cases with `cases`.
inline Model cantilever(double fy = -1000.0, int cases = 1, double fx = 0.0) {
    // The checks here are EXPECT, since gtest's ASSERT returns without a value and so needs a void
    // function; the helpers below are void and use ASSERT.
    Model model;
    Material steel = Material::structural_steel(MaterialId{1});
    EXPECT_TRUE(model.add_material(steel));
    Section section;
    section.id = SectionId{1};
    section.name = "R";
    section.shape = shape::Rectangular{0.1, 0.2};
    EXPECT_TRUE(model.add_section(section));
    Node a;
    a.id = NodeId{1};
    Node b;
    b.id = NodeId{2};
    b.y = 3.0;
    EXPECT_TRUE(model.add_node(a));
    EXPECT_TRUE(model.add_node(b));
    Member m;
    m.id = MemberId{1};
    m.start_node = a.id;
    m.end_node = b.id;
    m.material_id = steel.id;
    m.section_id = section.id;
    EXPECT_TRUE(model.add_member(m));
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(a.id, fixed);
    // The load grows with the case number: with the defaults and two cases, case 1 carries -1000
    // and case 2 carries -2000, so their results can be told apart. Zero cases leave the model
    // without loads.
    for (int c = 1; c <= cases; ++c) {
        LoadCase load_case;
        load_case.id = LoadCaseId{static_cast<std::uint64_t>(c)};
        load_case.name = "LC" + std::to_string(c);
        EXPECT_TRUE(model.add_load_case(load_case));
        NodalLoad load;
        load.id = NodalLoadId{static_cast<std::uint64_t>(c)};
        load.load_case_id = load_case.id;
        load.node_id = b.id;
        load.fx = fx;
        load.fy = fy * c;
        EXPECT_TRUE(model.add_nodal_load(load));
    }
    return model;
}

inline void add_node(Model& model, double x, double y) {
    Node node;
    // Taking the model's next free id lets a test call this repeatedly.
    node.id = model.next_node_id();
    node.x = x;
    node.y = y;
    ASSERT_TRUE(model.add_node(node));
}

inline void add_combination(Model& model, LoadCaseId load_case, double factor) {
    LoadCombination combination;
    combination.id = model.next_load_combination_id();
    combination.name = "C" + std::to_string(combination.id.value);
    combination.factors.push_back({load_case, factor});
    ASSERT_TRUE(model.add_load_combination(combination));
}

inline void set_active(Model& model, LoadCaseId id, bool active) {
    // The id must exist, as the lookup is dereferenced unchecked. The case is edited as a copy and
    // put back through the model.
    LoadCase load_case = **model.load_case_by_id(id);
    load_case.active = active;
    ASSERT_TRUE(model.replace_load_case(load_case));
}

}  // namespace qv::gui::testing
