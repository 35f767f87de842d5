/*
 * Builds two small models for drawing tests: a loaded two-storey, two-bay steel frame and a single
 * heated member. Both go through ModelBuilder, and the loads refer to nodes, members and the load
 * case by the ids given earlier.
 */
#include "tests/support/crowded_labels.hpp"

#include "tests/support/model_builder.hpp"

#include <cstdint>

namespace qv::testing {

Model two_bay_frame() {
    ModelBuilder b;
    Material s355 = steel(1, "S355");
    b.material(s355)
        .section(1, shape::IProfile{0.3, 0.3, 0.011, 0.019, 0.027})
        .section(2, shape::IProfile{0.4, 0.18, 0.0086, 0.0135, 0.021});
    std::uint64_t id = 1;
    for (const double y : {0.0, 3.5, 7.0})
        for (const double x : {0.0, 5.0, 10.0}) b.node(id++, x, y);
    // Nodes are numbered row by row, three to a row, so node m + 3 is directly above node m and
    // these members are the columns.
    for (std::uint64_t m = 1; m <= 6; ++m) b.member(m, m, m + 3);
    const std::uint64_t beams[4][2] = {{4, 5}, {5, 6}, {7, 8}, {8, 9}};
    for (std::uint64_t m = 0; m < 4; ++m)
        b.member(7 + m, beams[m][0], beams[m][1], [](Member& beam) { beam.section_id = SectionId{2}; });
    for (std::uint64_t n = 1; n <= 3; ++n) b.fixed(n);
    b.load_case(1, [](LoadCase& c) { c.name = "Dead + wind"; })
        .nodal_load(1, 1, 4, 10000.0, 0.0)
        .nodal_load(2, 1, 7, 5000.0, 0.0);
    // Two loads per storey in beam order: members 7 and 8 carry 5 kN/m downwards, and the top
    // beams 9 and 10 carry 14.5 kN/m.
    const double q[4] = {-5000.0, -5000.0, -14500.0, -14500.0};
    for (std::uint64_t m = 0; m < 4; ++m)
        b.member_load(1 + m, 1, 7 + m, member_load::Uniform{0.0, q[m]}, LoadCoordinateSystem::Global);
    return b.model;
}

Model member_at_origin() {
    ModelBuilder b;
    // The ends at −2 and 2 put the middle of the member exactly on the origin.
    b.material(steel(1)).section(rectangle(1, 0.1, 0.2)).node(1, -2.0, 0.0).node(2, 2.0, 0.0).member(1, 1, 2);
    b.load_case(1, [](LoadCase& c) {
         c.name = "Heat";
     }).member_load(1, 1, 1, member_load::Thermal{20.0, 0.0});
    return b.model;
}

}  // namespace qv::testing
