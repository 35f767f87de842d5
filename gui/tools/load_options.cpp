/*
 * Keeps the member-load template consistent and decides which loads a clear action removes. The
 * template is a variant whose alternatives map to picker indices, and a change of kind reduces the
 * old value to an x/y pair from which the new alternative is built. Positions come from the
 * reference span in the tool state, so callers refresh that span before they change the kind.
 * Clearing first resolves a target, and the tooltip text and the deletion both start from that
 * same rule. The icon painter at the end follows the same index order.
 */
#include "gui/tools/load_options.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/state/messages.hpp"

#include <cmath>
#include <numbers>

namespace qv::gui::tools {
namespace {

namespace ml = member_load;

// Positions within this distance of a span end count as on it (m).
constexpr double kSpanTolerance = 1e-9;

// The two numbers that survive a change of kind. They are copied without conversion, so a
// concentrated force of (0, -5) becomes a uniform load of (0, -5) although the quantity is a
// different one.
struct Pair {
    double x = 0.0;
    double y = 0.0;
};

Pair carried_pair(const MemberLoadKind& kind) {
    return std::visit(
        [](const auto& k) -> Pair {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, ml::Uniform> || std::is_same_v<K, ml::PartialUniform>) {
                return {k.qx, k.qy};
            } else if constexpr (std::is_same_v<K, ml::LinearlyVarying>) {
                // Each component is chosen by itself: the start value unless it is exactly zero,
                // then the end value. Start (0, -2) with end (3, -8) gives (3, -2). A triangular
                // load made by rebuilt() starts at zero, so without this choice its values would
                // be lost on the next change.
                return {k.qx_start != 0.0 ? k.qx_start : k.qx_end, k.qy_start != 0.0 ? k.qy_start : k.qy_end};
            } else if constexpr (std::is_same_v<K, ml::ConcentratedForce>) {
                return {k.fx, k.fy};
            } else {
                // Moments and temperature changes have no x/y pair, so the kind chosen after them
                // starts from zero.
                return {};
            }
        },
        kind);
}

// The case numbers must match member_load_kind_index(). With a span of 6 a partial load runs from
// 0 to 3 and a concentrated load sits at 3.
MemberLoadKind rebuilt(std::size_t index, Pair z, double span) {
    const double half = span / 2.0;
    switch (index) {
        case 0: return ml::Uniform{z.x, z.y};
        case 1: return ml::PartialUniform{0.0, half, z.x, z.y};
        // Covers the whole span, zero at the start and the carried pair at the end, so it
        // qualifies for stretching in update_member_load_span().
        case 2: return ml::LinearlyVarying{0.0, span, 0.0, 0.0, z.x, z.y};
        case 3: return ml::ConcentratedForce{half, z.x, z.y};
        // A moment holds a single number, so only the y value is carried and x is dropped.
        case 4: return ml::ConcentratedMoment{half, z.y};
        // Fixed starting values; neither the pair nor the span plays a part.
        default: return ml::Thermal{30.0, 0.0};
    }
}

}  // namespace

// These numbers are also used as literals by the range tests below, by rebuilt() and by the icon
// painter, so reordering them means changing all of those. An alternative added to the variant
// without its own test would be reported as 5.
std::size_t member_load_kind_index(const MemberLoadKind& kind) {
    return std::visit(
        [](const auto& k) -> std::size_t {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, ml::Uniform>) return 0;
            if constexpr (std::is_same_v<K, ml::PartialUniform>) return 1;
            if constexpr (std::is_same_v<K, ml::LinearlyVarying>) return 2;
            if constexpr (std::is_same_v<K, ml::ConcentratedForce>) return 3;
            if constexpr (std::is_same_v<K, ml::ConcentratedMoment>) return 4;
            return 5;
        },
        kind);
}

std::string member_load_kind_text(std::size_t index) {
    static constexpr const char* kIds[kMemberLoadKindCount] = {"member-load-uniform", "member-load-partial",
                                                               "member-load-linear",  "member-load-force",
                                                               "member-load-moment",  "member-load-thermal"};
    // An index out of range falls back to the first text instead of reading past the array.
    return i18n::tr(kIds[index < kMemberLoadKindCount ? index : 0]);
}

// Relies on the distributed kinds holding the lowest three indices.
bool is_distributed(const MemberLoadKind& kind) { return member_load_kind_index(kind) <= 2; }

bool is_concentrated(const MemberLoadKind& kind) {
    const std::size_t index = member_load_kind_index(kind);
    return index == 3 || index == 4;
}

