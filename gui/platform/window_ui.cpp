#include "gui/platform/window.hpp"

#include "gui/platform/keys.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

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

}  // namespace

void wake_up() { glfwPostEmptyEvent(); }

std::expected<void, std::string> run_window(const WindowOptions& options, ApplicationCreator creator) {
    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) return std::unexpected(take_error("the window system could not be initialised"));

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    GLFWwindow* window =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window) {
        std::string error = take_error("the window could not be created");
        glfwTerminate();
        return std::unexpected(std::move(error));
    }
    glfwSetWindowSizeLimits(window, options.min_width, options.min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    if (!options.icon.rgba.empty()) {
        GLFWimage image{options.icon.width, options.icon.height,
                        const_cast<unsigned char*>(options.icon.rgba.data())};
        glfwSetWindowIcon(window, 1, &image);
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 130");

    std::unique_ptr<Application> app = creator();
    std::string title = options.title;
    // A few frames after input keep hover and animation states settling without busy-looping.
    int settle_frames = 3;
    while (true) {
        if (glfwWindowShouldClose(window)) {
            if (app->allow_close()) break;
            glfwSetWindowShouldClose(window, GLFW_FALSE);
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        app->update();
        ImGui::Render();
        int fb_width = 0;
        int fb_height = 0;
        glfwGetFramebufferSize(window, &fb_width, &fb_height);
        glViewport(0, 0, fb_width, fb_height);
        glClearColor(0.12f, 0.12f, 0.13f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);

        if (const std::string wanted = app->window_title(); !wanted.empty() && wanted != title) {
            title = wanted;
            glfwSetWindowTitle(window, title.c_str());
        }
        if (settle_frames > 0) {
            --settle_frames;
            glfwPollEvents();
        } else if (const double wait = app->repaint_after(); wait >= 0.0) {
            glfwWaitEventsTimeout(wait);
        } else {
            glfwWaitEvents();
        }
        if (ImGui::GetIO().WantTextInput || ImGui::IsAnyMouseDown())
            settle_frames = 1;
        else if (settle_frames == 0)
            settle_frames = 2;
    }
    app->on_exit();
    app.reset();

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return {};
}

}  // namespace qv::gui
