#pragma once
// The Export SVG and Export report windows' bodies and their shared option rows (UI library).

#include "gui/app/export_options.hpp"
#include "gui/app/exports.hpp"

#include <optional>

namespace qv::gui {

namespace export_rows {

// "Theme" with Color and Print (black); disabled keeps the value.
void figure_theme(bool enabled, ExportTheme& theme);
// "Elastic buckling result": unticked and disabled without a result; the choice survives that.
void report_buckling(bool available, bool& include);
// Deformed shape, reactions and the diagram row, disabled as a group.
void svg_results(bool enabled, bool& deformed, bool& reactions, std::optional<svg::DiagramKind>& diagram);

}  // namespace export_rows

namespace export_windows {

// The bodies: `confirm` is set by Export…, `keep_open` cleared by Cancel.
void svg_body(SvgExportDialog& dialog, const exports::SvgFacts& facts, bool& confirm, bool& keep_open);
void report_body(ReportExportDialog& dialog, const exports::ReportFacts& facts, bool& confirm,
                 bool& keep_open);

}  // namespace export_windows
}  // namespace qv::gui
