#pragma once
// The truss generator: a pure geometry function (the truss window previews it every frame) and
// the insertion of that geometry into the model with the member tool's options.

#include "core/model/model.hpp"
#include "gui/state/tool_state.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui {

class Messages;

namespace tools::truss_gen {

enum class TrussStyle : std::uint8_t {
    Pratt = 0,
    Howe = 1,
    Warren = 2,
    WarrenVerticals = 3,
    PitchedPratt = 4,
    PitchedHowe = 5,
    Bowstring = 6
};

enum class TrussConnections : std::uint8_t { PinJointed = 0, ContinuousChords = 1, RigidFrame = 2 };

// The plain English labels the window shows and the generated message quotes.
std::string_view style_label(TrussStyle style);
std::string_view connections_label(TrussConnections connections);

struct TrussParams {
    double origin_x = 0.0;  // m, left end of the bottom chord
    double origin_y = 0.0;
    double span = 12.0;   // m
    double height = 2.0;  // m
    std::uint64_t panels = 6;
    TrussStyle style = TrussStyle::Pratt;
    TrussConnections connections = TrussConnections::PinJointed;
    bool add_supports = true;
    friend bool operator==(const TrussParams&, const TrussParams&) = default;
};

struct TrussMember {
    std::size_t start = 0;  // indices into the nodes
    std::size_t end = 0;
    bool chord = false;  // bottom or top chord; false for posts and diagonals
    friend bool operator==(const TrussMember&, const TrussMember&) = default;
};

struct TrussSupport {
    std::size_t node = 0;
    Support support;
    friend bool operator==(const TrussSupport&, const TrussSupport&) = default;
};

struct TrussGeometry {
    std::vector<qv::Vec2> nodes;  // m, in creation order
    std::vector<TrussMember> members;
    std::vector<TrussSupport> supports;
};

// The panel count used: clamped to 2..40, raised to even for the pitched and arched styles.
std::uint64_t panel_count(std::uint64_t panels, TrussStyle style);

// The geometry, or the first failing check's text ("Span must be positive.", "Height must be
// positive.", "Origin must be finite.").
std::expected<TrussGeometry, std::string> truss_geometry(const TrussParams& params);

// The end releases of a member of the connection mode.
EndReleases member_releases(TrussConnections connections, bool chord);

struct TrussCounts {
    std::uint64_t nodes = 0;    // created (reused nodes are not counted)
    std::uint64_t members = 0;  // added (duplicates are skipped)
    friend bool operator==(const TrussCounts&, const TrussCounts&) = default;
};

// Inserts the geometry: nodes found or created, members added (an existing member between the
// same nodes is skipped), supports set, the selection replaced by every node and added member,
// `truss-generated` logged. A refusal ends it with its English text, keeping what was added.
std::expected<TrussCounts, std::string> generate_truss(const TrussParams& params, Model& model,
                                                       const ToolState& tools, Selection& selection,
                                                       Messages& messages);

}  // namespace tools::truss_gen
}  // namespace qv::gui
