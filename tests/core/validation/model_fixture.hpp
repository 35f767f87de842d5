/*
 * Supplies ready-made materials and sections, a chainable builder that puts them into a model
 * together with nodes, members and loads, and filters for the resulting diagnostics. A test fills
 * the builder, hands its public model to a check and compares what comes back. Ids are plain
 * integers wrapped into typed ids inside the builder, so the compiler cannot catch two swapped
 * arguments. node() is defined in model_fixture.cpp, which has to be linked into a test that uses
 * it.
 */
#pragma once
// Small models for the validation tests: a builder whose adds must succeed, and helpers that
// pick findings out of a list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/model.hpp"
#include "core/validation/diagnostics.hpp"

namespace qv::testing {

inline Material steel(std::uint64_t id) {
    Material m;
    m.id = MaterialId{id};
    m.name = "Steel";
    m.young_modulus = 210e9;
    m.poisson_ratio = 0.3;
    m.density = 7850.0;
    m.thermal_expansion = 1.2e-5;
    return m;
}

inline Section rectangle(std::uint64_t id, double width, double height) {
    return Section{shape::Rectangular{width, height}, "R", SectionId{id}, false};
}

inline Section generic(std::uint64_t id, double area, double inertia) {
    return Section{shape::Generic{area, inertia}, "G", SectionId{id}, false};
}

// The adds return the builder itself, so calls can be chained. A refused add is recorded as a test
// failure through EXPECT_TRUE but does not stop the chain, so later findings may stem from the
// element that was not added.
struct ModelBuilder {
    Model model;

    ModelBuilder& node(std::uint64_t id, double x, double y);
    // A frame member with material 1 and section 1 (which need not exist), adjusted by `edit`.
    ModelBuilder& member(std::uint64_t id, std::uint64_t start, std::uint64_t end,
                         std::function<void(Member&)> edit = {}) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{start};
        m.end_node = NodeId{end};
        m.material_id = MaterialId{1};
        m.section_id = SectionId{1};
        // An empty std::function throws when called, so the default argument has to be tested
        // first. The edit runs before the add, while m is still a local value.
        if (edit) edit(m);
        EXPECT_TRUE(model.add_member(m));
        return *this;
    }
    ModelBuilder& truss(std::uint64_t id, std::uint64_t start, std::uint64_t end,
                        std::function<void(Member&)> edit = {}) {
        // The type is set before the caller's edit runs, so an edit can still override it.
        // Capturing edit by reference is sound because member() calls the lambda before it
        // returns.
        return member(id, start, end, [&](Member& m) {
            m.member_type = MemberType::Truss2d;
            if (edit) edit(m);
        });
    }
    ModelBuilder& material(const Material& m) {
        EXPECT_TRUE(model.add_material(m));
        return *this;
    }
    ModelBuilder& section(const Section& s) {
        EXPECT_TRUE(model.add_section(s));
        return *this;
    }
    ModelBuilder& support(std::uint64_t node, const Support& s) {
        // Unlike the adds, this call is not wrapped in an expectation.
        model.set_support(NodeId{node}, s);
        return *this;
    }
    ModelBuilder& fixed(std::uint64_t node) { return support(node, Support{true, true, true}); }
    ModelBuilder& load_case(std::uint64_t id, std::function<void(LoadCase&)> edit = {}) {
        LoadCase c;
        c.id = LoadCaseId{id};
        c.name = "Dead";
        if (edit) edit(c);
        EXPECT_TRUE(model.add_load_case(c));
        return *this;
    }
    ModelBuilder& nodal_load(std::uint64_t id, std::uint64_t node, std::uint64_t load_case, double fx = 0.0,
                             double fy = -1000.0, double mz = 0.0) {
        // The parameters run id, node, load case, while NodalLoad takes the load case before the
        // node, so the two swap places here. The default force is 1000 in the negative y
        // direction.
        EXPECT_TRUE(model.add_nodal_load(
            NodalLoad{NodalLoadId{id}, LoadCaseId{load_case}, NodeId{node}, fx, fy, mz}));
        return *this;
    }
    ModelBuilder& member_load(std::uint64_t id, std::uint64_t member, std::uint64_t load_case,
                              MemberLoadKind kind) {
        MemberLoad l;
        l.id = MemberLoadId{id};
        l.load_case_id = LoadCaseId{load_case};
        l.member_id = MemberId{member};
        l.kind = kind;
        EXPECT_TRUE(model.add_member_load(l));
        return *this;
    }
    ModelBuilder& combination(std::uint64_t id, std::string name, std::vector<CombinationFactor> factors,
                              double sway = 0.0) {
        LoadCombination c;
        c.id = LoadCombinationId{id};
        c.name = std::move(name);
        c.factors = std::move(factors);
        c.sway_imperfection = sway;
        EXPECT_TRUE(model.add_load_combination(c));
        return *this;
    }
};

// A cantilever: node 1 fixed at (0, 0), node 2 at (4, 0), frame member 1 with steel 1 and a
// 0.2 × 0.3 rectangle 1, load case 1 with a nodal load at node 2. Validates without findings.
inline ModelBuilder cantilever() {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    // nodal_load(1, 2, 1) is load 1 on node 2 in load case 1; without it the case would be empty.
    b.member(1, 1, 2).load_case(1).nodal_load(1, 2, 1);
    return b;
}

inline std::vector<std::string> messages(const std::vector<Diagnostic>& list) {
    std::vector<std::string> out;
    for (const Diagnostic& d : list) out.push_back(d.message);
    return out;
}

inline std::vector<std::string> displays(const std::vector<Diagnostic>& list) {
    std::vector<std::string> out;
    for (const Diagnostic& d : list) out.push_back(display(d));
    return out;
}

inline std::vector<Diagnostic> with_code(const std::vector<Diagnostic>& list, DiagnosticCode code) {
    std::vector<Diagnostic> out;
    for (const Diagnostic& d : list) {
        if (d.code == code) out.push_back(d);
    }
    return out;
}

}  // namespace qv::testing
