#pragma once
// State of the document actions kept in the application state: the recovery copy, the internal
// clipboard and the copy and paste picks.

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "io/atomic_write.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace qv::gui {

class FileDialogs;

// What the last recovery copy contained. The model is compared through its revision only.
struct DocumentSnapshot {
    std::uint64_t revision = 0;
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;
    DisplayUnits display_units;
    std::map<SectionId, Rgb> section_colors;
    std::map<NodeId, MemberId> joint_through;
    std::set<HighlightKind> pinned_results;
    friend bool operator==(const DocumentSnapshot&, const DocumentSnapshot&) = default;
};

DocumentSnapshot snapshot_of(const Project& project);

struct AutosaveState {
    bool enabled = true;
    double interval = 60.0;  // s
    std::optional<double> deadline;
    std::optional<DocumentSnapshot> last_snapshot;
    std::optional<std::filesystem::path> written_path;  // the copy this run wrote
    std::optional<std::filesystem::path> paused_path;   // another run's copy, reported
};

// What the document actions take from the system: the file dialogs (none: every dialog counts
// as cancelled), the directory and process id that name an untitled project's recovery copy, and
// the calls that put saved and exported bytes on the device (none: the system's).
struct DocumentServices {
    FileDialogs* dialogs = nullptr;
    std::filesystem::path temp_directory = "/tmp";
    std::uint64_t pid = 0;
    const io::WriteCalls* write_calls = nullptr;
};

// "{stem}.autosave.json" beside the project file, stem being the file name without its last
// extension ("project" as the stem when the path has no file name), or
// "quillvane-untitled-{pid}.autosave.json" in `temp_directory` without a path, and also when the
// copy's name would be longer than a file name may be.
std::filesystem::path recovery_path(const std::optional<std::filesystem::path>& project_path,
                                    const std::filesystem::path& temp_directory, std::uint64_t pid);

// The project a recovery copy belongs to, found in the copy's folder: the one file there (not a
// directory) whose recovery path is the copy. `project` is none for an untitled copy
// ("quillvane-untitled-{digits}.autosave.json"), and when no file or several files of the folder
// have that recovery path (or the folder cannot be read). None for a name that no file's copy
// has (".autosave.json" alone included).
struct RecoveryOwner {
    std::optional<std::filesystem::path> project;
};
std::optional<RecoveryOwner> recovery_copy_owner(const std::filesystem::path& copy);

// The file name that saving the work of a recovery copy beside a file proposes: "{stem}.json";
// none for an untitled copy or a name that is no copy's.
std::optional<std::string> recovered_save_name(const std::filesystem::path& copy);

// Deletes the recovery copy written by this run, if any (a failure is ignored), and forgets
// the deadline, the snapshot and both paths; the switch and the interval stay.
void clear_autosave(AutosaveState& autosave);

// The content of the internal clipboard; every list in ascending id order of its source.
struct CopySet {
    std::vector<Node> nodes;
    std::vector<Member> members;
    std::vector<std::pair<NodeId, Support>> supports;
    std::vector<std::tuple<LoadCaseId, NodeId, SupportDisplacement>> support_displacements;
    std::vector<NodalLoad> nodal_loads;
    std::vector<MemberLoad> member_loads;
    qv::Vec2 base_point;  // m: the point a paste target pick puts under the pointer
};

// A copy waiting for its base point, and a paste waiting for its target point.
struct CopyBasePick {
    CopySet copy;
};
struct PasteTargetPick {};
using PendingPick = std::variant<CopyBasePick, PasteTargetPick>;

}  // namespace qv::gui
