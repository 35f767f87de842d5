#pragma once
// The result layers of a drawing: reference magnitudes, the largest displacement, the deformed
// shape and the support reactions. Layers read a result and never scale by the references: they
// only decide when a value counts as zero (|v| ≤ 1e-9 × reference).

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "report/svg/page.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {
class Model;
}

namespace qv::svg {

struct ReferenceMagnitudes {
    double force = 0.0;   // N
    double moment = 0.0;  // N·m
};

using MemberDeflections = std::map<MemberId, analysis::MemberDeflection>;

ReferenceMagnitudes reference_magnitudes(const analysis::CaseResults& result);

struct Bounds {
    Vec2 min;
    Vec2 max;
};
// The box of all member start and end points with finite coordinates; none when there is none.
std::optional<Bounds> member_end_bounds(const MemberDeflections& deflections);

// The largest global displacement magnitude over 25 stations per member, at least `start`.
double largest_displacement(const MemberDeflections& deflections, double start);

// 0.08 × extent / largest displacement rounded down to 1, 2 or 5 × 10^k; none when that is not
// positive and finite (no displacement).
std::optional<double> automatic_deformation_scale(double extent, double largest);
// The factor as the note "Deformation ×{}" writes it.
std::string deformation_scale_text(double scale);

// One dashed polyline of 25 stations per member, displacements magnified by `scale`.
void deformed_group(SvgWriter& writer, std::string_view group_id, const MemberDeflections& deflections,
                    const PageTransform& transform, const DrawingPalette& palette, double scale);

// Arrows for the reaction forces and arcs for the reaction moments, with magnitude labels.
void reactions_group(SvgWriter& writer, const analysis::CaseResults& result, const Model& model,
                     const PageTransform& transform, const DisplayUnits& units, const DrawingPalette& palette,
                     const ReferenceMagnitudes& references);

}  // namespace qv::svg
