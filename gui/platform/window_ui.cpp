#include "gui/platform/window.hpp"

#include "gui/logging/logging.hpp"
#include "gui/platform/cursors.hpp"
#include "gui/platform/draw_pieces.hpp"
#include "gui/platform/font_texture.hpp"
#include "gui/platform/frame_settling.hpp"
#include "gui/platform/input_queue.hpp"
#include "gui/platform/keys.hpp"
#include "gui/platform/window_placement.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace qv::gui {
namespace {

static_assert(key_index(Key::A) == GLFW_KEY_A && key_index(Key::Z) == GLFW_KEY_Z);
static_assert(key_index(Key::Num0) == GLFW_KEY_0 && key_index(Key::Equal) == GLFW_KEY_EQUAL);
static_assert(key_index(Key::Escape) == GLFW_KEY_ESCAPE && key_index(Key::End) == GLFW_KEY_END);
static_assert(key_index(Key::F5) == GLFW_KEY_F5 && key_index(Key::F12) == GLFW_KEY_F12);
static_assert(key_index(Key::KeypadEnter) == GLFW_KEY_KP_ENTER &&
              key_index(Key::KeypadAdd) == GLFW_KEY_KP_ADD);
static_assert(key_index(Key::LeftShift) == GLFW_KEY_LEFT_SHIFT &&
              key_index(Key::RightSuper) == GLFW_KEY_RIGHT_SUPER);

// GLFW reports errors through a callback; the last one becomes the error of run_window.
thread_local std::string last_glfw_error;

void on_glfw_error(int code, const char* description) {
    last_glfw_error = "GlfwError { code: " + std::to_string(code) + ", description: \"" +
                      (description ? description : "") + "\" }";
}

std::string take_error(const char* fallback) {
    std::string error = last_glfw_error.empty() ? std::string(fallback) : last_glfw_error;
    last_glfw_error.clear();
    return error;
}

// The native window behind a frame's requests.
class GlfwWindowControl final : public WindowControl {
public:
    GlfwWindowControl(GLFWwindow* window, std::string title) : window_(window), title_(std::move(title)) {}

    void begin_frame() {
        close_requested_ = glfwWindowShouldClose(window_) != 0;
        glfwSetWindowShouldClose(window_, GLFW_FALSE);
        close_cancelled_ = false;
        close_asked_ = false;
        repaint_after_.reset();
        cursor_ = CursorShape::Default;
    }
    bool close_now() const { return close_requested_ && !close_cancelled_; }
    bool close_asked() const { return close_asked_; }
    std::optional<double> repaint_wait() const { return repaint_after_; }
    CursorShape cursor() const { return cursor_; }

    bool close_requested() const override { return close_requested_; }
    void cancel_close() override { close_cancelled_ = true; }
    void request_close() override {
        close_asked_ = true;
        glfwSetWindowShouldClose(window_, GLFW_TRUE);
    }
    void set_title(const std::string& title) override {
        if (title == title_) return;
        title_ = title;
        glfwSetWindowTitle(window_, title_.c_str());
    }
    void set_cursor(CursorShape shape) override { cursor_ = shape; }
    std::shared_ptr<RepaintHandle> repaint_handle() override { return repaint_; }
    // Wake-ups of other threads stop before the window system goes away.
    void shut_down() { repaint_->shut_down(); }

    void repaint_after(double seconds) override {
        if (!(seconds >= 0.0)) return;
        if (!repaint_after_ || seconds < *repaint_after_) repaint_after_ = seconds;
    }

