/*
 * Holds the rules behind the member profile window: starting values, the automatic name, the
 * checks, the stiffness text and the storing of the result. A record begins in new_profile or
 * from_profile and is then changed field by field. Its section and material are kept as ids and
 * looked up in the model at each use, so a choice whose object has been deleted counts as missing.
 * validate decides whether apply may go on, and apply passes a complete profile to the model
 * before it touches the section colours.
 */
#include "gui/editors/profile_editor.hpp"

#include "core/model/names.hpp"
#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"

namespace qv::gui::editors {
namespace {

std::optional<Rgb> color_of(const SectionColors& colors, SectionId id) {
    const auto found = colors.find(id);
    return found == colors.end() ? std::nullopt : std::optional<Rgb>(found->second);
}

// No choice and a choice that is gone both give null, so callers need a single test. The object
// stays the model's; look it up again after the model changes.
const Section* section_in(const Model& model, std::optional<SectionId> id) {
    if (!id) return nullptr;
    const auto found = model.section_by_id(*id);
    return found ? *found : nullptr;
}

const Material* material_in(const Model& model, std::optional<MaterialId> id) {
    if (!id) return nullptr;
    const auto found = model.material_by_id(*id);
    return found ? *found : nullptr;
}

}  // namespace

ProfileEditor ProfileEditor::new_profile(const Model& model, const SectionColors& colors) {
    ProfileEditor editor;
    if (!model.sections().empty()) editor.section = model.sections().begin()->first;
    if (!model.materials().empty()) editor.material = model.materials().begin()->first;
    if (editor.section) editor.display_color = color_of(colors, *editor.section);
    // Must come after both choices, since the name is made from them; name_edited is still false
    // here.
    editor.auto_name(model);
    return editor;
}

ProfileEditor ProfileEditor::from_profile(const MemberProfile& profile, const SectionColors& colors) {
    ProfileEditor editor;
    editor.mode = EditorMode<MemberProfileId>::edit(profile.id);
    editor.name = profile.name;
    editor.section = profile.section_id;
    editor.material = profile.material_id;
    editor.theory = profile.default_theory;
    editor.display_color = color_of(colors, profile.section_id);
    // Counts the stored name as typed, otherwise the next auto_name call would overwrite it.
    editor.name_edited = true;
    editor.baseline = profile;
    return editor;
}

void ProfileEditor::choose_section(SectionId id, const SectionColors& colors) {
    // Choosing the same section again keeps a colour that was picked but not yet applied.
    if (section == id) return;
    section = id;
    display_color = color_of(colors, id);
}

void ProfileEditor::auto_name(const Model& model) {
    if (name_edited) return;
    const Section* s = section_in(model, section);
    const Material* m = material_in(model, material);
    // A missing object and a blank name both become an empty view, so the fallback name is used
    // only when neither side gives any text.
    const std::string_view section_name = s ? names::trim(s->name) : std::string_view{};
    const std::string_view material_name = m ? names::trim(m->name) : std::string_view{};
    name = section_name.empty() && material_name.empty() ? i18n::tr("name-profile")
                                                         : names::join_with_dot(section_name, material_name);
}

std::vector<std::string> ProfileEditor::validate(const Model& model) const {
    std::vector<std::string> problems;
    if (names::trim(name).empty()) problems.push_back(i18n::tr("dialog-name-required"));
    // An id whose section is gone fails here just like no choice at all.
    if (!section_in(model, section)) problems.push_back(i18n::tr("profile-problem-section"));
    if (!material_in(model, material)) problems.push_back(i18n::tr("profile-problem-material"));
    return problems;
}

bool ProfileEditor::apply(Model& model, SectionColors& colors, Messages& messages) const {
    // Also guarantees that section and material hold values, which the dereferences below rely on.
    if (!validate(model).empty()) return false;
    const MemberProfileId id = mode.is_new() ? model.next_member_profile_id() : mode.id;
    const MemberProfile profile{id, std::string(names::trim(name)), *section, *material, theory};
    // Starts out as success, so an edit that changes nothing and skips the model call still counts
    // as stored.
    std::expected<void, ModelError> stored;
    if (mode.is_new()) {
        stored = model.add_member_profile(profile);
    } else if (!(baseline && *baseline == profile && model.member_profile_by_id(id))) {
        // Reached when the profile differs from the one opened or its id is gone from the model.
        // The comparison uses the trimmed name, so "Beam" retyped as "Beam " is no change.
        if (auto replaced = model.replace_member_profile(profile); !replaced)
            stored = std::unexpected(replaced.error());
    }
    if (!stored) {
        messages.add(Severity::Error, "profile-not-saved", {{"error", to_string(stored.error())}});
        return false;
    }
    // Runs for an unchanged profile too, so an edit of the colour alone is kept. The entry belongs
    // to the section, hence profiles sharing a section share its colour; no colour removes the
    // entry.
    if (display_color)
        colors[profile.section_id] = *display_color;
    else
        colors.erase(profile.section_id);
    messages.add(Severity::Info, "profile-saved", {{"id", std::to_string(id.value)}, {"name", profile.name}});
    return true;
}

bool ProfileEditor::is_orphan(const Model& model) const {
    return !mode.is_new() && !model.member_profile_by_id(mode.id);
}

std::optional<SectionStiffness> section_properties_for_editor(const Section& section,
                                                              const Material& material, const Model& model) {
    auto stiffness = section.effective_stiffness(material, model);
    if (!stiffness) return std::nullopt;
    return *stiffness;
}

std::optional<std::string> stiffness_readout(const ProfileEditor& editor, const Model& model,
                                             const DisplayUnits& units) {
    const Section* section = section_in(model, editor.section);
    const Material* material = material_in(model, editor.material);
    // Section::validate gives a value when there is a problem, so a true result means no readout.
    if (!section || !material || section->validate()) return std::nullopt;
    const std::optional<SectionStiffness> figures = section_properties_for_editor(*section, *material, model);
    if (!figures) return std::nullopt;
    // Only the force part is converted: with a factor of 1000, an EA of 2100000 reads 2100.
    // Lengths stay in metres and the mass in kg/m whatever the display units.
    const double force = DisplayUnit::factor(units.force);
    const std::string symbol(DisplayUnit::label(units.force));
    const auto number = [](double v) { return units::format_significant(v, 4); };
    // The shear stiffness is optional; a dash keeps its place in the line when there is none.
    const std::string shear = figures->shear_stiffness
                                  ? number(*figures->shear_stiffness / force) + " " + symbol
                                  : std::string("\u2014");
    return "EA = " + number(figures->axial_stiffness / force) + " " + symbol +
           "   EI = " + number(figures->bending_stiffness / force) + " " + symbol + "·m²\nGA_s = " + shear +
           "   ρA = " + number(figures->mass_per_length) + " kg/m";
}

}  // namespace qv::gui::editors
