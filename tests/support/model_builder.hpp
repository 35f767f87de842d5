#pragma once
// Small models for the tests: a builder whose every add must succeed (a failed one is a test
// failure), the materials and sections they are built from, and a few ready models.

#include "core/model/model.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::testing {

// Steel: E = 210 GPa, ν = 0.3, 7850 kg/m³, α = 1.2e-5 1/K unless given.
Material steel(std::uint64_t id, std::string name = "Steel", double thermal_expansion = 1.2e-5);
Section rectangle(std::uint64_t id, double width, double height, std::string name = "R");
Section generic(std::uint64_t id, double area, double inertia, std::string name = "G");

// Node `id` at (x, y).
Node node(std::uint64_t id, double x = 0.0, double y = 0.0);
// A frame member of material 1 and section 1.
Member frame_member(std::uint64_t id, std::uint64_t start, std::uint64_t end);

class ModelBuilder {
public:
    // An empty model.
    ModelBuilder() = default;
    // Material 1 "test" (E in Pa, ν = 0.25, density in kg/m³, α in 1/K) and section 1, generic
    // with A and I: the start of the engine tests.
    explicit ModelBuilder(double e, double area = 1.0, double inertia = 1.0, double density = 0.0,
                          double alpha = 0.0);

    ModelBuilder& material(const Material& m);
    ModelBuilder& section(const Section& s);
    // Section `id` named "S{id}".
    ModelBuilder& section(std::uint64_t id, SectionShape shape);
    ModelBuilder& node(std::uint64_t id, double x, double y);

    // A frame member of material 1 and section 1 (which need not exist), adjusted by `configure`.
    template <class Configure = void (*)(Member&)>
    ModelBuilder& member(
        std::uint64_t id, std::uint64_t start, std::uint64_t end, Configure configure = [](Member&) {}) {
        Member m = frame_member(id, start, end);
        configure(m);
        return add(m);
    }
    template <class Configure = void (*)(Member&)>
    ModelBuilder& truss(
        std::uint64_t id, std::uint64_t start, std::uint64_t end, Configure configure = [](Member&) {}) {
        return member(id, start, end, [&](Member& m) {
            m.member_type = MemberType::Truss2d;
            configure(m);
        });
    }

    ModelBuilder& support(std::uint64_t node, const Support& s);
    ModelBuilder& support(std::uint64_t node, bool ux, bool uy, bool rz, double kx = 0, double ky = 0,
                          double krz = 0, double angle = 0);
    ModelBuilder& fixed(std::uint64_t node) { return support(node, true, true, true); }

    // Load case `id` named "Dead", adjusted by `configure`.
    template <class Configure = void (*)(LoadCase&)>
    ModelBuilder& load_case(
        std::uint64_t id, Configure configure = [](LoadCase&) {}) {
        LoadCase c;
        c.id = LoadCaseId{id};
        c.name = "Dead";
        configure(c);
        return add(c);
    }

    ModelBuilder& nodal_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t node, double fx = 0.0,
                             double fy = -1000.0, double mz = 0.0);
    ModelBuilder& member_load(std::uint64_t id, std::uint64_t load_case, std::uint64_t member,
                              MemberLoadKind kind, LoadCoordinateSystem system = LoadCoordinateSystem::Local);
    ModelBuilder& combination(std::uint64_t id, std::string name, std::vector<CombinationFactor> factors,
                              double sway = 0.0);

    Model model;

private:
    ModelBuilder& add(const Member& m);
    ModelBuilder& add(const LoadCase& c);
};

// A cantilever: node 1 fixed at (0, 0), node 2 at (4, 0), frame member 1 with steel 1 and a
// 0.2 × 0.3 rectangle 1, load case 1 with a nodal load of −1000 N in y at node 2. Validates
// without findings.
ModelBuilder cantilever();

// Material 1 "S235" (steel without thermal expansion) and section 1, a 100 × 200 mm rectangle.
ModelBuilder steel_and_rectangle();
// steel_and_rectangle with nodes 1 at (0, 0) and 2 at (length, 0) and member 1 between them.
Model horizontal_beam(double length);

}  // namespace qv::testing