    std::optional<std::uint64_t> upload_texture(int width, int height,
                                                const std::vector<std::uint8_t>& rgba) override {
        if (width <= 0 || height <= 0 ||
            rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
            return std::nullopt;
        GLuint texture = 0;
        glGenTextures(1, &texture);
        if (texture == 0) return std::nullopt;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        textures_.push_back(texture);
        return texture;
    }
    // Textures go before the GL context does.
    void delete_textures() {
        if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
        textures_.clear();
    }

private:
    GLFWwindow* window_;
    std::string title_;
    bool close_requested_ = false;
    bool close_cancelled_ = false;
    bool close_asked_ = false;
    std::optional<double> repaint_after_;
    CursorShape cursor_ = CursorShape::Default;
    std::shared_ptr<RepaintHandle> repaint_ = std::make_shared<RepaintHandle>([] { glfwPostEmptyEvent(); });
    std::vector<GLuint> textures_;
};

// The canvas's pointer shapes, made once: the crosshair and the pointing hand of the window
// system, the open and the closed hand from our own images.
class CanvasCursors {
public:
    CanvasCursors() {
        crosshair_ = glfwCreateStandardCursor(GLFW_CROSSHAIR_CURSOR);
        pointing_ = glfwCreateStandardCursor(GLFW_HAND_CURSOR);
        open_ = make(cursors::open_hand());
        closed_ = make(cursors::closed_hand());
    }
    ~CanvasCursors() {
        for (GLFWcursor* c : {crosshair_, pointing_, open_, closed_})
            if (c) glfwDestroyCursor(c);
    }
    CanvasCursors(const CanvasCursors&) = delete;
    CanvasCursors& operator=(const CanvasCursors&) = delete;

