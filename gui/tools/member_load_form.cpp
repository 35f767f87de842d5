/*
 * Describes a member load as a list of form rows, so that a form can be drawn without knowing the
 * load kinds. Each row carries its type, its labels and pointers straight into the load, and an
 * edit through a row changes the load itself. The rows therefore stay valid only while that load
 * exists and keeps its kind. The label suffixes, the grid ids and the temperature format complete
 * what such a form needs.
 */
#include "gui/tools/member_load_form.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/tools/widget_keys.hpp"

#include <type_traits>

namespace qv::gui::load_forms {
namespace {

using Type = FormRow::Type;

// Keeps the address of `value`, so the caller must pass a field that outlives the row.
FormRow scalar(Type type, std::string label, double& value) {
    FormRow row;
    row.type = type;
    row.label = std::move(label);
    row.value = &value;
    return row;
}

// A vector of letter `letter` ("q" or "F"); `qualifier` follows the labels after a blank.
FormRow vector(Type type, unsigned index, std::string_view letter, const ComponentSuffixes& suffixes,
               std::string_view qualifier, double& x, double& y) {
    // The blank belongs to the tail, so labels without a qualifier do not end in one. Letter "q",
    // suffix "X" and qualifier "at start" give "qX at start" and the magnitude label "q at start";
    // without a qualifier they are "qX" and "q".
    const std::string tail = qualifier.empty() ? std::string() : " " + std::string(qualifier);
    FormRow row;
    row.type = type;
    // 0 marks the only vector of a load; a linearly varying load uses 1 for its start and 2 for
    // its end to tell them apart.
    row.vector_index = index;
    row.components = {std::string(letter) + suffixes.x + tail, std::string(letter) + suffixes.y + tail};
    row.magnitude_label = std::string(letter) + tail;
    row.x = &x;
    row.y = &y;
    return row;
}

}  // namespace

// Lower case stands for the member's local axes, upper case for both global and projected axes,
// which therefore share their labels.
ComponentSuffixes suffixes_for(LoadCoordinateSystem axes) {
    if (axes == LoadCoordinateSystem::Local) return {"x", "y"};
    return {"X", "Y"};
}

// Both overloads use the same prefix; the form key or the load's id tells the grids of different
// forms apart.
std::string member_load_grid_id(std::string_view form_key) {
    return widget_keys::derived("member_load_fields", form_key);
}

std::string member_load_grid_id(MemberLoadId load) {
    return widget_keys::derived("member_load_fields", load.value);
}

// The load is taken by non-const reference because the rows point into its present alternative.
// Assigning another kind, as change_member_load_kind() does, leaves those pointers dangling, so
// the rows have to be built again afterwards.
std::vector<FormRow> member_load_rows(MemberLoadKind& kind, const ComponentSuffixes& suffixes) {
    std::vector<FormRow> rows;
    std::visit(
        [&](auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, member_load::Uniform>) {
                rows.push_back(vector(Type::DistributedVector, 0, "q", suffixes, {}, k.qx, k.qy));
            } else if constexpr (std::is_same_v<K, member_load::PartialUniform>) {
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-start"), k.start));
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-end"), k.end));
                rows.push_back(vector(Type::DistributedVector, 0, "q", suffixes, {}, k.qx, k.qy));
            } else if constexpr (std::is_same_v<K, member_load::LinearlyVarying>) {
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-start"), k.start));
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-end"), k.end));
                rows.push_back(vector(Type::DistributedVector, 1, "q", suffixes,
                                      i18n::tr("member-load-at-start"), k.qx_start, k.qy_start));
                rows.push_back(vector(Type::DistributedVector, 2, "q", suffixes,
                                      i18n::tr("member-load-at-end"), k.qx_end, k.qy_end));
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedForce>) {
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-position"), k.position));
                rows.push_back(vector(Type::ForceVector, 0, "F", suffixes, {}, k.fx, k.fy));
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedMoment>) {
                rows.push_back(scalar(Type::Length, i18n::tr("member-load-position"), k.position));
                // The label is fixed: a moment in the plane has the same name under local and
                // global axes.
                rows.push_back(scalar(Type::Moment, "Mz", k.mz));
            } else if constexpr (std::is_same_v<K, member_load::Thermal>) {
                // This last branch tests its type as well, so an alternative without a branch of
                // its own would give an empty form.
                rows.push_back(scalar(Type::Temperature, i18n::tr("member-load-delta-t"), k.delta_t_uniform));
                rows.push_back(
                    scalar(Type::Temperature, i18n::tr("member-load-delta-t-gradient"), k.delta_t_gradient));
            }
        },
        kind);
    return rows;
}

unit_field::FieldFormat temperature_format() {
    unit_field::FieldFormat format;
    // The value is a temperature difference, for which kelvin and degrees Celsius have the same
    // number, so no offset is needed.
    format.factor = 1.0;
    format.label = "K";
    format.digits = 3;
    format.speed = 0.5;
    format.parse = [](std::string_view text) -> std::optional<double> {
        // Strips blanks and tabs by narrowing the view; no text is copied, and the result is valid
        // only as long as the input.
        auto trim = [](std::string_view t) {
            while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
            while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
            return t;
        };
        text = trim(text);
        // The first trim lets the test see a "K" that has blanks after it, the second removes the
        // gap before it: "12 K " becomes "12 K", then "12". Only a capital K is taken off, and a
        // number without a unit passes unchanged.
        if (text.ends_with('K')) text = trim(text.substr(0, text.size() - 1));
        return unit_field::parse_number(text);
    };
    return format;
}

}  // namespace qv::gui::load_forms
