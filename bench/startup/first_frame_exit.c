// Preloaded into the window program by the start-up benchmark: the first buffer swap is shown,
// then the process ends at once with status 0, so that its run time is its start-up to the first
// frame.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

typedef struct GLFWwindow GLFWwindow;

void glfwSwapBuffers(GLFWwindow* window) {
    void (*swap)(GLFWwindow*) = (void (*)(GLFWwindow*))dlsym(RTLD_NEXT, "glfwSwapBuffers");
    if (swap) swap(window);
    _exit(swap ? 0 : 3);
}
