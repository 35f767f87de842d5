#pragma once
// The toolkit's key indices (io.KeysDown) of the keys the shortcuts use.

#include "gui/app/shortcuts.hpp"

namespace qv::gui::platform {

int key_index(Key key);

}  // namespace qv::gui::platform
