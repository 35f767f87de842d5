/*
 * Builds small structural models and solves them, so that view tests can start from real analysis
 * results. Each add helper fills one record and hands it to the model; a refused record fails the
 * test through EXPECT_TRUE but lets it run on. Members made here refer to material 1 and section
 * 1, so a model with members needs add_steel as well. two_support_beam chains the helpers into a
 * beam whose reactions are easy to work out by hand, and solve turns a finished model into
 * results.
 */
#pragma once
// Small solved models for the result view tests.

#include "analysis/run.hpp"
#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::results_fixtures {

inline void add_steel(Model& model) {
    Material steel;
    steel.id = MaterialId{1};
    steel.name = "S";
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

inline void add_node(Model& model, std::uint64_t id, double x, double y,
                     std::optional<std::string> label = std::nullopt) {
    Node n;
    n.id = NodeId{id};
    n.x = x;
    n.y = y;
    n.label = std::move(label);
    EXPECT_TRUE(model.add_node(n));
}

inline void add_member(Model& model, std::uint64_t id, std::uint64_t a, std::uint64_t b,
                       MemberType type = MemberType::Frame2d,
                       std::optional<std::string> label = std::nullopt) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{a};
    m.end_node = NodeId{b};
    // These fixed ids match the ones add_steel registers, so all members made here share one
    // material and one section.
    m.material_id = MaterialId{1};
    m.section_id = SectionId{1};
    m.member_type = type;
    m.label = std::move(label);
    EXPECT_TRUE(model.add_member(m));
}

inline void add_case(Model& model, std::uint64_t id, std::string name, bool active = true) {
    LoadCase lc;
    lc.id = LoadCaseId{id};
    lc.name = std::move(name);
    lc.active = active;
    EXPECT_TRUE(model.add_load_case(lc));
}

inline void add_nodal_load(Model& model, std::uint64_t load_case, std::uint64_t node, double fx, double fy,
                           double mz = 0.0) {
    NodalLoad l;
    // The model hands out the id, so callers can add several loads without numbering them.
    l.id = model.next_nodal_load_id();
    l.load_case_id = LoadCaseId{load_case};
    l.node_id = NodeId{node};
    l.fx = fx;
    l.fy = fy;
    l.mz = mz;
    EXPECT_TRUE(model.add_nodal_load(l));
}

inline void add_uniform(Model& model, std::uint64_t load_case, std::uint64_t member, double qy) {
    MemberLoad l;
    l.id = model.next_member_load_id();
    l.load_case_id = LoadCaseId{load_case};
    l.member_id = MemberId{member};
    l.coordinate_system = LoadCoordinateSystem::Global;
    // In global axes a negative qy acts downwards, like the negative fy in two_support_beam.
    l.kind = member_load::Uniform{0.0, qy};
    EXPECT_TRUE(model.add_member_load(l));
}

inline void add_combination(Model& model, std::uint64_t id, std::string name,
                            std::vector<CombinationFactor> factors) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = std::move(name);
    c.factors = std::move(factors);
    EXPECT_TRUE(model.add_load_combination(c));
}

// A simply supported beam 0 → 4 m on nodes 1 (pin at the origin, label "A") and 3 (roller at
// (4, 0)), node 2 at mid-span; load case 1 "G" carries 20 kN down at mid-span, so each support
// takes Ry = 10 kN and ΣMz about the origin is 40 kN·m.
inline Model two_support_beam() {
    Model model;
    add_steel(model);
    add_node(model, 1, 0.0, 0.0, "A");
    add_node(model, 2, 2.0, 0.0);
    add_node(model, 3, 4.0, 0.0);
    // Two members rather than one put a node at mid-span for the load; the moment there is 10 kN ×
    // 2 m = 20 kN·m.
    add_member(model, 1, 1, 2);
    add_member(model, 2, 2, 3);
    Support pin;
    pin.ux = pin.uy = true;
    model.set_support(NodeId{1}, pin);
    // Only uy is held here. The pin alone stops sliding along x, which keeps the beam statically
    // determinate.
    Support roller;
    roller.uy = true;
    model.set_support(NodeId{3}, roller);
    add_case(model, 1, "G");
    add_nodal_load(model, 1, 2, 0.0, -20000.0);
    return model;
}

// Every active load case and every combination of the model, solved.
inline analysis::AnalysisResults solve(const Model& model) {
    std::vector<LoadCaseId> cases;
    for (const auto& [id, lc] : model.load_cases())
        if (lc.active) cases.push_back(id);
    std::vector<LoadCombinationId> combinations;
    for (const auto& [id, c] : model.load_combinations()) combinations.push_back(id);
    auto run = analysis::run(model, cases, combinations);
    // The conditional keeps error() from being called on a run that succeeded.
    EXPECT_TRUE(run.has_value()) << (run ? std::string() : run.error().display());
    // A failed run yields empty results, so a caller that then looks up a case finds no entry.
    return run ? *run : analysis::AnalysisResults{};
}

}  // namespace qv::results_fixtures
