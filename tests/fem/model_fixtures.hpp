/*
 * Builds a small structural model through chained calls, so that a test can state its whole
 * geometry and loading in a few lines. The constructor lays down material 1 and section 1; each
 * later call fills one plain object, hands it to the public model and returns the builder itself.
 * Adds are checked with EXPECT_TRUE, so a refused object fails the running test but does not stop
 * the chain. Tests then read or copy the model, which the builder holds by value.
 */
#pragma once
// A small model builder for engine tests: one material, generic or rectangular sections.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/model.hpp"

namespace qv::testing {

class ModelBuilder {
public:
    // Material 1 with E (Pa), density (kg/m³) and α (1/K); section 1 generic with A and I.
    explicit ModelBuilder(double e = 1.0, double area = 1.0, double inertia = 1.0, double density = 0.0,
                          double alpha = 0.0) {
        Material m;
        // The id must stay 1, because member() gives this material and section 1 to each member it
        // makes.
        m.id = MaterialId{1};
        m.name = "test";
        m.young_modulus = e;
        m.poisson_ratio = 0.25;
        m.density = density;
        m.thermal_expansion = alpha;
        EXPECT_TRUE(model.add_material(m).has_value());
        // Going through section() gives the default the same check and the name "S1"; further
        // sections need other ids and a configure step to be used.
        section(1, shape::Generic{area, inertia});
    }

    ModelBuilder& section(std::uint64_t id, SectionShape shape) {
        Section s;
        s.id = SectionId{id};
        s.name = "S" + std::to_string(id);
        s.shape = std::move(shape);
        EXPECT_TRUE(model.add_section(s).has_value());
        return *this;
    }

    ModelBuilder& node(std::uint64_t id, double x, double y) {
        Node n;
        n.id = NodeId{id};
        n.x = x;
        n.y = y;
        EXPECT_TRUE(model.add_node(n).has_value());
        return *this;
    }

    template <class Configure = void (*)(Member&)>
    ModelBuilder& member(
        std::uint64_t id, std::uint64_t start, std::uint64_t end, Configure configure = [](Member&) {}) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{start};
        m.end_node = NodeId{end};
        m.material_id = MaterialId{1};
        m.section_id = SectionId{1};
        // Runs after the defaults are set and before the add, so a test can replace any of them,
        // such as the section, the type or an end release.
        configure(m);
        EXPECT_TRUE(model.add_member(m).has_value());
        return *this;
    }

    ModelBuilder& truss(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
        // Reuses member() and changes just the type, so a truss has the same material and section
        // defaults as a frame member.
        return member(id, start, end, [](Member& m) { m.member_type = MemberType::Truss2d; });
    }

    ModelBuilder& support(std::uint64_t node, bool ux, bool uy, bool rz, double kx = 0, double ky = 0,
                          double krz = 0, double angle = 0) {
        Support s;
        s.ux = ux;
        s.uy = uy;
        s.rz = rz;
        s.kx = kx;
        s.ky = ky;
        s.krz = krz;
        s.angle = angle;
        // A support carries no id of its own; it is filed under its node.
        model.set_support(NodeId{node}, s);
        return *this;
    }

    template <class Configure = void (*)(LoadCase&)>
    ModelBuilder& load_case(
        std::uint64_t id, Configure configure = [](LoadCase&) {}) {
        LoadCase c;
        c.id = LoadCaseId{id};
        c.name = "LC" + std::to_string(id);
        // Called last before the add, so it can switch on self-weight or override the generated
        // name.
        configure(c);
        EXPECT_TRUE(model.add_load_case(c).has_value());
        return *this;
    }

    ModelBuilder& nodal_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t node, double fx,
                             double fy, double mz = 0.0) {
        NodalLoad l;
        l.id = NodalLoadId{id};
        l.load_case_id = LoadCaseId{load_case};
        l.node_id = NodeId{node};
        l.fx = fx;
        l.fy = fy;
        l.mz = mz;
        EXPECT_TRUE(model.add_nodal_load(l).has_value());
        return *this;
    }

    ModelBuilder& member_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t member,
                              MemberLoadKind kind,
                              LoadCoordinateSystem system = LoadCoordinateSystem::Local) {
        MemberLoad l;
        l.id = MemberLoadId{id};
        l.load_case_id = LoadCaseId{load_case};
        l.member_id = MemberId{member};
        l.coordinate_system = system;
        l.kind = std::move(kind);
        EXPECT_TRUE(model.add_member_load(l).has_value());
        return *this;
    }

    Model model;
};

}  // namespace qv::testing
