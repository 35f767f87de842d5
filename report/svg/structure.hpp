#pragma once
// The structure layer of a drawing: members with release markers, supports with springs and
// restraint symbols, node dots and optional labels. Reads the model only.

#include "report/svg/page.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace qv {
class Model;
struct Support;
}  // namespace qv

namespace qv::svg {

// <g id="structure"> with all members, then all supports, then all nodes, each in ascending id.
void structure_group(SvgWriter& writer, const Model& model, const PageTransform& transform,
                     const DrawingPalette& palette, bool labels);

// Five short strokes under the base line L0–L1, slanting down and back in the support's axes
// (`axes` = (sin θ, cos θ)).
void ground_hatch(SvgWriter& writer, Point l0, Point l1, Point axes, const SvgStyle& style);

// The rotational-spring spiral: 1.5 counter-clockwise turns, radius 5 to 12 px.
std::array<Point, 41> spiral_points(Point centre);

// "ux", "uy", "rz" of the restrained components, in that order.
std::vector<std::string_view> restrained_names(const Support& support);

}  // namespace qv::svg
