/*
 * Turns the choices made in the support strip into changes of the tool state, and supplies the
 * labels, glyphs and selection lists the strip needs. The choose and set functions first write the
 * template's mode or angle and then make the support tool active. The mode and the angle are
 * separate, so choosing a preset leaves the angle as it was.
 */
#include "gui/tools/support_options.hpp"

#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::tools {
namespace {

// A support tool that is already active is left untouched rather than replaced by a fresh one.
void activate_support_tool(ToolState& tools) {
    if (tools.tool.kind != ToolKind::Support) tools.tool = Tool::of(ToolKind::Support);
}

}  // namespace

std::string support_preset_label(SupportPresetKind kind) {
    switch (kind) {
        case SupportPresetKind::Fixed: return i18n::tr("tool-support-fixed");
        case SupportPresetKind::Pinned: return i18n::tr("tool-support-pinned");
        case SupportPresetKind::RollerX: return i18n::tr("tool-support-roller-x");
        case SupportPresetKind::RollerY: return i18n::tr("tool-support-roller-y");
        case SupportPresetKind::Custom: return i18n::tr("tool-support-custom");
        case SupportPresetKind::Remove: return i18n::tr("tool-support-remove");
    }
    // Reached for a value outside the listed kinds, which then reads as Fixed.
    return i18n::tr("tool-support-fixed");
}

viewport::canvas::SupportGlyph support_preset_glyph(SupportPresetKind kind) {
    Support support;
    switch (kind) {
        case SupportPresetKind::Fixed: support.ux = support.uy = support.rz = true; break;
        case SupportPresetKind::Pinned: support.ux = support.uy = true; break;
        // A roller is named by the axis it slides along, so RollerX restrains uy and RollerY
        // restrains ux.
        case SupportPresetKind::RollerX: support.uy = true; break;
        case SupportPresetKind::RollerY: support.ux = true; break;
        case SupportPresetKind::Custom:
        case SupportPresetKind::Remove: break;
    }
    // A default glyph stands in when none can be made from the restraints; Custom and Remove pass
    // a support with none set here.
    return viewport::canvas::SupportGlyph::of(support).value_or(viewport::canvas::SupportGlyph{});
}

Support custom_support_start() {
    Support s;
    s.ux = true;
    s.uy = true;
    return s;
}

std::string angle_button_caption(std::size_t index) {
    // An index past the four table entries makes at() throw std::out_of_range, here and in the
    // other angle button functions.
    return std::to_string(kAngleButtonDegrees.at(index)) + "\u00b0";
}

bool angle_button_selected(double angle, std::size_t index) {
    // Compares plain radians without wrapping full turns: -90° does not select the 270° button,
    // nor 360° the 0° one.
    return std::abs(angle - kAngleButtonRadians.at(index)) < kAngleButtonTolerance;
}

void choose_support_preset(ToolState& tools, SupportPresetKind kind) {
    // The empty second value drops any custom restraints, so Custom later starts again from
    // custom_support_start.
    tools.support_mode = SupportPreset{kind, {}};
    activate_support_tool(tools);
}

void choose_custom_support(ToolState& tools) {
    if (tools.support_mode.kind != SupportPresetKind::Custom)
        tools.support_mode = SupportPreset{SupportPresetKind::Custom, custom_support_start()};
    activate_support_tool(tools);
}

void set_support_angle_degrees(ToolState& tools, double degrees) {
    // NaN would pass through clamp unchanged, so a value that is not finite leaves both the angle
    // and the active tool alone.
    if (!std::isfinite(degrees)) return;
    // Clamped in degrees first, then stored in radians: 400 becomes 360 and is kept as about
    // 6.283.
    tools.support_angle = std::clamp(degrees, -kSupportAngleLimit, kSupportAngleLimit) * kRadiansPerDegree;
    activate_support_tool(tools);
}

void choose_angle_button(ToolState& tools, std::size_t index) {
    tools.support_angle = kAngleButtonRadians.at(index);
    activate_support_tool(tools);
}

void choose_remove_support(ToolState& tools) {
    tools.support_mode = SupportPreset{SupportPresetKind::Remove, {}};
    activate_support_tool(tools);
}

std::vector<NodeId> selected_nodes(const Selection& selection) {
    std::vector<NodeId> out;
    for (const SelectionItem& item : selection.items)
        if (item.kind == SelectionItem::Kind::Node) out.push_back(NodeId{item.id});
    return out;
}

std::vector<MemberId> selected_members(const Selection& selection) {
    std::vector<MemberId> out;
    for (const SelectionItem& item : selection.items)
        if (item.kind == SelectionItem::Kind::Member) out.push_back(MemberId{item.id});
    return out;
}

}  // namespace qv::gui::tools
