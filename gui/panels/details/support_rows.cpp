/*
 * Translates a node's support between the model and the inspector rows, covering restraint
 * presets, the support angle, spring stiffnesses and settlements. One table of flag combinations
 * is read in both directions, to name a preset and to apply one. The spring fields convert through
 * a single factor per axis, which the field format inverts. Callers edit a Support copy and hand
 * it to commit_support, while settlements go separately into a load case through
 * commit_settlement. Both commits turn a neutral value into the absence of an entry.
 */
#include "gui/panels/details/support_rows.hpp"

#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/tools/edit_commands.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::gui::panels::inspector {

namespace {

// One named combination of the three flags. Combinations must stay distinct, because derive_preset
// returns the first row that matches.
struct PresetRow {
    SupportPreset preset;
    const char* message;
    bool ux, uy, rz;
};

constexpr std::array<PresetRow, 5> kPresetRows = {{
    {SupportPreset::Free, "inspector-support-free", false, false, false},
    {SupportPreset::Fixed, "tool-support-fixed", true, true, true},
    {SupportPreset::Pinned, "tool-support-pinned", true, true, false},
    {SupportPreset::RollerX, "tool-support-roller-x", false, true, false},
    {SupportPreset::RollerY, "tool-support-roller-y", true, false, false},
}};

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

SupportPreset derive_preset(const Support& support) {
    // Five of the eight flag combinations have a row. uy alone gives RollerX, while ux and rz
    // without uy match no row and give Custom.
    for (const PresetRow& row : kPresetRows)
        if (support.ux == row.ux && support.uy == row.uy && support.rz == row.rz) return row.preset;
    return SupportPreset::Custom;
}

std::string preset_label(SupportPreset preset) {
    for (const PresetRow& row : kPresetRows)
        if (row.preset == preset) return i18n::tr(row.message);
    // Custom has no row in the table, so its text comes from here.
    return i18n::tr("tool-support-custom");
}

bool pick_preset(Support& support, SupportPreset preset) {
    // Custom names no single set of flags, so there is nothing to copy for it.
    if (preset == SupportPreset::Custom || preset == derive_preset(support)) return false;
    for (const PresetRow& row : kPresetRows) {
        if (row.preset != preset) continue;
        support.ux = row.ux;
        support.uy = row.uy;
        support.rz = row.rz;
        return true;
    }
    return false;
}

std::vector<double> align_candidates(const Model& model, NodeId node) {
    std::vector<double> candidates;
    for (const MemberId member : model.members_at_node(node)) {
        const auto direction = model.member_direction(member);
        if (!direction) continue;
        // atan2 yields −π to π, so a direction of (0, −1) gives −π/2 rather than 3π/2.
        candidates.push_back(std::atan2(direction->y, direction->x));
    }
    return candidates;
}

double next_aligned_angle(const std::vector<double>& candidates, double angle) {
    // With candidates 0 and 1.5708, an angle of 0 gives 1.5708, 1.5708 wraps to 0, and 0.3 matches
    // neither and gives 0.
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (std::abs(candidates[k] - angle) < 1e-4) return candidates[(k + 1) % candidates.size()];
    return candidates.front();
}

bool quick_angle_selected(double angle, int degrees) {
    return std::abs(angle - static_cast<double>(degrees) * kDegree) < 1e-6;
}

std::string quick_angle_label(int degrees) { return fmt::format("{}\u00b0", degrees); }

double clamp_angle(double radians) { return std::clamp(radians, -360.0 * kDegree, 360.0 * kDegree); }

// A stiffness is force per length, so the length factor multiplies and the force factor divides.
// With a force factor of 1000 and a length factor of 1, a stored 5000 is shown as 5. The radian is
// not converted for Rz.
double spring_factor(const DisplayUnits& units, SpringAxis axis) {
    if (axis == SpringAxis::Rz) return 1.0 / DisplayUnit::factor(units.moment);
    return DisplayUnit::factor(units.length) / DisplayUnit::factor(units.force);
}

std::string spring_suffix(const DisplayUnits& units, SpringAxis axis) {
    if (axis == SpringAxis::Rz) return fmt::format(" {}/rad", DisplayUnit::label(units.moment));
    return fmt::format(" {}/{}", DisplayUnit::label(units.force), DisplayUnit::label(units.length));
}

std::string_view spring_name(SpringAxis axis) {
    switch (axis) {
        case SpringAxis::X: return "kx";
        case SpringAxis::Y: return "ky";
        case SpringAxis::Rz: return "krz";
    }
    return "kx";
}

unit_field::FieldFormat spring_field_format(const DisplayUnits& units, SpringAxis axis) {
    unit_field::FieldFormat format;
    // The field's factor runs the other way, from shown to stored, hence the reciprocal: 1000 in
    // the case where spring_factor is 0.001.
    format.factor = 1.0 / spring_factor(units, axis);
    // spring_suffix starts with a space on both of its paths, and the label must not have it.
    format.label = spring_suffix(units, axis).substr(1);
    format.significant = true;
    format.digits = 6;
    format.speed = 10.0;
    const std::string own = unit_field::normalize_unit_label(format.label);
    // The normalized unit is captured by value because the parser outlives this function.
    format.parse = [own](std::string_view typed) -> std::optional<double> {
        const std::string_view text = names::trim(typed);
        const std::size_t split = unit_field::unit_split(text);
        const std::string_view number = text.substr(0, split);
        const std::string_view unit = text.substr(split);
        // A foreign unit is rejected rather than converted; a bare number counts as the field's
        // own unit.
        if (!unit.empty() && unit_field::normalize_unit_label(unit) != own) return std::nullopt;
        const auto value = unit_field::parse_number(names::trim(number));
        if (!value || *value < 0.0) return std::nullopt;
        return value;
    };
    return format;
}

bool spring_enabled(const Support& support, SpringAxis axis) {
    switch (axis) {
        case SpringAxis::X: return !support.ux;
        case SpringAxis::Y: return !support.uy;
        case SpringAxis::Rz: return !support.rz;
    }
    return false;
}

// The reference points into the caller's support, so writing through it edits that copy.
double& spring_value(Support& support, SpringAxis axis) {
    switch (axis) {
        case SpringAxis::X: return support.kx;
        case SpringAxis::Y: return support.ky;
        case SpringAxis::Rz: return support.krz;
    }
    return support.kx;
}

std::size_t commit_support(Model& model, NodeId node, Support copy) {
    // Clearing comes before the is_effective test, so the test judges the same values that are
    // applied.
    if (copy.ux) copy.kx = 0.0;
    if (copy.uy) copy.ky = 0.0;
    if (copy.rz) copy.krz = 0.0;
    const std::optional<Support> next = copy.is_effective() ? std::optional<Support>(copy) : std::nullopt;
    const NodeId nodes[] = {node};
    return tools::apply_support_to_nodes(model, nodes, next);
}

bool shows_settlement(const Model& model, NodeId node, std::optional<LoadCaseId> load_case) {
    // The stored support decides here, not the copy being edited.
    if (!load_case || !model.load_case_by_id(*load_case)) return false;
    const auto support = model.support_at(node);
    return support && (support->ux || support->uy || support->rz);
}

SupportDisplacement settlement_of(const LoadCase& load_case, NodeId node) {
    const auto entry = load_case.support_displacements.find(node);
    // A node without an entry reads as zero settlement, which lets commit_settlement treat a
    // missing entry and three zeros as equal.
    return entry == load_case.support_displacements.end() ? SupportDisplacement{} : entry->second;
}

void commit_settlement(Model& model, LoadCaseId load_case, NodeId node, const SupportDisplacement& values) {
    const auto found = model.load_case_by_id(load_case);
    if (!found) return;
    const SupportDisplacement before = settlement_of(**found, node);
    // The settlement block calls this on each frame it is drawn, so untouched values must end here
    // without an edit.
    if (values.ux == before.ux && values.uy == before.uy && values.rz == before.rz) return;
    LoadCase edited = **found;
    if (values.ux == 0.0 && values.uy == 0.0 && values.rz == 0.0)
        edited.support_displacements.erase(node);
    else
        edited.support_displacements[node] = values;
    (void)model.replace_load_case(std::move(edited));
}

}  // namespace qv::gui::panels::inspector
