/*
 * Defines the pinned callout painter with an empty body, so calling it draws nothing.
 */
#include "gui/app/central_view_stubs.hpp"

namespace qv::gui::result_highlights {

void paint_pinned(const viewport::canvas::CanvasResponse&, const analysis::CaseResults&, const Model&,
                  const DisplayUnits&, const std::set<HighlightKind>&) {}

}  // namespace qv::gui::result_highlights
