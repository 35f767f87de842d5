#pragma once
// The rows of the inspector's node and member sections and the results view controls, and the
// small drawing helpers they share (UI library). Each row block edits a copy or the model as its
// header says.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/panels/details/details.hpp"
#include "gui/panels/details/node_section.hpp"
#include "gui/state/view_state.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui::panels {

// "Ux", "Uy", "Rz": each toggle flips its flag and sets `changed`.
void restraint_toggles(bool& ux, bool& uy, bool& rz, bool& changed);

}  // namespace qv::gui::panels

namespace qv::gui::panels::inspector {

// ----- Shared helpers --------------------------------------------------------------------------

// A two-column grid salted with `salt` and the id: 8 points between columns, 5 between rows.
bool begin_props_grid(std::string_view salt, std::uint64_t id);
void end_props_grid();
// Starts a grid row with its left cell text (and tooltip) and moves to the right cell.
void row_label(std::string_view text, std::string_view tooltip = {});
// A collapsing section remembered under its salt and the object's id; the default applies only
// the first time. Returns whether it is open.
bool object_section(const SectionHeader& header, std::uint64_t id);
// Strong 14-point text, and small weak text, each shortened to the room left on the line (or
// the weak text wrapped between words when `wrap`).
void strong_text(std::string_view text);
void small_weak_text(std::string_view text, bool wrap = false);
// Small weak text beside the last item when it fits there (its longest word, when `wrap`), else
// on a line of its own.
void small_weak_beside(std::string_view text, bool wrap = false);
// A drop-down recorded under its closed text; returns whether its list is open (then call
// end_choice_box).
bool begin_choice_box(std::string_view id, const std::string& closed, float width);
void end_choice_box();
// One line of a choice list; true when clicked.
bool choice_line(std::string_view text, bool selected, std::size_t index);
// A small selectable label on the current line; true when clicked.
bool small_choice(std::string_view text, bool selected);
// A single-line text field recorded under `record_label`; true when the text changed.
bool text_field(std::string_view id, std::string& text, const std::string& hint, float width,
                std::string_view record_label, std::string_view tooltip);
void hover_text(std::string_view text);

// ----- Node section ----------------------------------------------------------------------------

void node_header(const NodeHeader& header);

struct CoordinateEdits {
    bool label_changed = false;
    bool position_changed = false;
    std::string label;  // the label buffer
    double x = 0.0;     // m
    double y = 0.0;     // m
};
// The `node_props` grid (label, X, Y), then the grid-origin button.
void coordinates(const Node& node, LengthUnit length, CoordinateEdits& edits, const Model& model,
                 WorldPoint& grid_origin);
// The 3D joint row; returns the choice to store.
std::optional<MemberId> joint_row(const Model& model, NodeId node, std::optional<MemberId> current);

// The Support & restraints body; ORs its changes into `changed`.
void support_grid(NodeId node, Support& copy, bool& changed, const Model& model);
// The Springs & settlement body: springs on the copy, then the settlement of `load_case`.
void springs_and_settlement(bool& springs_changed, NodeId node, Support& copy, Model& model,
                            const DisplayUnits& units, std::optional<LoadCaseId> load_case);

// ----- Member section --------------------------------------------------------------------------

// The member rows into the open grid; they change only the copy.
void member_section(const Model& model, const DisplayUnits& units, Member& copy);
// The end-connection rows of the member rows: the end-connections block on the member's effective
// releases, named by its nodes; a change makes the copy a frame member with the chosen flags.
bool end_connections_rows(const Model& model, Member& copy);

// ----- Results view controls -------------------------------------------------------------------

}  // namespace qv::gui::panels::inspector

namespace qv::gui::results_view {

// Source repair, the Show row, the diagram size, the deformation row and the note.
void controls(ResultsViewSettings& view, std::optional<double> auto_scale, const Model& model);

}  // namespace qv::gui::results_view
