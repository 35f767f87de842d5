#pragma once
// The error of every report and drawing operation that can fail.

#include <string>

namespace qv::report {

struct ReportError {
    enum class Kind { RenderFigure, WriteDocument };
    Kind kind;
    std::string message;

    static ReportError render_figure(std::string message) { return {Kind::RenderFigure, std::move(message)}; }
    static ReportError write_document(std::string message) {
        return {Kind::WriteDocument, std::move(message)};
    }

    // "cannot render a drawing of the report: {}" or "cannot write the report document: {}".
    std::string display() const;
};

}  // namespace qv::report
