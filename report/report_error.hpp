#pragma once
// The error of every report and drawing operation that can fail.

#include <string>

namespace qv::report {

struct ReportError {
    enum class Kind { RenderFigure, WriteDocument, Cancelled };
    Kind kind;
    std::string message;

    static ReportError render_figure(std::string message) { return {Kind::RenderFigure, std::move(message)}; }
    static ReportError write_document(std::string message) {
        return {Kind::WriteDocument, std::move(message)};
    }
    // The caller stopped the build (ReportProgress).
    static ReportError cancelled() { return {Kind::Cancelled, {}}; }

    // "cannot render a drawing of the report: {}", "cannot write the report document: {}" or
    // "the report was stopped".
    std::string display() const;
};

}  // namespace qv::report
