#pragma once
// The thin window layer: one native window with an OpenGL context and the ImGui backends.
// Only platform/window_ui.cpp and main.cpp know GLFW or the ImGui backends.

#include "gui/platform/font_texture.hpp"
#include "gui/platform/repaint.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

// RGBA pixels, row by row; empty when there is no icon.
struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct WindowOptions {
    std::string app_name = "Quillvane";
    std::string title = "Quillvane";
    std::string app_id = "quillvane";
    WindowIcon icon;
    // The inner size wanted and its minimum; the window opens at what the monitor's work area
    // holds of them, frame included (window_placement.hpp).
    int width = 1280;
    int height = 800;
    int min_width = 800;
    int min_height = 500;
    // Builds the toolkit's font atlas on a thread of its own while the window opens; the toolkit
    // context is made with it. It must not touch a toolkit context. None, or an empty result:
    // the context starts with its own empty atlas.
    std::function<platform::FontAtlasPtr()> font_atlas;
};

// The pointer shapes the canvas asks for; Default leaves the pointer to the toolkit.
enum class CursorShape : std::uint8_t { Default, Crosshair, PointingHand, OpenHand, ClosedHand };

// What a frame may ask of the window. The window layer implements it over the native window;
// tests implement it with plain fields.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    // The user asked to close the window since the last frame.
    virtual bool close_requested() const = 0;
    // Keeps the window open despite this frame's close request.
    virtual void cancel_close() = 0;
    // Asks the window to close; the next frame sees it as a close request.
    virtual void request_close() = 0;
    virtual void set_title(const std::string& title) = 0;
    // Runs a frame after at most `seconds` without input; the shortest request of a frame wins.
    virtual void repaint_after(double seconds) = 0;
    // The pointer shape for this frame; the last call of a frame wins.
    virtual void set_cursor(CursorShape) {}
    // A repaint request other threads may keep; none when the window offers no wake-up.
    virtual std::shared_ptr<RepaintHandle> repaint_handle() { return nullptr; }
    // Uploads an RGBA image (row by row, `width` × `height` pixels) as a texture the toolkit can
    // draw; the texture lives as long as the window. None when the window has no renderer or the
    // image is empty.
    virtual std::optional<std::uint64_t> upload_texture(int /*width*/, int /*height*/,
                                                        const std::vector<std::uint8_t>& /*rgba*/) {
        return std::nullopt;
    }
};

// What the window drives: one frame per repaint (between ImGui::NewFrame and ImGui::Render)
// and one exit call when the window closes.
class Application {
public:
    virtual ~Application() = default;
    // The frame with access to the window. By default: update(), then the older hooks below.
    virtual void frame(WindowControl& window) {
        if (window.close_requested() && !allow_close()) window.cancel_close();
        update();
        if (const std::string wanted = window_title(); !wanted.empty()) window.set_title(wanted);
        if (const double wait = repaint_after(); wait >= 0.0) window.repaint_after(wait);
    }
    virtual void update() {}
    virtual void on_exit() {}
    // Whether the user's close request may proceed now; false keeps the window open.
    virtual bool allow_close() { return true; }
    // The title wanted after this frame; empty keeps the current one.
    virtual std::string window_title() const { return {}; }
    // Seconds until the next frame is wanted without input; negative waits for input.
    virtual double repaint_after() const { return -1.0; }
};

// Called once, after the window and its ImGui context exist and before the first frame.
using ApplicationCreator = std::function<std::unique_ptr<Application>()>;

// Runs the event loop until the window closes. Key and character events reach the toolkit at
// the start of a frame through an input queue (input_queue.hpp), so a tap shorter than a frame
// is still seen. Returns the window layer's error description when no window can be opened (no
// display, no OpenGL context).
std::expected<void, std::string> run_window(const WindowOptions& options, ApplicationCreator creator);

// Wakes the event loop from any thread so that it runs a frame.
void wake_up();

}  // namespace qv::gui
