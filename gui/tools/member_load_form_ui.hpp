#pragma once
// The member load form (UI library): the rows of one member load kind in display units, added to
// the two-column grid the caller has opened (id `member_load_grid_id` of the form key). The kind's
// values change in the frame the user edits them; nothing is limited or corrected here.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/units/display_units.hpp"
#include "gui/tools/member_load_form.hpp"

#include <string_view>

namespace qv::gui::load_forms {

// The tool template's form, keyed by a text ("tool_member_load").
void member_load_form(MemberLoadKind& kind, const ComponentSuffixes& suffixes, std::string_view form_key,
                      const DisplayUnits& units);
// A member load's form in the load editor, keyed by its id.
void member_load_form(MemberLoadKind& kind, const ComponentSuffixes& suffixes, MemberLoadId load,
                      const DisplayUnits& units);

}  // namespace qv::gui::load_forms
