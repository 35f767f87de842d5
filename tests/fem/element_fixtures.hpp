/*
 * Builds ready-made frame and truss elements for tests from two node ids and their coordinates,
 * without a model. Length and direction cosines are derived from the points, and the dof lists
 * determine which dofs a DofMap later numbers.
 */
#pragma once
// Small element lists for engine tests, built directly from coordinates.

#include <array>
#include <cmath>
#include <cstdint>

#include "fem/elements/element_data.hpp"

namespace qv::testing {

struct Point {
    double x = 0.0, y = 0.0;
};

// The dofs run Ux, Uy, Rz at a and then at b, the same order as the rows of the element matrices.
inline ElementData frame_element(std::uint64_t member, std::uint64_t a, Point pa, std::uint64_t b, Point pb,
                                 double ea = 1.0, double ei = 1.0, EndReleases releases = {}) {
    const double dx = pb.x - pa.x, dy = pb.y - pa.y;
    const double l = std::hypot(dx, dy);
    FrameElement e;
    e.length = l;
    // The direction points from a to b, so swapping the ends flips both signs. The points must
    // differ, since a zero length leaves no direction.
    e.cos = dx / l;
    e.sin = dy / l;
    e.ea = ea;
    e.ei = ei;
    e.releases = releases;
    const NodeId na{a}, nb{b};
    return ElementData::Frame{{DofRef{na, Dof::Ux}, DofRef{na, Dof::Uy}, DofRef{na, Dof::Rz},
                               DofRef{nb, Dof::Ux}, DofRef{nb, Dof::Uy}, DofRef{nb, Dof::Rz}},
                              MemberId{member},
                              e};
}

// No Rz is listed, so a node met by trusses alone has no rotation to number.
inline ElementData truss_element(std::uint64_t member, std::uint64_t a, Point pa, std::uint64_t b, Point pb,
                                 double ea = 1.0) {
    const double dx = pb.x - pa.x, dy = pb.y - pa.y;
    const double l = std::hypot(dx, dy);
    const NodeId na{a}, nb{b};
    return ElementData::Truss{
        {DofRef{na, Dof::Ux}, DofRef{na, Dof::Uy}, DofRef{nb, Dof::Ux}, DofRef{nb, Dof::Uy}},
        MemberId{member},
        TrussElement{.length = l, .cos = dx / l, .sin = dy / l, .ea = ea, .axial_force = 0.0}};
}

// Releases from six flags: axial, shear and moment at the start, then at the end.
inline EndReleases releases(std::array<bool, 6> f) {
    EndReleases r;
    r.start = {f[0], f[1], f[2]};
    r.end = {f[3], f[4], f[5]};
    return r;
}

// Axial and shear releases keep their defaults.
inline EndReleases moment_releases(bool start, bool end) {
    EndReleases r;
    r.start.moment = start;
    r.end.moment = end;
    return r;
}

}  // namespace qv::testing
