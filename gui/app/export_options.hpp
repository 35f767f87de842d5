#pragma once
// The option records of the Export SVG and Export report windows, held by the application state
// while each window is open.

#include "report/svg/page.hpp"

#include <cstdint>
#include <optional>

namespace qv::gui {

enum class ExportTheme : std::uint8_t { Color = 0, Print = 1 };

struct SvgExportDialog {
    double page_width = 1200.0;  // px
    double page_height = 850.0;  // px
    std::optional<svg::DiagramKind> diagram;
    bool labels = true;
    bool loads = true;
    bool deformed = true;
    bool reactions = true;
    ExportTheme theme = ExportTheme::Color;
    friend bool operator==(const SvgExportDialog&, const SvgExportDialog&) = default;
};

struct ReportExportDialog {
    bool figures = true;
    ExportTheme theme = ExportTheme::Color;
    bool buckling = true;
    friend bool operator==(const ReportExportDialog&, const ReportExportDialog&) = default;
};

}  // namespace qv::gui
