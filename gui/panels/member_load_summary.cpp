/*
 * Writes the values of a member load as one translated line. `member_load_summary` tests the
 * variant for one kind after another, formats the numbers of the kind it finds and passes them as
 * named arguments to that kind's message. Small helpers fix the decimals, so positions and value
 * pairs read alike in the different messages.
 */
#include "gui/panels/member_load_summary.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"

#include <cmath>

namespace qv::gui {

namespace panels::load_editor {

namespace {

// Takes metres; three decimals keep a position such as 1.125 m exact.
std::string length_text(const DisplayUnits& units, double m) {
    return units::format_fixed(units.length, 3, m);
}

// Both components carry their own unit symbol, as in "12.00 kN, -5.00 kN".
std::string force_pair(const DisplayUnits& units, double x, double y) {
    return units::format_fixed(units.force, 2, x) + ", " + units::format_fixed(units.force, 2, y);
}

// Temperature differences stay in kelvin and take no display unit, which is why no units are
// passed in.
std::string kelvin(double value) { return viewport::canvas::format_trimmed(value) + " K"; }

}  // namespace

std::string distributed_pair_text(DistributedLoadUnit unit, double x, double y) {
    return units::format_fixed(unit, 2, x) + ", " + units::format_fixed(unit, 2, y);
}

std::string member_load_summary(const MemberLoadKind& kind, const DisplayUnits& units) {
    using namespace member_load;
    // Shared by the three distributed kinds, whose intensities are printed as x and y pairs.
    const DistributedLoadUnit q = units.distributed_load;
    if (const auto* load = std::get_if<Uniform>(&kind))
        return i18n::tr_args("member-load-summary-uniform",
                             {{"q", distributed_pair_text(q, load->qx, load->qy)}});
    if (const auto* load = std::get_if<PartialUniform>(&kind))
        return i18n::tr_args("member-load-summary-partial",
                             {{"from", length_text(units, load->start)},
                              {"to", length_text(units, load->end)},
                              {"q", distributed_pair_text(q, load->qx, load->qy)}});
    // The intensity differs at the two ends, so there are two pairs: `q1` belongs to `from` and
    // `q2` to `to`.
    if (const auto* load = std::get_if<LinearlyVarying>(&kind))
        return i18n::tr_args("member-load-summary-linear",
                             {{"from", length_text(units, load->start)},
                              {"to", length_text(units, load->end)},
                              {"q1", distributed_pair_text(q, load->qx_start, load->qy_start)},
                              {"q2", distributed_pair_text(q, load->qx_end, load->qy_end)}});
    if (const auto* load = std::get_if<ConcentratedForce>(&kind))
        return i18n::tr_args("member-load-summary-force", {{"at", length_text(units, load->position)},
                                                           {"f", force_pair(units, load->fx, load->fy)}});
    if (const auto* load = std::get_if<ConcentratedMoment>(&kind))
        return i18n::tr_args("member-load-summary-moment",
                             {{"at", length_text(units, load->position)},
                              {"m", units::format_fixed(units.moment, 2, load->mz)}});
    // The last kind is taken without a test. `std::get` throws when the variant holds something
    // else, so a new kind needs its own branch above this line.
    const auto& load = std::get<Thermal>(kind);
    return i18n::tr_args("member-load-summary-thermal", {{"uniform", kelvin(load.delta_t_uniform)},
                                                         {"gradient", kelvin(load.delta_t_gradient)}});
}

}  // namespace panels::load_editor

}  // namespace qv::gui
