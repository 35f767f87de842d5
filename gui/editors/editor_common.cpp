/*
 * Builds the texts the editor windows share; the captions are translated on each call, so nothing
 * is cached between frames.
 */
#include "gui/editors/editor_common.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"

namespace qv::gui::editors {

std::string problem_line(const std::string& problem) { return "\u2022 " + problem; }

std::string apply_caption() { return icons::with_icon(Icon::Check, i18n::tr("dialog-apply")); }
std::string cancel_caption() { return icons::with_icon(Icon::X, i18n::tr("dialog-cancel")); }

}  // namespace qv::gui::editors
