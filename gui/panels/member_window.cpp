/*
 * Holds the decisions and texts of the member window apart from its drawing. `follow_selection`
 * updates the slot that names the shown member, and the other functions build strings or a
 * position from the model for each call. Nothing is cached, so a renamed member or an added load
 * shows up the next time a text is built.
 */
#include "gui/panels/member_window.hpp"

#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/tools/end_badges.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::gui::panels::member_window {

void follow_selection(MemberWindowState& slot, const Selection& selection, bool on_click) {
    const std::vector<SelectionItem> selected(selection.items.begin(), selection.items.end());
    // An unchanged selection stops here even on a click, so a window closed by hand stays closed
    // until the selection changes.
    if (selected == slot.seen_selection) return;
    if (selected.empty()) {
        slot.member.reset();
    } else if (selected.size() == 1 && selected[0].kind == SelectionItem::Kind::Member &&
               (on_click || slot.member)) {
        slot.member = MemberId{selected[0].id};
    }
    // Remembered even when no branch applied; a later call with the same selection therefore does
    // not open the window.
    slot.seen_selection = selected;
}

std::string title(const Member& member) {
    return i18n::tr_args("member-window-title", {{"id", member.display_name()}});
}

Vec2 default_position(Rect screen) {
    // On a screen from 0 to 1280 the left edge is 580; at a width of 600 it would be -100, so 24
    // is used.
    return {std::max(screen.max.x - 700.0f, screen.min.x + 24.0f), screen.min.y + 90.0f};
}

Header header(const Model& model, const Member& member) {
    Header out;
    out.name = member.display_name();
    if (member.custom_label()) out.id_suffix = fmt::format("(M{})", member.id.value);
    out.badges = end_releases::member_badges(member);
    out.nodes = fmt::format("{} \u2013 {}", model.node_display_name(member.start_node),
                            model.node_display_name(member.end_node));
    return out;
}

std::string geometry_line(const Model& model, MemberId member, const DisplayUnits& units) {
    const auto length = model.member_length(member);
    const auto direction = model.member_direction(member);
    if (!length || !direction) return i18n::tr("inspector-missing");
    // `atan2` keeps the quadrant, so the angle runs from -180 to 180 degrees and follows the
    // member from start to end. A direction of (0.8, 0.6) gives 36.9.
    const double degrees = std::atan2(direction->y, direction->x) * 180.0 / std::numbers::pi;
    return fmt::format("L = {}   \u03b8 = {}\u00b0", units::format_fixed(units.length, 3, *length),
                       units::strip_negative_zero(text::fixed(degrees, 1)));
}

std::size_t member_load_count(const Model& model, MemberId member) {
    // Walks the loads of the whole model on each call and does not filter by load case.
    return static_cast<std::size_t>(std::ranges::count_if(
        model.member_loads(), [&](const auto& entry) { return entry.second.member_id == member; }));
}

std::string properties_title() {
    return icons::with_icon(Icon::Pencil, i18n::tr("member-window-properties"));
}

std::string loads_title(const Model& model, MemberId member) {
    return icons::with_icon(Icon::ArrowDownWideNarrow, fmt::format("{} ({})", i18n::tr("member-window-loads"),
                                                                   member_load_count(model, member)));
}

std::string results_title() { return icons::with_icon(Icon::Table, i18n::tr("member-window-results")); }

}  // namespace qv::gui::panels::member_window
