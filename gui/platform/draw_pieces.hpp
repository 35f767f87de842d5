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

// A frame for a renderer that takes no vertex offsets (OpenGL below 3.2): a list whose commands
// lie under several offsets goes over as one list per run of commands under one offset, each
// sharing the indices and the vertices from its offset on, its commands at offset 0. With
// `split` false, or no offset in use, the frame is passed on as it is.
class OffsetFreeDrawData {
public:
    OffsetFreeDrawData(ImDrawData& frame, bool split);
    ~OffsetFreeDrawData();
    OffsetFreeDrawData(const OffsetFreeDrawData&) = delete;
    OffsetFreeDrawData& operator=(const OffsetFreeDrawData&) = delete;

    ImDrawData* get() { return data_; }

private:
    ImDrawData* data_;
    ImDrawData split_;
    std::vector<ImDrawList*> lists_;
    std::vector<std::unique_ptr<ImDrawList>> made_;
};

// The fence calls of the current OpenGL context (3.2 or ARB_sync), looked up once, and the fence
// of the piece handed over last.
struct DriverFence {
    void* fence_sync = nullptr;
    void* client_wait_sync = nullptr;
    void* delete_sync = nullptr;
    void* in_flight = nullptr;
    static DriverFence of_current_context();
    // Lets go of the fence still in flight once the frame is handed over.
    void end_frame();
};

// A draw callback between two pieces: sets the driver drawing the piece just handed over and
// waits until it has drawn the one before, through the command's DriverFence (its user data), so
// that it draws one piece while the next is handed over and holds at most two; without fences it
// waits for everything through glFinish.
void wait_for_driver(const ImDrawList* list, const ImDrawCmd* command);

}  // namespace qv::gui::platform