std::optional<double> first_selected_member_length(const Model& model, const Selection& selection) {
    for (const SelectionItem& item : selection.items) {
        if (item.kind != SelectionItem::Kind::Member) continue;
        const auto length = model.member_length(MemberId{item.id});
        // The tests keep zero, infinite and NaN lengths out of the reference span, which rebuilt()
        // halves to place loads.
        if (length && std::isfinite(*length) && *length > 0.0) return *length;
        return std::nullopt;  // only the first selected member counts
    }
    return std::nullopt;
}

void update_member_load_span(ToolState& tools, const Model& model, const Selection& selection) {
    const double span = first_selected_member_length(model, selection).value_or(tools.member_load_length);
    // Without a usable member the fallback is the very same number, so an exact comparison is
    // enough to detect that nothing changed.
    if (span == tools.member_load_length) return;
    const double old = tools.member_load_length;
    // With an old span of 6 and a new one of 8, a load from 0 to 6 becomes 0 to 8, while one from
    // 0 to 3 was placed on purpose or by rebuilt() and stays.
    const auto stretch = [&](auto& k) {
        if (std::abs(k.start) <= kSpanTolerance && std::abs(k.end - old) <= kSpanTolerance) {
            k.start = 0.0;
            k.end = span;
        }
    };
    // Only these two kinds have an extent. A concentrated load keeps its position: at 3 on a span
    // of 6 it is still at 3 on a span of 8.
    if (auto* partial = std::get_if<ml::PartialUniform>(&tools.member_load)) stretch(*partial);
    if (auto* linear = std::get_if<ml::LinearlyVarying>(&tools.member_load)) stretch(*linear);
    tools.member_load_length = span;
}

void change_member_load_kind(ToolState& tools, std::size_t index) {
    // Rebuilding the present kind would reset its positions and, for a linear load, its start
    // values.
    if (index >= kMemberLoadKindCount || index == member_load_kind_index(tools.member_load)) return;
    tools.member_load = rebuilt(index, carried_pair(tools.member_load), tools.member_load_length);
}

// load_axes_radio() draws this list, while stage_load_axes_entries() walks a list of its own; a
// change of order or content has to be made in both.
std::vector<LoadCoordinateSystem> axes_choices(const MemberLoadKind& kind) {
    if (member_load_kind_index(kind) == 5) return {};
    if (is_distributed(kind))
        return {LoadCoordinateSystem::Global, LoadCoordinateSystem::GlobalProjected,
                LoadCoordinateSystem::Local};
    return {LoadCoordinateSystem::Global, LoadCoordinateSystem::Local};
}

std::string axes_text(LoadCoordinateSystem axes) {
    switch (axes) {
        case LoadCoordinateSystem::Global: return i18n::tr("tool-load-global-axes");
        case LoadCoordinateSystem::GlobalProjected: return i18n::tr("tool-load-projected-axes");
        case LoadCoordinateSystem::Local: return i18n::tr("tool-load-local-axes");
    }
    // Reached only by a value outside the named enumerators.
    return i18n::tr("tool-load-global-axes");
}

// Needed because the kind can change under stored axes: projected axes chosen for a uniform load
// would otherwise remain after a switch to a concentrated force.
void enforce_axes_invariant(ToolState& tools) {
    if (is_concentrated(tools.member_load) && tools.member_load_axes == LoadCoordinateSystem::GlobalProjected)
        tools.member_load_axes = LoadCoordinateSystem::Global;
}

ClearLoadsTarget clear_loads_target(const ToolState& tools, const Model& model) {
    ClearLoadsTarget target;
    if (tools.load_case && model.load_case_by_id(*tools.load_case))
        target.load_case = tools.load_case;
    else if (!model.load_cases().empty())
        target.load_case = model.load_cases().begin()->first;
    // Reads the target by reference, so the case must be settled above. Without a case each load
    // counts; the bool adds 0 or 1 to the sums.
    const auto counts = [&](const auto& load) {
        return !target.load_case || load.load_case_id == *target.load_case;
    };
    for (const auto& [id, load] : model.nodal_loads()) target.count += counts(load);
    for (const auto& [id, load] : model.member_loads()) target.count += counts(load);
    return target;
}

