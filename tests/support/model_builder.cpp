/*
 * Builds small structural models in chained steps. Free functions make single parts with plain
 * integer ids wrapped in the model's id types, and the builder passes parts to the model it holds.
 * An add that the model refuses is recorded as a test failure naming the id, and the chain goes on
 * because the step still returns the builder. Supports are set without such a check. The ready
 * models at the end are written with the same calls.
 */
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::testing {

Material steel(std::uint64_t id, std::string name, double thermal_expansion) {
    Material m;
    m.id = MaterialId{id};
    m.name = std::move(name);
    m.young_modulus = 210e9;
    m.poisson_ratio = 0.3;
    m.density = 7850.0;
    m.thermal_expansion = thermal_expansion;
    return m;
}

Section rectangle(std::uint64_t id, double width, double height, std::string name) {
    // The fields are filled by position, so a change in the order of Section's members must be
    // followed here and in generic().
    return Section{shape::Rectangular{width, height}, std::move(name), SectionId{id}, false};
}

Section generic(std::uint64_t id, double area, double inertia, std::string name) {
    return Section{shape::Generic{area, inertia}, std::move(name), SectionId{id}, false};
}

Node node(std::uint64_t id, double x, double y) {
    Node n;
    n.id = NodeId{id};
    n.x = x;
    n.y = y;
    return n;
}

Member frame_member(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{start};
    m.end_node = NodeId{end};
    m.material_id = MaterialId{1};
    m.section_id = SectionId{1};
    return m;
}

ModelBuilder::ModelBuilder(double e, double area, double inertia, double density, double alpha) {
    Material m;
    m.id = MaterialId{1};
    m.name = "test";
    m.young_modulus = e;
    m.poisson_ratio = 0.25;
    m.density = density;
    m.thermal_expansion = alpha;
    material(m);
    section(1, shape::Generic{area, inertia});
}

ModelBuilder& ModelBuilder::material(const Material& m) {
    // EXPECT_TRUE and not ASSERT_TRUE: the latter returns void on failure, which cannot compile in
    // a function that returns a reference.
    EXPECT_TRUE(model.add_material(m).has_value()) << "material " << m.id.value;
    return *this;
}

ModelBuilder& ModelBuilder::section(const Section& s) {
    EXPECT_TRUE(model.add_section(s).has_value()) << "section " << s.id.value;
    return *this;
}

// Id 3 gives the name "S3"; the overload taking a Section does the checked add.
ModelBuilder& ModelBuilder::section(std::uint64_t id, SectionShape shape) {
    Section s;
    s.id = SectionId{id};
    s.name = "S" + std::to_string(id);
    s.shape = std::move(shape);
    return section(s);
}

ModelBuilder& ModelBuilder::node(std::uint64_t id, double x, double y) {
    // Built in place: moving a local Node makes g++ 12 warn that its empty label may be used
    // uninitialised.
    EXPECT_TRUE(model.add_node(Node{NodeId{id}, x, y, std::nullopt, {}}).has_value()) << "node " << id;
    return *this;
}

ModelBuilder& ModelBuilder::support(std::uint64_t node, const Support& s) {
    model.set_support(NodeId{node}, s);
    return *this;
}

// Packs the values into a Support for the overload above. fixed() comes through here with three
// true flags, leaving the stiffnesses and the angle at zero.
ModelBuilder& ModelBuilder::support(std::uint64_t node, bool ux, bool uy, bool rz, double kx, double ky,
                                    double krz, double angle) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.kx = kx;
    s.ky = ky;
    s.krz = krz;
    s.angle = angle;
    return support(node, s);
}

// The ids come in the order load, load case, node: nodal_load(1, 1, 2) is load 1 of case 1 at node
// 2, with the default −1000 in y.
ModelBuilder& ModelBuilder::nodal_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t node,
                                       double fx, double fy, double mz) {
    EXPECT_TRUE(
        model.add_nodal_load(NodalLoad{NodalLoadId{id}, LoadCaseId{load_case}, NodeId{node}, fx, fy, mz})
            .has_value())
        << "nodal load " << id;
    return *this;
}

ModelBuilder& ModelBuilder::member_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t member,
                                        MemberLoadKind kind, LoadCoordinateSystem system) {
    MemberLoad l;
    l.id = MemberLoadId{id};
    l.load_case_id = LoadCaseId{load_case};
    l.member_id = MemberId{member};
    l.coordinate_system = system;
    l.kind = std::move(kind);
    EXPECT_TRUE(model.add_member_load(l).has_value()) << "member load " << id;
    return *this;
}

ModelBuilder& ModelBuilder::combination(std::uint64_t id, std::string name,
                                        std::vector<CombinationFactor> factors, double sway) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = std::move(name);
    c.factors = std::move(factors);
    c.sway_imperfection = sway;
    EXPECT_TRUE(model.add_load_combination(c).has_value()) << "combination " << id;
    return *this;
}

// The member() and truss() templates end here after `configure` has run, so the model gets the
// adjusted member. Keeping the check in this file spares the header the gtest include.
ModelBuilder& ModelBuilder::add(const Member& m) {
    EXPECT_TRUE(model.add_member(m).has_value()) << "member " << m.id.value;
    return *this;
}

ModelBuilder& ModelBuilder::add(const LoadCase& c) {
    EXPECT_TRUE(model.add_load_case(c).has_value()) << "load case " << c.id.value;
    return *this;
}

// Nodes come before the support, member and load that name them. The load of 1000 N at 4 m gives a
// moment of 4000 N·m at the fixed end. Returning the builder lets a test add more.
ModelBuilder cantilever() {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    b.member(1, 1, 2).load_case(1).nodal_load(1, 1, 2);
    return b;
}

ModelBuilder steel_and_rectangle() {
    ModelBuilder b;
    b.material(steel(1, "S235", 0.0)).section(rectangle(1, 0.1, 0.2));
    return b;
}

Model horizontal_beam(double length) {
    ModelBuilder b = steel_and_rectangle();
    b.node(1, 0.0, 0.0).node(2, length, 0.0).member(1, 1, 2);
    // The move is needed: a member of a local object is not moved implicitly on return, so the
    // model would be copied.
    return std::move(b.model);
}

}  // namespace qv::testing
