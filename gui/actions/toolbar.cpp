/*
 * Turns the toolbar context into ready-made texts, colours and enabled flags without drawing
 * anything. The model is built afresh from the context on each call and keeps no link to it, so
 * the drawing code can read it freely while it changes the view. The small helpers choose colours,
 * icons and tooltips, and the click and toggle functions tell the drawing code what an input
 * means.
 */
#include "gui/actions/toolbar.hpp"

#include "gui/i18n/i18n.hpp"

namespace qv::gui::toolbar {

// The limit itself is not narrow: 1039 px gives the tight spacing, 1040 px keeps the theme's.
RowSpacing row_spacing(float available_width, RowSpacing theme) {
    if (available_width < kNarrowWidth) return {4.0f, {5.0f, 4.0f}};
    return theme;
}

Color stage_color(WorkflowStage stage, bool dark) {
    switch (stage) {
        case WorkflowStage::Geometry: return dark ? Color::hex(0x5fa5ff) : Color::hex(0x2364c8);
        case WorkflowStage::Supports: return dark ? Color::hex(0x41cda0) : Color::hex(0x149169);
        case WorkflowStage::Loads: return dark ? Color::hex(0xf59146) : Color::hex(0xd25f19);
        case WorkflowStage::Results: return dark ? Color::hex(0xaf7dff) : Color::hex(0x8246cd);
    }
    // Reached only by a value outside the four enumerators; it falls back to the light Geometry
    // colour.
    return Color::hex(0x2364c8);
}

Icon stage_icon(WorkflowStage stage) {
    switch (stage) {
        case WorkflowStage::Geometry: return Icon::Spline;
        case WorkflowStage::Supports: return Icon::Triangle;
        case WorkflowStage::Loads: return Icon::ArrowDownToLine;
        case WorkflowStage::Results: return Icon::Table;
    }
    return Icon::Spline;
}

Color stage_outline(Color color) { return color.scaled(0.45f); }

// The label is put into the translated text as the argument "what"; empty_id is translated without
// arguments.
std::string history_label(const char* label_id, const char* empty_id,
                          const std::optional<std::string>& label) {
    return label ? i18n::tr_args(label_id, {{"what", *label}}) : i18n::tr(empty_id);
}

std::string with_key(std::string_view text, std::string_view key) {
    std::string out(text);
    out += " (";
    out += key;
    out += ')';
    return out;
}

ToolbarModel toolbar_model(const ToolbarContext& context, bool dark) {
    ToolbarModel m;
    for (std::size_t i = 0; i < m.stages.size(); ++i) {
        // The index becomes the stage, so the enumerators must run from 0 to 3 in the order the
        // buttons are to appear.
        const auto stage = static_cast<WorkflowStage>(i);
        m.stages[i] = {stage,
                       icons::glyph_text(stage_icon(stage)),
                       workflow_stage::label(stage),
                       workflow_stage::hint(stage),
                       stage_color(stage, dark),
                       stage == context.stage};
    }
    m.view_2d = icons::with_icon(Icon::Square, i18n::tr("toolbar-view-2d"));
    m.view_3d = icons::with_icon(Icon::Box, i18n::tr("toolbar-view-3d"));
    m.view_hint = with_key(i18n::tr("toolbar-view-mode-hint"), "V");
    // The enabled flag and the tooltip come from the same optional, so a disabled button shows the
    // empty text, still followed by its key.
    m.undo = {
        Icon::Undo2, context.undo_label.has_value(),
        with_key(history_label("menu-edit-undo", "menu-edit-undo-empty", context.undo_label), "Ctrl+Z")};
    m.redo = {
        Icon::Redo2, context.redo_label.has_value(),
        with_key(history_label("menu-edit-redo", "menu-edit-redo-empty", context.redo_label), "Ctrl+Y")};
    m.solve = icons::with_icon(Icon::Play, i18n::tr("toolbar-solve"));
    m.solve_hint = with_key(i18n::tr("toolbar-solve-hint"), "F5");
    m.auto_solve_hint = i18n::tr("toolbar-auto-solve");
    m.fit = {Icon::Scan, true, with_key(i18n::tr("toolbar-fit-hint"), "Home")};
    m.zoom_in = {Icon::ZoomIn, true, i18n::tr("toolbar-zoom-in")};
    m.zoom_out = {Icon::ZoomOut, true, i18n::tr("toolbar-zoom-out")};
    m.show = icons::with_icon(Icon::Eye, i18n::tr("toolbar-show"));
    m.show_hint = i18n::tr("toolbar-show-hint");
    return m;
}

ToolbarAction stage_click(WorkflowStage clicked, WorkflowStage current) {
    if (clicked == current) return ToolbarAction::None;
    // Relies on ToolbarAction giving its stage requests the same numbers as WorkflowStage;
    // reordering either enum alone would select the wrong stage.
    return static_cast<ToolbarAction>(clicked);
}

// Each entry points at a ViewState member, so one loop can edit the flags without a switch. The
// label id must be unique, since view_toggles also uses it as the check box's identity; two
// entries already share an icon.
std::array<ViewToggle, 6> view_toggle_list() {
    return {{
        {Icon::Grid3x3, "menu-view-grid", &ViewState::show_grid},
        {Icon::Tag, "menu-view-node-labels", &ViewState::show_node_labels},
        {Icon::Tag, "menu-view-member-labels", &ViewState::show_member_labels},
        {Icon::Ruler, "menu-view-dimensions", &ViewState::show_dimensions},
        {Icon::Pin, "menu-view-callouts", &ViewState::show_callouts},
        {Icon::ArrowDownToLine, "toolbar-show-loads", &ViewState::show_loads},
    }};
}

}  // namespace qv::gui::toolbar
