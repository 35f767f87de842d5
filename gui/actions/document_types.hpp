#pragma once
// State of the document actions kept in the application state: the recovery copy, the internal
// clipboard and the copy and paste picks. First versions; the document actions replace them
// with their full behaviour.

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv::gui {

// What the last recovery copy contained.
struct AutosaveSnapshot {
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;
    std::set<HighlightKind> pinned_results;
    DisplayUnits display_units;
    std::uint64_t revision = 0;
    friend bool operator==(const AutosaveSnapshot&, const AutosaveSnapshot&) = default;
};

struct AutosaveState {
    bool enabled = true;
    double interval = 60.0;  // s
    std::optional<double> deadline;
    std::optional<AutosaveSnapshot> last_snapshot;
    std::optional<std::filesystem::path> recovery_path;  // written by this run
    std::optional<std::filesystem::path> paused_path;    // another run's copy, reported
};

// "{stem}.autosave.json" beside the project, or "quillvane-untitled-{pid}.autosave.json" in the
// system temporary directory for an untitled project.
std::filesystem::path recovery_path(const std::optional<std::filesystem::path>& project_path,
                                    std::uint64_t pid);

// Deletes the recovery copy written by this run, if any, and forgets the autosave state
// (deadline, snapshot, paths); the switch and the interval stay.
void clear_autosave(AutosaveState& autosave);

// Nodes and members copied inside the program.
struct ClipboardCopy {
    std::vector<Node> nodes;
    std::vector<Member> members;
    std::map<NodeId, Support> supports;  // of the copied nodes
    qv::Vec2 base;                       // m
};

// Waiting for the base point of a copy or the target point of a paste.
enum class PendingPick : std::uint8_t { CopyBase, PasteTarget };

}  // namespace qv::gui
