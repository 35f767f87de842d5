/*
 * Maps each tool kind and workflow stage to its translation keys and turns them into displayed
 * text. The two texts overloads hold the tables, and the small public functions pick one field and
 * send it through i18n::tr. Shortcuts are the exception, being literal key names that are returned
 * untranslated.
 */
#include "gui/state/tool_kind.hpp"

#include "gui/i18n/i18n.hpp"

namespace qv::gui {
namespace {

// name and hint are translation keys, while shortcut is shown as it stands.
struct KindTexts {
    const char* name;
    const char* shortcut;
    const char* hint;
};

KindTexts texts(ToolKind kind) {
    switch (kind) {
        case ToolKind::Select: return {"tool-select", "Esc", "tool-select-hint"};
        case ToolKind::Node: return {"tool-node", "N", "tool-node-hint"};
        case ToolKind::Member: return {"tool-member", "M", "tool-member-hint"};
        case ToolKind::Support: return {"tool-support", "S", "tool-support-hint"};
        case ToolKind::NodalLoad: return {"tool-nodal-load", "L", "tool-nodal-load-hint"};
        case ToolKind::MemberLoad: return {"tool-member-load", "Q", "tool-member-load-hint"};
    }
    // Reached only by a value outside the enumerators, such as one cast from a larger number; it
    // is then treated as Select.
    return {"tool-select", "Esc", "tool-select-hint"};
}

struct StageTexts {
    const char* name;
    const char* hint;
};

StageTexts texts(WorkflowStage stage) {
    switch (stage) {
        case WorkflowStage::Geometry: return {"stage-geometry", "stage-geometry-hint"};
        case WorkflowStage::Supports: return {"stage-supports", "stage-supports-hint"};
        case WorkflowStage::Loads: return {"stage-loads", "stage-loads-hint"};
        case WorkflowStage::Results: return {"stage-results", "stage-results-hint"};
    }
    // A value outside the four stages reads as Geometry.
    return {"stage-geometry", "stage-geometry-hint"};
}

}  // namespace

namespace tool_kind {

// The view stays valid after the temporary struct is gone because it refers to a string literal.
std::string_view shortcut(ToolKind kind) { return texts(kind).shortcut; }

std::string label(ToolKind kind) { return i18n::tr(texts(kind).name); }

std::string tooltip(ToolKind kind) {
    const KindTexts t = texts(kind);
    // The name is translated first and then inserted into the translated title pattern, so a
    // language can place name and shortcut in its own order.
    return i18n::tr_args("tool-tooltip-title", {{"name", i18n::tr(t.name)}, {"shortcut", t.shortcut}}) +
           "\n" + i18n::tr(t.hint);
}

}  // namespace tool_kind

namespace workflow_stage {
std::string label(WorkflowStage stage) { return i18n::tr(texts(stage).name); }
std::string hint(WorkflowStage stage) { return i18n::tr(texts(stage).hint); }
}  // namespace workflow_stage

// Uses the same keys as tool_kind::label, so a renamed key has to change in both switches.
std::string tool_label(ToolKind tool) {
    switch (tool) {
        case ToolKind::Select: return i18n::tr("tool-select");
        case ToolKind::Node: return i18n::tr("tool-node");
        case ToolKind::Member: return i18n::tr("tool-member");
        case ToolKind::Support: return i18n::tr("tool-support");
        case ToolKind::NodalLoad: return i18n::tr("tool-nodal-load");
        case ToolKind::MemberLoad: return i18n::tr("tool-member-load");
    }
    return i18n::tr("tool-select");
}

}  // namespace qv::gui
