/*
 * Prepares the texts, colours and defaults for the lists of the project tree and carries out their
 * deletions, without drawing anything. The row texts share `id_and_name`, and the four deletions
 * share `removal_line`, which turns the model's result into one message whether the removal worked
 * or not.
 */
#include "gui/panels/tree_lists.hpp"

#include "core/model/names.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"
#include "gui/state/model_error_text.hpp"

#include <cmath>

namespace qv::gui {

namespace panels::tree {

namespace {

std::string id_and_name(std::uint64_t id, const std::string& name) {
    return std::to_string(id) + "  " + name;
}

std::optional<Rgb> color_of(const SectionColors& colors, SectionId id) {
    const auto it = colors.find(id);
    if (it == colors.end()) return std::nullopt;
    return it->second;
}

// The info line of a removal, or the model error.
template <class Removed>
LogLine removal_line(const std::expected<Removed, ModelError>& removed, const char* message_id) {
    // The error has to be handled first, since `removed` holds an object only on success. That
    // object is what the model handed back, so its id and name can still be reported after the
    // removal.
    if (!removed) return messages::model_error_line(removed.error());
    return {Severity::Info, message_id, {{"id", std::to_string(removed->id.value)}, {"name", removed->name}}};
}

}  // namespace

std::string material_row_text(const Material& material) {
    return id_and_name(material.id.value, material.name);
}

std::string section_row_text(const Section& section) { return id_and_name(section.id.value, section.name); }

ProfileRow profile_row(const Model& model, const SectionColors& colors, const MemberProfile& profile) {
    ProfileRow row;
    row.id = profile.id;
    row.text = id_and_name(profile.id.value, profile.name) + " \u2014 " + profile_label(model, profile);
    // A profile can name a section that the model no longer has. The field then stays empty, and
    // the drawing code relies on that because it looks the id up with `at`.
    if (model.section_by_id(profile.section_id)) row.thumbnail = profile.section_id;
    row.color = color_of(colors, profile.section_id);
    return row;
}

std::string combination_terms(const LoadCombination& combination) {
    if (combination.factors.empty()) return i18n::tr("load-combinations-no-terms");
    std::string line;
    bool first = true;
    for (const CombinationFactor& term : combination.factors) {
        // Comparing with `< 0` would miss −0. The first term shows a sign only when negative, with
        // no blank after it; later terms get a sign with blanks around it. Factors −1 and 0.5 thus
        // start with "−" and are joined by " + ".
        const bool negative = std::signbit(term.factor);
        if (first)
            line += negative ? "\u2212" : "";
        else
            line += negative ? " \u2212 " : " + ";
        first = false;
        // The sign is already in the line, so the absolute value is printed; the factor itself
        // would show the minus twice.
        line += i18n::tr_args("load-combinations-term", {{"factor", text::plain(std::fabs(term.factor))},
                                                         {"case", std::to_string(term.load_case_id.value)}});
    }
    return line;
}

std::vector<CombinationRow> combination_rows(const Model& model) {
    std::vector<CombinationRow> rows;
    rows.reserve(model.load_combinations().size());
    for (const auto& [id, combination] : model.load_combinations())
        rows.push_back({id, id_and_name(id.value, combination.name), combination_terms(combination)});
    return rows;
}

bool can_add_combination(const Model& model) { return !model.load_cases().empty(); }

NewProfileDefaults new_profile_defaults(const Model& model, const SectionColors& colors) {
    NewProfileDefaults defaults;
    std::string section_name;
    std::string material_name;
    if (!model.sections().empty()) {
        const Section& section = model.sections().begin()->second;
        defaults.section = section.id;
        defaults.color = color_of(colors, section.id);
        // Trimmed so that a name made only of blanks counts as empty in the choice of the default
        // name below.
        section_name = names::trim(section.name);
    }
    if (!model.materials().empty()) {
        const Material& material = model.materials().begin()->second;
        defaults.material = material.id;
        material_name = names::trim(material.name);
    }
    // The general name is used only when both names are empty; a single one that is present still
    // goes through `join_with_dot`.
    defaults.name = section_name.empty() && material_name.empty()
                        ? i18n::tr("name-profile")
                        : names::join_with_dot(section_name, material_name);
    return defaults;
}

// Only reads the next id and adds nothing to the model. With 4 as the next id, 4 is what goes into
// the translated name.
std::string new_combination_name(const Model& model) {
    return i18n::tr_args("name-combination",
                         {{"id", std::to_string(model.next_load_combination_id().value)}});
}

// Like the three functions below, returns a line for success and failure alike, so the caller can
// log it without checking the outcome.
LogLine delete_material(Model& model, MaterialId id) {
    return removal_line(model.remove_material(id), "tree-material-deleted");
}

LogLine delete_section(Model& model, SectionId id) {
    return removal_line(model.remove_section(id), "tree-section-deleted");
}

LogLine delete_member_profile(Model& model, MemberProfileId id) {
    return removal_line(model.remove_member_profile(id), "tree-member-profile-deleted");
}

LogLine delete_load_combination(Model& model, LoadCombinationId id) {
    return removal_line(model.remove_load_combination(id), "load-combinations-deleted");
}

}  // namespace panels::tree

}  // namespace qv::gui
