/*
 * Supplies the load editor with its lists, texts and conversions between member load kinds.
 * KindChoice is the flat counterpart of the load variant: kind_choice derives it, and the label,
 * visibility and conversion functions build on it. To expand a load that was just added, take the
 * ids with member_load_ids before the edit and pass them to first_new_load afterwards. The
 * functions read the model and return values, leaving changes to the caller.
 */
#include "gui/panels/load_editor.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/member_load_summary.hpp"

#include <fmt/format.h>

#include <variant>

namespace qv::gui::panels::load_editor {

namespace {

// Returns copies in the map's order. Without an effective case the case filter is off, and
// matching loads of every case are listed.
template <class Map, class Matches>
auto collect(const Map& map, std::optional<LoadCaseId> effective_case, Matches&& matches) {
    std::vector<typename Map::mapped_type> out;
    for (const auto& [id, load] : map)
        if (matches(load) && (!effective_case || load.load_case_id == *effective_case)) out.push_back(load);
    return out;
}

// The x and y components that survive a change of load kind.
struct Carried {
    double x = 0.0;
    double y = 0.0;
};

Carried carried(const MemberLoadKind& kind) {
    using namespace member_load;
    return std::visit(
        [](const auto& k) -> Carried {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, Uniform> || std::is_same_v<K, PartialUniform>) {
                return {k.qx, k.qy};
            } else if constexpr (std::is_same_v<K, LinearlyVarying>) {
                // Each component is chosen on its own, the start value first and the end value if
                // the start is zero. A load rising from 0 to 5 carries 5, and one from 3 to 5
                // carries 3.
                return {k.qx_start != 0.0 ? k.qx_start : k.qx_end, k.qy_start != 0.0 ? k.qy_start : k.qy_end};
            } else if constexpr (std::is_same_v<K, ConcentratedForce>) {
                return {k.fx, k.fy};
            } else {
                // Moments and thermal loads carry nothing, so converting away from them starts
                // with zero components.
                return {};
            }
        },
        kind);
}

}  // namespace

std::vector<MemberLoad> listed_member_loads(const Model& model, MemberId member,
                                            std::optional<LoadCaseId> effective_case) {
    return collect(model.member_loads(), effective_case,
                   [&](const MemberLoad& l) { return l.member_id == member; });
}

std::vector<NodalLoad> listed_nodal_loads(const Model& model, NodeId node,
                                          std::optional<LoadCaseId> effective_case) {
    return collect(model.nodal_loads(), effective_case,
                   [&](const NodalLoad& l) { return l.node_id == node; });
}

double member_length_or_default(const Model& model, MemberId member) {
    // A member without a length counts as 1 long, which still gives convert_kind a usable span.
    const auto length = model.member_length(member);
    return length ? *length : 1.0;
}

std::string case_text(const Model& model, LoadCaseId load_case) {
    const std::string id = std::to_string(load_case.value);
    // Loads can refer to a case the model does not hold; the text then shows the bare id.
    if (const auto found = model.load_case_by_id(load_case))
        return i18n::tr_args("load-editor-case", {{"case", id}, {"name", (*found)->name}});
    return i18n::tr_args("load-editor-case-missing", {{"case", id}});
}

std::string member_row_title(const MemberLoad& load, const DisplayUnits& units) {
    return fmt::format("LC{} \u00b7 {}", load.load_case_id.value, member_load_summary(load.kind, units));
}

KindChoice kind_choice(const MemberLoadKind& kind) {
    using namespace member_load;
    return std::visit(
        [](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            // Each load type needs a branch. A type without one would make the lambda return void,
            // which std::visit rejects at compile time because its return types must agree.
            if constexpr (std::is_same_v<K, Uniform>) return KindChoice::Uniform;
            if constexpr (std::is_same_v<K, PartialUniform>) return KindChoice::Partial;
            if constexpr (std::is_same_v<K, LinearlyVarying>) return KindChoice::Linear;
            if constexpr (std::is_same_v<K, ConcentratedForce>) return KindChoice::Force;
            if constexpr (std::is_same_v<K, ConcentratedMoment>) return KindChoice::Moment;
            if constexpr (std::is_same_v<K, Thermal>) return KindChoice::Thermal;
        },
        kind);
}

