/*
 * Maps the shortcut keys to GLFW key codes with a single stateless switch, so that the result can
 * index the toolkit's key-down array.
 */
#include "gui/platform/keys.hpp"

#include <GLFW/glfw3.h>

namespace qv::gui::platform {

int key_index(Key key) {
    switch (key) {
        case Key::S: return GLFW_KEY_S;
        case Key::Z: return GLFW_KEY_Z;
        case Key::Y: return GLFW_KEY_Y;
        case Key::O: return GLFW_KEY_O;
        case Key::N: return GLFW_KEY_N;
        case Key::F5: return GLFW_KEY_F5;
        case Key::Escape: return GLFW_KEY_ESCAPE;
        // The digits map to the main row; GLFW gives the keypad digits codes of their own.
        case Key::Num1: return GLFW_KEY_1;
        case Key::Num2: return GLFW_KEY_2;
        case Key::Num3: return GLFW_KEY_3;
        case Key::Num4: return GLFW_KEY_4;
        case Key::M: return GLFW_KEY_M;
        case Key::B: return GLFW_KEY_B;
        case Key::L: return GLFW_KEY_L;
        case Key::Q: return GLFW_KEY_Q;
        case Key::Delete: return GLFW_KEY_DELETE;
        case Key::Backspace: return GLFW_KEY_BACKSPACE;
        case Key::Home: return GLFW_KEY_HOME;
        case Key::G: return GLFW_KEY_G;
        case Key::V: return GLFW_KEY_V;
        case Key::C: return GLFW_KEY_C;
        case Key::X: return GLFW_KEY_X;
    }
    // A key with no case gets GLFW_KEY_UNKNOWN, which is -1, so check the result before indexing
    // with it.
    return GLFW_KEY_UNKNOWN;
}

}  // namespace qv::gui::platform