    // Shows the shape; Default hands the pointer back to the toolkit's backend.
    void apply(GLFWwindow* window, CursorShape shape) {
        ImGuiIO& io = ImGui::GetIO();
        GLFWcursor* cursor = nullptr;
        switch (shape) {
            case CursorShape::Crosshair: cursor = crosshair_; break;
            case CursorShape::PointingHand: cursor = pointing_; break;
            case CursorShape::OpenHand: cursor = open_; break;
            case CursorShape::ClosedHand: cursor = closed_; break;
            case CursorShape::Default: break;
        }
        if (!cursor) {
            io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
            shown_ = nullptr;
            return;
        }
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        if (cursor != shown_) glfwSetCursor(window, cursor);
        shown_ = cursor;
    }

private:
    static GLFWcursor* make(const cursors::CursorImage& image) {
        GLFWimage glfw{image.width, image.height, const_cast<unsigned char*>(image.rgba.data())};
        return glfwCreateCursor(&glfw, image.hot_x, image.hot_y);
    }
    GLFWcursor* crosshair_ = nullptr;
    GLFWcursor* pointing_ = nullptr;
    GLFWcursor* open_ = nullptr;
    GLFWcursor* closed_ = nullptr;
    GLFWcursor* shown_ = nullptr;
};

// Key, character and mouse button events wait in the window's input queue (its user pointer)
// and reach the toolkit at the start of a frame, so that no tap falls between two frames and
// keys typed after a click wait until the click was handled.
platform::InputQueue& queue_of(GLFWwindow* window) {
    return *static_cast<platform::InputQueue*>(glfwGetWindowUserPointer(window));
}

void queue_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    queue_of(window).push(platform::KeyEvent{key, scancode, static_cast<platform::KeyAction>(action), mods});
}

void queue_char(GLFWwindow* window, unsigned codepoint) {
    queue_of(window).push(platform::CharEvent{codepoint});
}

void queue_button(GLFWwindow* window, int button, int action, int mods) {
    queue_of(window).push(platform::MouseButtonEvent{button, static_cast<platform::KeyAction>(action), mods});
}

// The toolkit reads the pointer's place itself each frame; a move only needs noting.
void note_cursor_pos(GLFWwindow* window, double, double) { queue_of(window).note_pointer(); }

void note_scroll(GLFWwindow* window, double x, double y) {
    ImGui_ImplGlfw_ScrollCallback(window, x, y);
    queue_of(window).note_pointer();
}

void note_cursor_enter(GLFWwindow* window, int entered) {
    ImGui_ImplGlfw_CursorEnterCallback(window, entered);
    queue_of(window).note_pointer();
}

// Hands the backend the events this frame sees; true when there were any.
bool deliver_input(GLFWwindow* window, platform::InputQueue& queue) {
    const std::vector<platform::InputEvent> events = queue.take_frame();
    for (const platform::InputEvent& event : events) {
        if (const auto* key = std::get_if<platform::KeyEvent>(&event))
            ImGui_ImplGlfw_KeyCallback(window, key->key, key->scancode, static_cast<int>(key->action),
                                       key->mods);
        else if (const auto* c = std::get_if<platform::CharEvent>(&event))
            ImGui_ImplGlfw_CharCallback(window, c->codepoint);
    }
    return !events.empty();
}

// The backend reads the buttons from the window system; the frame sees the queue's instead.
void apply_buttons(const platform::InputQueue& queue) {
    ImGuiIO& io = ImGui::GetIO();
    for (int b = 0; b < platform::InputQueue::kButtonCount; ++b) io.MouseDown[b] = queue.button_down(b);
}

static_assert(static_cast<int>(platform::KeyAction::Release) == GLFW_RELEASE &&
              static_cast<int>(platform::KeyAction::Press) == GLFW_PRESS &&
              static_cast<int>(platform::KeyAction::Repeat) == GLFW_REPEAT);
static_assert(platform::InputQueue::kKeyCount == IM_ARRAYSIZE(ImGuiIO::KeysDown));
static_assert(platform::InputQueue::kButtonCount == IM_ARRAYSIZE(ImGuiIO::MouseDown));

// Sizes the window, still hidden, to what the primary monitor's work area holds with the frame
// the window system will draw (known before the window shows where the window manager tells
// it). The window manager places a window that fits; one cut to the work area goes where it
// lies wholly in that area, title bar included, as no other place holds it.
void place_on_screen(GLFWwindow* window, const WindowOptions& options) {
    ScreenArea area;
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor())
        glfwGetMonitorWorkarea(monitor, &area.x, &area.y, &area.width, &area.height);
    FrameExtents frame;
    glfwGetWindowFrameSize(window, &frame.left, &frame.top, &frame.right, &frame.bottom);
    ScreenArea now{0, 0, options.width, options.height};
    glfwGetWindowPos(window, &now.x, &now.y);
    const auto placed = place_window(now, options.min_width, options.min_height, area, frame);
    if (!placed) {
        glfwSetWindowSizeLimits(window, options.min_width, options.min_height, GLFW_DONT_CARE,
                                GLFW_DONT_CARE);
        return;
    }
    const ScreenArea& inner = placed->inner;
    glfwSetWindowSizeLimits(window, placed->min_width, placed->min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    if (inner.width != now.width || inner.height != now.height)
        glfwSetWindowSize(window, inner.width, inner.height);
    const bool cut = inner.width < now.width || inner.height < now.height;
    if (cut && (inner.x != now.x || inner.y != now.y)) glfwSetWindowPos(window, inner.x, inner.y);
}

}  // namespace

void wake_up() { glfwPostEmptyEvent(); }

