/*
 * Describes the tree's headers as plain data taken from the sizes of the model's collections, and
 * supplies the title text and icon colour a drawing routine needs. A header carries a message id,
 * not a translated title, so the language is applied only when header_title runs. The fixed key is
 * untouched by the count or the language.
 */
#include "gui/panels/tree_sections.hpp"

#include "gui/i18n/i18n.hpp"

namespace qv::gui::panels::tree {

std::vector<SectionHeader> section_headers(const Model& model) {
    auto header = [](TreeSection section, std::string_view key, std::string_view title, Icon icon,
                     std::size_t count) {
        // The start state comes from the count first: 30 entries start open, 31 closed. Three
        // headers are overridden after the list is built.
        return SectionHeader{section, key, title, icon, count, default_open_for(count)};
    };
    // The order is both the display order and what the index overrides below rely on. The two
    // LoadLists headers share a section value and are told apart by their keys.
    std::vector<SectionHeader> headers = {
        header(TreeSection::Nodes, "Nodes", "tree-nodes", Icon::CircleDot, model.nodes().size()),
        header(TreeSection::Members, "Members", "tree-members", Icon::Spline, model.members().size()),
        header(TreeSection::Materials, "Materials", "tree-materials", Icon::Layers, model.materials().size()),
        header(TreeSection::Sections, "Sections", "tree-sections", Icon::SquareDashed,
               model.sections().size()),
        header(TreeSection::MemberProfiles, "MemberProfiles", "tree-member-profiles", Icon::Spline,
               model.member_profiles().size()),
        header(TreeSection::LoadCases, "Load cases", "load-cases-title", Icon::ListChecks,
               model.load_cases().size()),
        header(TreeSection::LoadCombinations, "Load combinations", "load-combinations-title", Icon::Sigma,
               model.load_combinations().size()),
        header(TreeSection::LoadLists, "Nodal loads", "load-cases-nodal-loads", Icon::ArrowDownToDot,
               model.nodal_loads().size()),
        header(TreeSection::LoadLists, "Member loads", "load-cases-member-loads", Icon::ArrowDownWideNarrow,
               model.member_loads().size()),
    };
    // Indices 0, 1 and 6 are nodes, members and load combinations, so inserting or moving an entry
    // above means changing these too. Nodes stay closed even with 5 entries, and combinations
    // start open even with 100.
    headers[0].default_open = false;
    headers[1].default_open = false;
    headers[6].default_open = true;
    return headers;
}

std::string header_title(const SectionHeader& header) {
    return i18n::tr(header.title_id) + " (" + std::to_string(header.count) + ")";
}

std::optional<Rgb> header_icon_color(Icon icon, bool dark) {
    struct Colors {
        Rgb light;
        Rgb dark;
    };
    const auto pick = [dark](Colors c) { return dark ? c.dark : c.light; };
    constexpr Colors kModel{{0x23, 0x64, 0xc8}, {0x5f, 0xa5, 0xff}};
    constexpr Colors kSupports{{0x14, 0x91, 0x69}, {0x41, 0xcd, 0xa0}};
    constexpr Colors kLoads{{0xd2, 0x5f, 0x19}, {0xf5, 0x91, 0x46}};
    constexpr Colors kResults{{0x82, 0x46, 0xcd}, {0xaf, 0x7d, 0xff}};
    // The colour hangs on the icon alone, so members and member profiles, which share Spline, look
    // the same.
    switch (icon) {
        case Icon::CircleDot:
        case Icon::Spline:
        case Icon::Layers:
        case Icon::SquareDashed: return pick(kModel);
        case Icon::Triangle: return pick(kSupports);
        case Icon::ArrowDownToDot:
        case Icon::ArrowDownWideNarrow:
        case Icon::ArrowDownToLine:
        case Icon::ListChecks:
        case Icon::Sigma: return pick(kLoads);
        case Icon::Table: return pick(kResults);
        default: return std::nullopt;
    }
}

}  // namespace qv::gui::panels::tree
