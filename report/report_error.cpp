/*
 * Turns an error into one sentence, putting a prefix before the message except for a stop, which
 * ignores it.
 */
#include "report/report_error.hpp"

namespace qv::report {

std::string ReportError::display() const {
    switch (kind) {
        case Kind::RenderFigure: return "cannot render a drawing of the report: " + message;
        case Kind::WriteDocument: return "cannot write the report document: " + message;
        case Kind::Cancelled: return "the report was stopped";
    }
    return message;
}

}  // namespace qv::report