std::expected<void, std::string> run_window(const WindowOptions& options, ApplicationCreator creator) {
    // The atlas is built while the window system starts and loads its OpenGL driver, which is
    // most of the start; the thread ends before the toolkit context is made.
    platform::FontAtlasPtr atlas;
    std::jthread atlas_builder;
    if (options.font_atlas) atlas_builder = std::jthread([&] { atlas = options.font_atlas(); });
    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) return std::unexpected(take_error("the window system could not be initialised"));

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    // Shown once it is placed.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window) {
        std::string error = take_error("the window could not be created");
        glfwTerminate();
        return std::unexpected(std::move(error));
    }
    if (!options.icon.rgba.empty()) {
        GLFWimage image{options.icon.width, options.icon.height,
                        const_cast<unsigned char*>(options.icon.rgba.data())};
        glfwSetWindowIcon(window, 1, &image);
    }
    place_on_screen(window, options);
    glfwShowWindow(window);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    if (atlas_builder.joinable()) atlas_builder.join();
    ImGui::CreateContext(atlas.get());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    // Our key, character and button callbacks replace the backend's and feed it through the
    // queue.
    platform::InputQueue input;
    glfwSetWindowUserPointer(window, &input);
    glfwSetKeyCallback(window, queue_key);
    glfwSetCharCallback(window, queue_char);
    glfwSetMouseButtonCallback(window, queue_button);
    glfwSetCursorPosCallback(window, note_cursor_pos);
    glfwSetScrollCallback(window, note_scroll);
    glfwSetCursorEnterCallback(window, note_cursor_enter);
    ImGui_ImplOpenGL3_Init("#version 130");
    // A large drawing's list holds its vertices under several offsets, as 16-bit indices reach
    // 65,536 of them. The renderer takes the offsets from OpenGL 3.2 on; below that each offset's
    // part of a list goes to it as a list of its own.
    const bool renderer_takes_offsets =
        (ImGui::GetIO().BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset) != 0;
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    std::unique_ptr<Application> app = creator();
    const unsigned font_texture = platform::create_font_texture();
    GlfwWindowControl control(window, options.title);
    auto canvas_cursors = std::make_unique<CanvasCursors>();
    const auto frame_log = logging::get("quillvane::frame");
    FrameSettling settling;
    // About 5,000 triangles reach the driver at a time; with the one it still draws, as many as
    // one piece of twice the size would bin at once.
    constexpr unsigned kIndicesPerPiece = 15'000;
    platform::DriverFence fence = platform::DriverFence::of_current_context();
    std::uint64_t frame_number = 0;
    while (true) {
        control.begin_frame();
        const bool took_events = deliver_input(window, input);
        const bool had_input = input.take_pointer() || took_events;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        apply_buttons(input);
        ImGui::NewFrame();
        ++frame_number;
        // Trace lines at the start of a frame and after it is on screen (off by default) let
        // scripted runs count idle frames and time what a frame shows.
        if (frame_log->should_log(spdlog::level::trace)) {
            frame_log->trace("frame {}", frame_number);
            frame_log->flush();
        }
        app->frame(control);
        canvas_cursors->apply(window, control.cursor());
        ImGui::Render();
        int fb_width = 0;
        int fb_height = 0;
        glfwGetFramebufferSize(window, &fb_width, &fb_height);
        glViewport(0, 0, fb_width, fb_height);
        glClearColor(0.12f, 0.12f, 0.13f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        {
            platform::OffsetFreeDrawData offset_free(*ImGui::GetDrawData(), !renderer_takes_offsets);
            platform::PiecedDrawData pieces(*offset_free.get(), kIndicesPerPiece, platform::wait_for_driver,
                                            &fence);
            ImGui_ImplOpenGL3_RenderDrawData(pieces.get());
            fence.end_frame();
        }
        glfwSwapBuffers(window);
        if (frame_log->should_log(spdlog::level::trace)) {
            frame_log->trace("frame {} presented", frame_number);
            frame_log->flush();
        }
        if (control.close_now()) break;

        // Idle means waiting: a wait that returns (input or a delayed repaint) is followed by a
        // few frames for hover and animation states to settle, and by more while the layout
        // still changes (a click's effect shows in panels drawn earlier only on the next frame,
        // and a table that appears then fits its columns over the frames after), then the loop
        // waits again. Input taken by a frame starts a round also when the last poll of the
        // round brought it, or that frame would show it without the frames after it.
        settling.after_frame(layout_signature());
        if (had_input) settling.took_input();
        bool waited = false;
        if (settling.take_frame() || control.close_asked() || input.waiting()) {
            glfwPollEvents();
        } else if (const auto wait = control.repaint_wait()) {
            glfwWaitEventsTimeout(*wait);
            waited = true;
        } else {
            glfwWaitEvents();
            waited = true;
        }
        settling.after_wait(waited, ImGui::GetIO().WantTextInput || ImGui::IsAnyMouseDown());
    }
    app->on_exit();
    app.reset();
    control.shut_down();
    control.delete_textures();
    canvas_cursors.reset();
    platform::delete_font_texture(font_texture);

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return {};
}

}  // namespace qv::gui
