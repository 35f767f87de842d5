#pragma once
// The sections of the project tree and their headers: keys, titles, icons, counts and the
// state each one starts in.

#include "core/model/model.hpp"
#include "gui/shell/icons.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::panels::tree {

// The eight sections, in the order the tree shows them.
enum class TreeSection : std::uint8_t {
    Nodes,
    Members,
    Materials,
    Sections,
    MemberProfiles,
    LoadCases,
    LoadCombinations,
    LoadLists,  // two headers: nodal loads, member loads
};

struct SectionHeader {
    TreeSection section = TreeSection::Nodes;
    // Fixed English literal; the open state is remembered under it, whatever the language.
    std::string_view key;
    std::string_view title_id;  // message id of the title
    Icon icon = Icon::CircleDot;
    std::size_t count = 0;
    // The state while nothing is remembered for the key.
    bool default_open = false;
    friend bool operator==(const SectionHeader&, const SectionHeader&) = default;
};

// Open when the section has at most 30 entries.
constexpr bool default_open_for(std::size_t count) { return count < 31; }

// The headers of the whole tree in order: nodes and members closed, load combinations open,
// every other one by `default_open_for` of its count.
std::vector<SectionHeader> section_headers(const Model& model);

// "Nodes (12)": the translated title, a blank and the count in parentheses (the header's second
// run; the icon glyph and a blank come first, in the icon colour).
std::string header_title(const SectionHeader& header);

// The colour of a header icon in the light or dark theme; none for the normal text colour.
std::optional<Rgb> header_icon_color(Icon icon, bool dark);

}  // namespace qv::gui::panels::tree
