#pragma once
// The built-up section builder inside the cross-section editor window (UI library).

#include "gui/editors/section_builder.hpp"

namespace qv::gui::editors {

// The parts panel: heading, list, the selected part's buttons and fields, and the part draft.
void parts_panel(SectionEditor& editor, const Model& model, const DisplayUnits& units);

// The composite readout below the properties readout: the base material row and the stiffness
// line, shown only for a built-up section with a part of its own material.
void composite_readout_area(SectionEditor& editor, const Section& section, const Model& model,
                            const DisplayUnits& units);

}  // namespace qv::gui::editors
