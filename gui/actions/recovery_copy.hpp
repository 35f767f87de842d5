#pragma once
// The recovery copy: while the document has unsaved changes, a complete project file of it is
// written at most once per interval beside the project (or in the temporary directory for an
// untitled project), and deleted as soon as it is no longer needed. A file at the recovery path
// that this run did not write belongs to another run and is never touched.

#include "gui/state/document_types.hpp"
#include "io/document.hpp"

#include <optional>
#include <vector>

namespace qv::gui {

class Messages;

// Recovery copies may hold unpublished work and the untitled one lies in a shared directory:
// they are created readable by their owner only.
inline constexpr std::uint32_t kRecoveryCopyMode = 0600;
// The shortest repaint delay the step asks for.
inline constexpr double kMinAutosaveWait = 0.05;  // s

// The per-frame step, after the history step; `now` is the frame's input time. Writes, pauses
// or deletes as due and returns the delay after which a frame must run to meet the deadline
// (none when nothing is waiting).
std::optional<double> autosave_step(AutosaveState& autosave, const Document& document, bool dirty, double now,
                                    const DocumentServices& services, Messages& messages);

// The untitled recovery copies in the temporary directory that runs which no longer run left
// behind ("quillvane-untitled-{pid}.autosave.json" of another process id, a regular file of this
// user), in name order. They are announced at start-up, never opened by themselves.
std::vector<std::filesystem::path> orphaned_untitled_copies(const std::filesystem::path& temp_directory,
                                                            std::uint64_t own_pid);

// Whether anything exists at the path (its file information can be read; a dangling link
// counts).
bool something_exists_at(const std::filesystem::path& path);

}  // namespace qv::gui
