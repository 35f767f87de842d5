#pragma once
// The Diagnostics tab of the bottom panel: the findings of an analysis that failed for the live
// revision and the model's validation findings (cached by revision), filtered by severity, each
// row with its code, its object (a link when the object has a place in the views) and its
// message. Built without the toolkit; diagnostics_tab_ui.cpp draws it.

#include "core/model/model.hpp"
#include "gui/results/text_tone.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/tool_state.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

// The two severity switches of the tab; both on at start, never saved.
struct DiagnosticsFilter {
    bool show_errors = true;
    bool show_warnings = true;
    bool shows(const Diagnostic& diagnostic) const {
        return diagnostic.severity == DiagnosticSeverity::Error ? show_errors : show_warnings;
    }
};

namespace diagnostics {

// Where a diagnostic's object is shown: the node or member and a point in m.
struct FocusTarget {
    SelectionItem item;
    qv::Vec2 point;
    friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

// A node or support: the node at its position; a nodal load: its node; a member: the midpoint of
// its end points; a member load: its member's midpoint. None for every other kind and for
// anything the model no longer holds.
std::optional<FocusTarget> row_target(const Model& model, EntityKind kind, std::uint64_t id);

// One row of a diagnostics table.
struct DiagnosticRow {
    std::string code;  // severity glyph, two blanks, the code
    TextTone tone = TextTone::Error;
    std::string code_hint;  // the "diag-" description of the code
    std::string object;     // empty when the diagnostic names no object
    bool link = false;      // the object has a target: a click focuses it
};

// The glyphs of the two severities: circle-x (error), triangle-alert (warning).
struct SeverityGlyphs {
    std::string error;
    std::string warning;
};

// The row of one diagnostic: entity name, then " (label)" for a node, support or member whose
// label is set and not blank.
DiagnosticRow diagnostic_row(const Diagnostic& diagnostic, const Model& model, const SeverityGlyphs& glyphs);

// One table: the indices of the shown diagnostics into `list`; no table is drawn without rows.
struct DiagnosticsTable {
    const char* grid_id = "";
    const std::vector<Diagnostic>* list = nullptr;
    std::vector<std::size_t> rows;
};

struct DiagnosticsTabView {
    std::string show_label;      // "Show"
    std::string errors_label;    // "errors"
    std::string warnings_label;  // "warnings"
    std::array<std::string, 3> headers;
    std::string focus_hint;                   // the hover text of object links
    std::optional<std::string> failure_line;  // with current analysis findings
    std::optional<DiagnosticsTable> analysis_table;
    bool validation_part = false;  // false after a validation failure
    std::string validation_summary;
    std::optional<DiagnosticsTable> validation_table;
};

// The tab's content for this frame; refreshes the cache when the validation part is shown. The
// findings of a failure other than validation are kept in `analysis_findings`; the tables point
// into them, the analysis slot and the cache.
DiagnosticsTabView build_tab(const AnalysisState& analysis, const Model& model, ValidationCache& cache,
                             const DiagnosticsFilter& filter, std::vector<Diagnostic>& analysis_findings);

}  // namespace diagnostics
}  // namespace qv::gui
