/*
 * Builds nodes, members, loads and other model objects from plain numbers, so that a test states
 * only the fields it cares about. The builders return values and put nothing into a model; a test
 * hands them to the model's add functions and wraps the call in check, which fails the test if the
 * model refuses. Ids that refer to other objects are not looked up here, so a test can also build
 * broken references on purpose.
 */
#pragma once
// Small models and helpers for the side-panel tests.

#include "core/model/model.hpp"
#include "gui/i18n/i18n.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv::gui::test {

// Restores English on the test thread whatever a test switched to.
class PanelTest : public ::testing::Test {
protected:
    // Tests compare literal English texts. A fixture that overrides SetUp has to call this one, or
    // that guarantee is lost.
    void SetUp() override { i18n::set_language(i18n::Language::En); }
    void TearDown() override { i18n::set_language(i18n::Language::En); }
};

inline Node node(std::uint64_t id, double x, double y, std::optional<std::string> label = std::nullopt) {
    Node n;
    n.id = NodeId{id};
    n.x = x;
    n.y = y;
    n.label = std::move(label);
    return n;
}

// Material and section default to id 1, so a model that needs them resolved must hold objects with
// that id.
inline Member member(std::uint64_t id, std::uint64_t start, std::uint64_t end, std::uint64_t material = 1,
                     std::uint64_t section = 1) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{start};
    m.end_node = NodeId{end};
    m.material_id = MaterialId{material};
    m.section_id = SectionId{section};
    return m;
}

inline Material material(std::uint64_t id, std::string name) {
    Material m = Material::structural_steel(MaterialId{id});
    m.name = std::move(name);
    return m;
}

inline Section section(std::uint64_t id, std::string name) {
    Section s;
    s.id = SectionId{id};
    s.name = std::move(name);
    s.shape = shape::Rectangular{0.2, 0.3};
    return s;
}

inline LoadCase load_case(std::uint64_t id, std::string name = "Case") {
    LoadCase c;
    c.id = LoadCaseId{id};
    c.name = std::move(name);
    return c;
}

// Components left out are zero: nodal_load(2, 1, 3, 5000) is load 2 of case 1 on node 3 with fx
// alone.
inline NodalLoad nodal_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t node, double fx = 0.0,
                            double fy = 0.0, double mz = 0.0) {
    NodalLoad l;
    l.id = NodalLoadId{id};
    l.load_case_id = LoadCaseId{load_case};
    l.node_id = NodeId{node};
    l.fx = fx;
    l.fy = fy;
    l.mz = mz;
    return l;
}

inline MemberLoad member_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t member,
                              MemberLoadKind kind = member_load::Uniform{0.0, -1000.0},
                              LoadCoordinateSystem system = LoadCoordinateSystem::Global) {
    MemberLoad l;
    l.id = MemberLoadId{id};
    l.load_case_id = LoadCaseId{load_case};
    l.member_id = MemberId{member};
    l.kind = kind;
    l.coordinate_system = system;
    return l;
}

inline LoadCombination combination(std::uint64_t id, std::string name,
                                   std::vector<CombinationFactor> terms = {}) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = std::move(name);
    c.factors = std::move(terms);
    return c;
}

// Adds or fails the test.
template <class T>
void check(const std::expected<T, ModelError>& result) {
    // ASSERT_TRUE returns from check only. The failure is recorded, but the calling test or SetUp
    // runs on.
    ASSERT_TRUE(result.has_value()) << to_string(result.error());
}

}  // namespace qv::gui::test
