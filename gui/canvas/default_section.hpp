#pragma once
// The material and section new members take: the tool's chosen profile, material and section
// while they exist, else the model's first ones, else a default steel and a default rectangular
// section created on the spot and announced in the Messages log.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>

namespace qv::gui {
class Messages;
}

namespace qv::gui::viewport::canvas {

// What the member insertion gives each new member.
struct MemberTemplate {
    std::optional<MemberProfileId> profile;  // set only when the chosen profile is used
    MaterialId material;
    SectionId section;
    EndReleases releases;
    BeamTheory theory = BeamTheory::EulerBernoulli;
    friend bool operator==(const MemberTemplate&, const MemberTemplate&) = default;
};

// The default section's name and size (m).
inline constexpr const char* kDefaultSectionName = "Rectangular 200×300";
inline constexpr double kDefaultSectionWidth = 0.2;
inline constexpr double kDefaultSectionHeight = 0.3;

// Creates the default material and section when the model has none (one Info message at most).
// Options naming deleted objects are passed over without a message.
MemberTemplate default_section_and_material(const ToolState& tools, Model& model, Messages& messages);

}  // namespace qv::gui::viewport::canvas
