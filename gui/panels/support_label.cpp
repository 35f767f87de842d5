/*
 * Builds the words for a support from its restraint flags, springs and angle. `support_label`
 * takes a base word, wraps it when there are springs and appends the angle.
 */
#include "gui/panels/support_label.hpp"

#include "core/model/entities.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"

#include <cmath>

namespace qv::gui {

std::string support_restraints_label(const Support& support) {
    std::string text;
    auto add = [&text](bool restrained, const char* name) {
        if (!restrained) return;
        if (!text.empty()) text += ' ';
        text += name;
    };
    add(support.ux, "ux");
    add(support.uy, "uy");
    add(support.rz, "rz");
    return text.empty() ? i18n::tr("canvas-support-free") : text;
}

namespace panels::tree {

namespace {

// Four of the eight flag combinations have a name. With only uy held, x is free to move, hence
// roller-x. The rest, such as ux with rz, are listed by `support_restraints_label`.
std::string rigid_base(const Support& s) {
    if (s.ux && s.uy && s.rz) return i18n::tr("tree-support-fixed");
    if (s.ux && s.uy && !s.rz) return i18n::tr("tree-support-pinned");
    if (!s.ux && s.uy && !s.rz) return i18n::tr("tree-support-roller-x");
    if (s.ux && !s.uy && !s.rz) return i18n::tr("tree-support-roller-y");
    return i18n::tr_args("tree-support-custom", {{"restraints", support_restraints_label(s)}});
}

// " (30°)" for a finite non-zero angle; whole degrees, halves away from zero (a tiny negative
// angle reads 0°, not -0°).
std::string angle_suffix(double angle) {
    if (!std::isfinite(angle) || angle == 0.0) return {};
    // Radians to degrees: 0.5236 gives 30.0002 and prints as 30.
    const double degrees = std::round(angle * 57.29577951308232);
    return " (" + units::strip_negative_zero(text::fixed(degrees, 0)) + "°)";
}

}  // namespace

std::string support_label(const Support& support) {
    const bool springs = support.spring_summary();
    std::string label;
    // Tested first, because `rigid_base` would describe a support held by springs alone as a
    // custom one that is free.
    if (support.restrained_count() == 0 && springs) {
        label = i18n::tr("tree-support-elastic");
    } else {
        label = rigid_base(support);
        if (springs) label = i18n::tr_args("tree-support-with-springs", {{"base", label}});
    }
    return label + angle_suffix(support.angle);
}

}  // namespace panels::tree

}  // namespace qv::gui