std::string kind_label(KindChoice choice) {
    // Indexed by the enumerator's value, so this order must follow KindChoice.
    constexpr const char* ids[] = {"member-load-uniform", "member-load-partial", "member-load-linear",
                                   "member-load-force",   "member-load-moment",  "member-load-thermal"};
    return i18n::tr(ids[static_cast<std::size_t>(choice)]);
}

MemberLoadKind convert_kind(const MemberLoadKind& kind, KindChoice choice, double length) {
    using namespace member_load;
    // Choosing the present kind again keeps the load exactly as it is, including positions and
    // values a conversion would reset.
    if (kind_choice(kind) == choice) return kind;
    const Carried c = carried(kind);
    // Positions are set anew from the length and are not taken from the old load. On a length of
    // 6, a uniform load of (0, −5) becomes a partial load from 0 to 3 or a force at 3, with the
    // same components. A moment takes the y component alone, so x is lost when converting back.
    switch (choice) {
        case KindChoice::Uniform: return Uniform{c.x, c.y};
        case KindChoice::Partial: return PartialUniform{0.0, length / 2.0, c.x, c.y};
        case KindChoice::Linear: return LinearlyVarying{0.0, length, 0.0, 0.0, c.x, c.y};
        case KindChoice::Force: return ConcentratedForce{length / 2.0, c.x, c.y};
        case KindChoice::Moment: return ConcentratedMoment{length / 2.0, c.y};
        case KindChoice::Thermal: return Thermal{30.0, 0.0};
    }
    return kind;
}

bool shows_direction(const MemberLoadKind& kind) { return kind_choice(kind) != KindChoice::Thermal; }

// True for the three kinds that spread over a length.
bool offers_projected(const MemberLoadKind& kind) {
    const KindChoice k = kind_choice(kind);
    return k == KindChoice::Uniform || k == KindChoice::Partial || k == KindChoice::Linear;
}

bool shows_force_mode(const MemberLoadKind& kind) {
    const KindChoice k = kind_choice(kind);
    return k != KindChoice::Moment && k != KindChoice::Thermal;
}

std::optional<MemberLoadId> expanded_with_focus(std::optional<MemberLoadId> remembered,
                                                std::optional<MemberLoadId> focused,
                                                const std::vector<MemberLoad>& listed) {
    // The focused load wins only if it is in the list shown; otherwise the remembered one stays,
    // even when it is not listed.
    if (focused)
        for (const MemberLoad& load : listed)
            if (load.id == *focused) return focused;
    return remembered;
}

std::optional<MemberLoadId> toggled(std::optional<MemberLoadId> expanded, MemberLoadId clicked) {
    // One id is held at a time, so clicking another load closes the open one, and clicking the
    // open one closes it.
    if (expanded == clicked) return std::nullopt;
    return clicked;
}

std::set<MemberLoadId> member_load_ids(const Model& model) {
    std::set<MemberLoadId> ids;
    for (const auto& [id, load] : model.member_loads()) ids.insert(id);
    return ids;
}

std::optional<MemberLoadId> first_new_load(const Model& model, MemberId member,
                                           const std::set<MemberLoadId>& before) {
    // Returns the first match in the map's order when several loads were added to the member.
    // Loads added to other members are passed over.
    for (const auto& [id, load] : model.member_loads())
        if (load.member_id == member && !before.contains(id)) return id;
    return std::nullopt;
}

// The id keeps the keys of several loads apart, as in "nodal_load_vector12" for load 12.
std::string nodal_vector_key(NodalLoadId load) { return fmt::format("nodal_load_vector{}", load.value); }

}  // namespace qv::gui::panels::load_editor