std::string clear_loads_tooltip(const ClearLoadsTarget& target, const Model& model) {
    // The title stays in place when the target has no case or its id is not found.
    std::string case_name = i18n::tr("load-cases-title");
    if (target.load_case)
        if (const auto found = model.load_case_by_id(*target.load_case)) case_name = (*found)->name;
    return i18n::tr("load-clear-case") + "\n" +
           i18n::tr_args("load-clear-case-hint", {{"count", target.count}, {"case", case_name}});
}

// Resolves the target afresh rather than taking one from the caller, so it fits the model at the
// moment of the call.
std::size_t clear_case_loads_now(const ToolState& tools, Model& model, Messages& messages) {
    const ClearLoadsTarget target = clear_loads_target(tools, model);
    // Ids are gathered first because removing a load inside these loops could alter the container
    // being walked.
    std::vector<NodalLoadId> nodal;
    std::vector<MemberLoadId> member;
    for (const auto& [id, load] : model.nodal_loads())
        if (!target.load_case || load.load_case_id == *target.load_case) nodal.push_back(id);
    for (const auto& [id, load] : model.member_loads())
        if (!target.load_case || load.load_case_id == *target.load_case) member.push_back(id);
    std::size_t removed = 0;
    for (const NodalLoadId id : nodal) removed += model.remove_nodal_load(id).has_value();
    for (const MemberLoadId id : member) removed += model.remove_member_load(id).has_value();
    if (removed > 0) messages.info(i18n::tr_args("load-cleared-log", {{"count", removed}}));
    return removed;
}

// All coordinates are fixed offsets from the centre of the rectangle, with y growing downwards.
// The drawing does not scale, so the rectangle needs room for about 10 units to either side.
void paint_member_load_kind_icon(Painter& painter, Rect rect, Color color, std::size_t index) {
    const Vec2 c = rect.center();
    const auto at = [c](float x, float y) { return Vec2{c.x + x, c.y + y}; };
    const Stroke thin{1.2f, color};
    // An arrow: a shaft from y0 down to +5 and a filled head with its tip at (x, +5).
    const auto arrow = [&](float x, float y0) {
        painter.line(at(x, y0), at(x, 5.0f), thin);
        painter.triangle_filled(at(x, 5.0f), at(x - 2.5f, 1.0f), at(x + 2.5f, 1.0f), color);
    };
    // The member itself, drawn under every kind, 2 units below the arrow tips.
    painter.line(at(-10.0f, 7.0f), at(10.0f, 7.0f), Stroke{2.0f, color});
    switch (index) {
        case 0:
            painter.line(at(-10.0f, -7.0f), at(10.0f, -7.0f), thin);
            for (const float x : {-10.0f, -3.3f, 3.3f, 10.0f}) arrow(x, -7.0f);
            break;
        case 1:
            painter.line(at(-5.0f, -7.0f), at(7.0f, -7.0f), thin);
            for (const float x : {-5.0f, 1.0f, 7.0f}) arrow(x, -7.0f);
            break;
        case 2:
            // The top line falls from 2 to -7 over 20 units, a slope of -0.45. At x = -3.3 that
            // gives about -1 and at x = 3.3 about -4, which is where the shafts start.
            painter.line(at(-10.0f, 2.0f), at(10.0f, -7.0f), thin);
            arrow(-3.3f, -1.0f);
            arrow(3.3f, -4.0f);
            arrow(10.0f, -7.0f);
            break;
        case 3: arrow(0.0f, -7.0f); break;
        case 4: {
            std::vector<Vec2> arc;
            // Nineteen points, 15 degrees apart, cover 270 degrees of a circle of radius 6 around
            // (0, -1): from (6, -1) over the top to (0, 5).
            for (int i = 0; i <= 18; ++i) {
                // Counter-clockwise on screen: y grows downwards, so the angle turns with −sin.
                const double a = i * (1.5 * std::numbers::pi) / 18.0;
                arc.push_back(
                    at(static_cast<float>(6.0 * std::cos(a)), static_cast<float>(-1.0 - 6.0 * std::sin(a))));
            }
            painter.polyline(arc, thin);
            // The arc ends at (0, 5) heading right, so the head points right from there.
            painter.triangle_filled(at(3.5f, 5.0f), at(-1.5f, 2.0f), at(-1.5f, 8.0f), color);
            break;
        }
        // Also catches an index out of range.
        default: {
            TextStyle style;
            style.size = 11.0f;
            style.color = color;
            style.align = {1, 1};
            painter.text(at(0.0f, -3.0f), "\u0394T", style);
            break;
        }
    }
}

}  // namespace qv::gui::tools
