/*
 * Supplies the load case list, the case details and the drop-down with their texts, and carries
 * out adding, deleting and editing on the Model. The reading functions build their output from the
 * model on each call and keep nothing between calls. The caller holds the current case as an
 * optional id that can go stale, so load_case_rows and case_combo_text first pass it through
 * effective_current_case. The changing functions report through their return value and leave
 * writing to the log to the caller.
 */
#include "gui/state/load_cases.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/state/model_error_text.hpp"

#include <bit>
#include <cstdint>

namespace qv::gui::panels::load_cases {

std::optional<LoadCaseId> effective_current_case(const Model& model, std::optional<LoadCaseId> current) {
    if (current && model.load_cases().contains(*current)) return current;
    // Must come before begin()->first, which may not be read on an empty container.
    if (model.load_cases().empty()) return std::nullopt;
    return model.load_cases().begin()->first;
}

std::string category_label(std::optional<LoadCategory> category) {
    if (!category) return "\u2014";
    switch (*category) {
        case LoadCategory::Dead: return i18n::tr("load-cases-category-dead");
        case LoadCategory::Live: return i18n::tr("load-cases-category-live");
        case LoadCategory::Snow: return i18n::tr("load-cases-category-snow");
        case LoadCategory::Wind: return i18n::tr("load-cases-category-wind");
        case LoadCategory::Custom: return i18n::tr("load-cases-category-custom");
    }
    // Reached by a value that no case above handles; it then reads like a case without a category.
    return "\u2014";
}

std::string case_hover_text(const LoadCase& load_case) {
    std::string text = category_label(load_case.category);
    if (!load_case.active) text += " \u00b7 " + i18n::tr("load-cases-inactive");
    if (load_case.include_self_weight) text += " \u00b7 " + i18n::tr("load-cases-self-weight");
    return text;
}

std::vector<LoadCaseRow> load_case_rows(const Model& model, std::optional<LoadCaseId> current) {
    const auto effective = effective_current_case(model, current);
    std::vector<LoadCaseRow> rows;
    rows.reserve(model.load_cases().size());
    // An optional compared with an id is equal only when it holds that id. With cases 2 and 5 and
    // a stored current of 9, the effective case is 2, so row 2 is marked and row 5 is not.
    for (const auto& [id, load_case] : model.load_cases())
        rows.push_back(
            {id, std::to_string(id.value), effective == id, !load_case.active, case_hover_text(load_case)});
    return rows;
}

std::vector<CaseChoice> case_choices(const Model& model, std::optional<LoadCaseId> highlighted) {
    std::vector<CaseChoice> choices;
    choices.reserve(model.load_cases().size());
    // The highlighted id is compared as given, without the fallback of effective_current_case: an
    // empty or stale id selects no line.
    for (const auto& [id, load_case] : model.load_cases())
        choices.push_back({id, std::to_string(id.value) + "  " + load_case.name, highlighted == id});
    return choices;
}

std::string case_combo_text(const Model& model, std::optional<LoadCaseId> chosen) {
    const auto effective = effective_current_case(model, chosen);
    if (!effective) return i18n::tr("load-cases-none");
    // at() finds the case, since effective_current_case took the id from this same model.
    return std::to_string(effective->value) + "  " + model.load_cases().at(*effective).name;
}

std::expected<LoadCaseId, ModelError> create_load_case(Model& model) {
    LoadCase load_case;
    // The id is fetched before the name because the default name contains it.
    load_case.id = model.next_load_case_id();
    load_case.name = i18n::tr_args("name-load-case", {{"id", std::to_string(load_case.id.value)}});
    if (auto added = model.add_load_case(load_case); !added) return std::unexpected(added.error());
    return load_case.id;
}

LogLine add_load_case(Model& model, std::optional<LoadCaseId>& current) {
    const auto created = create_load_case(model);
    if (!created) return messages::model_error_line(created.error());
    // Assigned only after the model accepted the case, so a failure keeps the caller's choice.
    current = *created;
    return {Severity::Info, "load-cases-added", {{"id", std::to_string(created->value)}}};
}

LogLine delete_load_case(Model& model, LoadCaseId id) {
    // Both refusals, missing case and case in use, come before the first removal, so a refused
    // delete leaves the model as it was.
    if (auto found = model.load_case_by_id(id); !found) return messages::model_error_line(found.error());
    for (const auto& [combination_id, combination] : model.load_combinations())
        if (combination.includes_case(id))
            return messages::model_error_line(
                ModelError::in_use(EntityRef::of(id), EntityRef::of(combination_id)));

    // The ids are gathered first because removing a load while looping over the same container
    // could invalidate the iterator. The sizes of the two lists also give the counts in the final
    // message.
    std::vector<NodalLoadId> nodal;
    for (const auto& [load_id, load] : model.nodal_loads())
        if (load.load_case_id == id) nodal.push_back(load_id);
    std::vector<MemberLoadId> member;
    for (const auto& [load_id, load] : model.member_loads())
        if (load.load_case_id == id) member.push_back(load_id);

    for (NodalLoadId load_id : nodal)
        if (auto removed = model.remove_nodal_load(load_id); !removed)
            return messages::model_error_line(removed.error());
    for (MemberLoadId load_id : member)
        if (auto removed = model.remove_member_load(load_id); !removed)
            return messages::model_error_line(removed.error());
    // The case goes last, so that no load is left naming a case that is already gone.
    if (auto removed = model.remove_load_case(id); !removed)
        return messages::model_error_line(removed.error());
    return {Severity::Info,
            "load-cases-deleted",
            {{"id", std::to_string(id.value)}, {"nodal", nodal.size()}, {"member", member.size()}}};
}

namespace {

// Numbers compared by their bits: a NaN carried over unchanged from the stored case is no edit
// (value equality would replace the case, and raise the revision, in every frame).
bool same_bits(double a, double b) {
    // Stricter than == for zeros: 0.0 and -0.0 have different bits and count as an edit.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same_case(const LoadCase& a, const LoadCase& b) {
    if (a.id != b.id || a.name != b.name || a.description != b.description || a.category != b.category ||
        a.active != b.active || a.include_self_weight != b.include_self_weight ||
        !same_bits(a.gravity.x, b.gravity.x) || !same_bits(a.gravity.y, b.gravity.y) ||
        !same_bits(a.sway_imperfection, b.sway_imperfection) ||
        a.support_displacements.size() != b.support_displacements.size())
        return false;
    // Walks b in step with a. The equal sizes checked above keep the iterator from running past
    // the end, and a different node at the same position already counts as a difference.
    auto it = b.support_displacements.begin();
    for (const auto& [node, d] : a.support_displacements) {
        if (it->first != node || !same_bits(it->second.ux, d.ux) || !same_bits(it->second.uy, d.uy) ||
            !same_bits(it->second.rz, d.rz))
            return false;
        ++it;
    }
    return true;
}

}  // namespace

bool commit_case_edit(Model& model, const LoadCase& original, const LoadCase& edited) {
    if (same_case(edited, original)) return false;
    // A replace the model refuses also gives false, so false alone does not mean that nothing was
    // edited.
    return model.replace_load_case(edited).has_value();
}

}  // namespace qv::gui::panels::load_cases
