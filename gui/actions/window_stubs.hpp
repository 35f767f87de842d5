#pragma once
// Window states the shell holds for windows built elsewhere; each is a stand-in with the shape
// the shell relies on.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"

#include <optional>

namespace qv::gui {

// Replaced by the export SVG window.
struct ExportSvgWindowState {};
// Replaced by the export report window.
struct ExportReportWindowState {};
// Replaced by the truss generator window.
struct TrussWindowState {};

// The four editor windows, each closed or open on an object. Replaced by the editor windows
// host.
struct EditorWindows {
    std::optional<MaterialId> material;
    std::optional<SectionId> section;
    std::optional<MemberProfileId> profile;
    std::optional<LoadCombinationId> combination;

    bool any_open() const { return material || section || profile || combination; }
    void close_all() { *this = {}; }
    // Closes each editor whose object is gone.
    void close_orphans(const Model& model) {
        if (material && !model.material_by_id(*material)) material.reset();
        if (section && !model.section_by_id(*section)) section.reset();
        if (profile && !model.member_profile_by_id(*profile)) profile.reset();
        if (combination && !model.load_combination_by_id(*combination)) combination.reset();
    }
};

}  // namespace qv::gui
