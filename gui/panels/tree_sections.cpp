#include "gui/panels/tree_sections.hpp"

#include "gui/i18n/i18n.hpp"

#include <array>

namespace qv::gui::panels::tree {

std::vector<SectionHeader> section_headers(const Model& model) {
    auto header = [](TreeSection section, std::string_view key, std::string_view title, std::string_view icon,
                     std::size_t count) {
        return SectionHeader{section, key, title, icon, count, default_open_for(count)};
    };
    std::vector<SectionHeader> headers = {
        header(TreeSection::Nodes, "Nodes", "tree-nodes", "circle-dot", model.nodes().size()),
        header(TreeSection::Members, "Members", "tree-members", "spline", model.members().size()),
        header(TreeSection::Materials, "Materials", "tree-materials", "layers", model.materials().size()),
        header(TreeSection::Sections, "Sections", "tree-sections", "square-dashed", model.sections().size()),
        header(TreeSection::MemberProfiles, "MemberProfiles", "tree-member-profiles", "spline",
               model.member_profiles().size()),
        header(TreeSection::LoadCases, "Load cases", "load-cases-title", "list-checks",
               model.load_cases().size()),
        header(TreeSection::LoadCombinations, "Load combinations", "load-combinations-title", "sigma",
               model.load_combinations().size()),
        header(TreeSection::LoadLists, "Nodal loads", "load-cases-nodal-loads", "arrow-down-to-dot",
               model.nodal_loads().size()),
        header(TreeSection::LoadLists, "Member loads", "load-cases-member-loads", "arrow-down-wide-narrow",
               model.member_loads().size()),
    };
    headers[0].default_open = false;
    headers[1].default_open = false;
    headers[6].default_open = true;
    return headers;
}

std::string header_title(const SectionHeader& header) {
    return i18n::tr(header.title_id) + " (" + std::to_string(header.count) + ")";
}

std::optional<Rgb> header_icon_color(std::string_view icon, bool dark) {
    struct Group {
        std::array<std::string_view, 5> icons;
        Rgb light;
        Rgb dark;
    };
    static constexpr std::array<Group, 4> kGroups = {{
        {{"circle-dot", "spline", "layers", "square-dashed", ""}, {0x23, 0x64, 0xc8}, {0x5f, 0xa5, 0xff}},
        {{"triangle", "", "", "", ""}, {0x14, 0x91, 0x69}, {0x41, 0xcd, 0xa0}},
        {{"arrow-down-to-dot", "arrow-down-wide-narrow", "arrow-down-to-line", "list-checks", "sigma"},
         {0xd2, 0x5f, 0x19},
         {0xf5, 0x91, 0x46}},
        {{"table", "", "", "", ""}, {0x82, 0x46, 0xcd}, {0xaf, 0x7d, 0xff}},
    }};
    if (icon.empty()) return std::nullopt;
    for (const Group& group : kGroups)
        for (std::string_view name : group.icons)
            if (name == icon) return dark ? group.dark : group.light;
    return std::nullopt;
}

}  // namespace qv::gui::panels::tree
