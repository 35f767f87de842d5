#pragma once
// A large frame handed to the OpenGL driver in pieces: its draw commands cut so that at most a
// given number of indices lie between two calls of a callback, which waits for the driver. A
// software driver (llvmpipe) otherwise bins the whole frame before it draws any of it and holds
// memory for all of it at once (UI library only).

#include <imgui.h>

#include <memory>
#include <vector>

namespace qv::gui::platform {

class PiecedDrawData {
public:
    // Up to `max_indices` indices (whole triangles) between two calls of `between`, which is
    // given `between_data` as its command's user data. A frame of no more indices in all is
    // passed on as it is.
    PiecedDrawData(ImDrawData& frame, unsigned max_indices, ImDrawCallback between, void* between_data);
    ~PiecedDrawData();
    PiecedDrawData(const PiecedDrawData&) = delete;
    PiecedDrawData& operator=(const PiecedDrawData&) = delete;

    // The frame to draw: the original one, or one whose cut lists share its vertices and indices.
    ImDrawData* get() { return data_; }

private:
    ImDrawData* data_;
    ImDrawData pieced_;
    std::vector<ImDrawList*> lists_;
    std::vector<std::unique_ptr<ImDrawList>> cut_;
};

// The fence calls of the current OpenGL context (3.2 or ARB_sync), looked up once.
struct DriverFence {
    void* fence_sync = nullptr;
    void* client_wait_sync = nullptr;
    void* delete_sync = nullptr;
    static DriverFence of_current_context();
};

// A draw callback: waits until the driver has drawn everything asked of it so far, through the
// command's DriverFence (its user data), else through glFinish.
void wait_for_driver(const ImDrawList* list, const ImDrawCmd* command);

}  // namespace qv::gui::platform
