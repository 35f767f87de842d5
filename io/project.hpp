#pragma once
// The project: what a project file holds. The structural model plus the presentation data that
// travels with it in the file.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace qv {

// A display colour, three 8-bit channels.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

// A result highlight that can be pinned as a callout. The declared order is the navigation order
// and the order of the project file's tags.
enum class HighlightKind : std::uint8_t { Deflection, Moment, Shear, Axial, Reaction };

struct Project {
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;
    Model model;
    std::map<SectionId, Rgb> section_colors;
    // Per node, the member drawn running through the joint; a node without an entry is automatic.
    std::map<NodeId, MemberId> joint_through;
    std::set<HighlightKind> pinned_results;
    DisplayUnits display_units;  // the Structural preset by default

    Project() = default;
    // A new project: the name, no description or author, an empty model (revision 0, default
    // analysis settings), no colours, joints or pins, the default display units.
    explicit Project(std::string project_name) : name(std::move(project_name)) {}

    friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace qv
