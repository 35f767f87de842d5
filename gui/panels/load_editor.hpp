#pragma once
// The load editor's rules: which loads of a node or member are listed, the row texts, the kind
// conversion of a member load, the direction choices a kind offers, and the expanded row of a
// member list. Plain computation; the lists are drawn in load_editor_ui.cpp.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv::gui::panels::load_editor {

// The loads of the member (or node) in the effective load case, ascending id; every load of it
// when there is no effective case. Copies, taken before any row is drawn.
std::vector<MemberLoad> listed_member_loads(const Model& model, MemberId member,
                                            std::optional<LoadCaseId> effective_case);
std::vector<NodalLoad> listed_nodal_loads(const Model& model, NodeId node,
                                          std::optional<LoadCaseId> effective_case);

// The member's length, or 1.0 m when it cannot be computed.
double member_length_or_default(const Model& model, MemberId member);

// `load-editor-case` ("case 2 Snow") or `load-editor-case-missing`.
std::string case_text(const Model& model, LoadCaseId load_case);
// A member row's header: "LC{case} · {summary}".
std::string member_row_title(const MemberLoad& load, const DisplayUnits& units);

// The six kinds in the order of the kind box.
enum class KindChoice : std::uint8_t { Uniform, Partial, Linear, Force, Moment, Thermal };
inline constexpr std::array<KindChoice, 6> kKindChoices = {KindChoice::Uniform, KindChoice::Partial,
                                                           KindChoice::Linear,  KindChoice::Force,
                                                           KindChoice::Moment,  KindChoice::Thermal};
KindChoice kind_choice(const MemberLoadKind& kind);
// `member-load-uniform` … `member-load-thermal`.
std::string kind_label(KindChoice choice);

// The kind after a choice in the box: the same kind stays as it is; another carries (cx, cy)
// (intensities, the first non-zero end of a varying load per component, or the force; zero for a
// moment and a temperature) as plain numbers into the new kind on a member of length L.
MemberLoadKind convert_kind(const MemberLoadKind& kind, KindChoice choice, double length);

// Direction buttons are drawn for every kind but a temperature change; Projected only for the
// three distributed kinds. The force input mode line is drawn except for moments and temperatures.
bool shows_direction(const MemberLoadKind& kind);
bool offers_projected(const MemberLoadKind& kind);
bool shows_force_mode(const MemberLoadKind& kind);

// The expanded row after the host's focus: the focused load when it is listed, else the
// remembered one.
std::optional<MemberLoadId> expanded_with_focus(std::optional<MemberLoadId> remembered,
                                                std::optional<MemberLoadId> focused,
                                                const std::vector<MemberLoad>& listed);
// A click on a header: collapses the expanded row, else expands this one.
std::optional<MemberLoadId> toggled(std::optional<MemberLoadId> expanded, MemberLoadId clicked);

// The ids of every member load in the model.
std::set<MemberLoadId> member_load_ids(const Model& model);
// The first load, ascending id, on `member` that is not in `before`.
std::optional<MemberLoadId> first_new_load(const Model& model, MemberId member,
                                           const std::set<MemberLoadId>& before);

// The key of the remembered polar angle of a nodal row.
std::string nodal_vector_key(NodalLoadId load);

}  // namespace qv::gui::panels::load_editor
