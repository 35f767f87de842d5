/*
 * Rewrites a frame's draw commands without copying its vertices or indices. New lists point into
 * the original buffers and own only their commands, so the frame must outlive the wrapper objects,
 * whose destructors detach the borrowed memory. One wrapper cuts long commands and puts a callback
 * between the pieces; the other splits lists by vertex offset. wait_for_driver has the form of
 * such a callback and passes a fence from one call to the next through the command's user data.
 */
#include "gui/platform/draw_pieces.hpp"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdint>

namespace qv::gui::platform {
namespace {

// One second, the longest wait for one fence. The result of the wait is not looked at, so drawing
// goes on after a timeout.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;

// A list that shares the vertices and indices of `original` and has commands of its own.
std::unique_ptr<ImDrawList> borrowing(const ImDrawList& original) {
    auto list = std::make_unique<ImDrawList>(original._Data);
    list->Flags = original.Flags;
    // The buffers are aliased, so nothing may be appended to them: growing an ImVector frees its
    // old block, which belongs to the original list. Only CmdBuffer may grow.
    list->VtxBuffer.Data = original.VtxBuffer.Data;
    list->VtxBuffer.Size = list->VtxBuffer.Capacity = original.VtxBuffer.Size;
    list->IdxBuffer.Data = original.IdxBuffer.Data;
    list->IdxBuffer.Size = list->IdxBuffer.Capacity = original.IdxBuffer.Size;
    return list;
}

// The same from the vertex at `offset` on.
std::unique_ptr<ImDrawList> borrowing_from(const ImDrawList& original, unsigned offset) {
    auto list = borrowing(original);
    // The clamp keeps the size from going negative when the offset lies past the end; offset 60
    // into 100 vertices leaves 40.
    const int skipped = std::min(static_cast<int>(offset), original.VtxBuffer.Size);
    list->VtxBuffer.Data += skipped;
    list->VtxBuffer.Size = list->VtxBuffer.Capacity = original.VtxBuffer.Size - skipped;
    return list;
}

// ImVector frees its data when destroyed, so the borrowed pointers must be cleared before the list
// goes.
void give_back(ImDrawList& list) {
    list.VtxBuffer.Data = nullptr;
    list.VtxBuffer.Size = list.VtxBuffer.Capacity = 0;
    list.IdxBuffer.Data = nullptr;
    list.IdxBuffer.Size = list.IdxBuffer.Capacity = 0;
}

}  // namespace

PiecedDrawData::PiecedDrawData(ImDrawData& frame, unsigned max_indices, ImDrawCallback between,
                               void* between_data)
    : data_(&frame), pieced_(frame) {
    // Rounds down to whole triangles, 1000 becoming 999. A limit below 3 becomes 0, and the frame
    // is then passed on unchanged.
    max_indices -= max_indices % 3;
    if (max_indices == 0 || static_cast<unsigned>(std::max(frame.TotalIdxCount, 0)) <= max_indices) return;
    // Runs on across the lists, so the limit also holds where one list ends and the next begins.
    unsigned since_wait = 0;
    lists_.reserve(static_cast<std::size_t>(frame.CmdListsCount));
    for (int n = 0; n < frame.CmdListsCount; ++n) {
        ImDrawList& original = *frame.CmdLists[n];
        std::unique_ptr<ImDrawList> list;
        for (int c = 0; c < original.CmdBuffer.Size; ++c) {
            const ImDrawCmd& command = original.CmdBuffer[c];
            const bool fits =
                command.UserCallback != nullptr || since_wait + command.ElemCount <= max_indices;
            // As long as everything fits, nothing is copied and only the count moves on; callbacks
            // draw no indices and always fit.
            if (fits && !list) {
                since_wait += command.UserCallback ? 0 : command.ElemCount;
                continue;
            }
            if (!list) {
                list = borrowing(original);
                // The first command that does not fit starts the replacement list, which must take
                // over the commands already passed. From here on, commands that would fit are
                // copied as well.
                for (int k = 0; k < c; ++k) list->CmdBuffer.push_back(original.CmdBuffer[k]);
            }
            if (command.UserCallback) {
                list->CmdBuffer.push_back(command);
                continue;
            }
            ImDrawCmd piece = command;
            unsigned left = command.ElemCount;
            while (left > 0) {
                // The wait goes in only when more indices follow. With a limit of 999 and 600
                // already counted, a command of 1500 becomes 399, wait, 999, wait, 102.
                if (since_wait == max_indices) {
                    ImDrawCmd wait = command;
                    wait.ElemCount = 0;
                    wait.UserCallback = between;
                    wait.UserCallbackData = between_data;
                    list->CmdBuffer.push_back(wait);
                    since_wait = 0;
                }
                piece.ElemCount = std::min(left, max_indices - since_wait);
                list->CmdBuffer.push_back(piece);
                // Only the index position advances; the pieces keep the command's vertex offset,
                // texture and clip rectangle.
                piece.IdxOffset += piece.ElemCount;
                since_wait += piece.ElemCount;
                left -= piece.ElemCount;
            }
        }
        if (list) {
            lists_.push_back(list.get());
            cut_.push_back(std::move(list));
        } else {
            lists_.push_back(&original);
        }
    }
    if (cut_.empty()) return;
    // The number of lists is unchanged, so the copied frame needs only the new pointer array. That
    // array is a member and lives as long as this object.
    pieced_.CmdLists = lists_.data();
    data_ = &pieced_;
}

PiecedDrawData::~PiecedDrawData() {
    // Runs before the members are destroyed. Uncut originals appear only in lists_, so their
    // buffers are left alone.
    for (const std::unique_ptr<ImDrawList>& list : cut_) give_back(*list);
}

OffsetFreeDrawData::OffsetFreeDrawData(ImDrawData& frame, bool split) : data_(&frame), split_(frame) {
    auto offsets = [](const ImDrawList& list) {
        // A callback's offset does not count, since it draws no vertices.
        return std::any_of(list.CmdBuffer.begin(), list.CmdBuffer.end(),
                           [](const ImDrawCmd& c) { return c.UserCallback == nullptr && c.VtxOffset != 0; });
    };
    if (!split || std::none_of(frame.CmdLists, frame.CmdLists + frame.CmdListsCount,
                               [&](const ImDrawList* list) { return offsets(*list); }))
        return;
    for (int n = 0; n < frame.CmdListsCount; ++n) {
        ImDrawList& original = *frame.CmdLists[n];
        if (!offsets(original)) {
            lists_.push_back(&original);
            continue;
        }
        std::unique_ptr<ImDrawList> list;
        unsigned offset = 0;
        for (const ImDrawCmd& command : original.CmdBuffer) {
            // Callbacks stay with the commands before them.
            if (!list || (command.UserCallback == nullptr && command.VtxOffset != offset)) {
                if (list) {
                    lists_.push_back(list.get());
                    made_.push_back(std::move(list));
                }
                // Commands at offsets 0, 0, 60, a callback, 60 and 0 become three lists: the first
                // two, the next three, and the last. A callback that opens a list takes offset 0.
                offset = command.UserCallback ? 0 : command.VtxOffset;
                list = borrowing_from(original, offset);
            }
            ImDrawCmd moved = command;
            // The indices need no change, as they are relative to the offset: index 5 under offset
            // 60 meant vertex 65, which is element 5 of the shifted buffer.
            if (!command.UserCallback) moved.VtxOffset = 0;
            list->CmdBuffer.push_back(moved);
        }
        if (list) {
            lists_.push_back(list.get());
            made_.push_back(std::move(list));
        }
    }
    split_.CmdLists = lists_.data();
    // One original can turn into several lists, so the count has to be set along with the
    // pointers.
    split_.CmdListsCount = static_cast<int>(lists_.size());
    data_ = &split_;
}

OffsetFreeDrawData::~OffsetFreeDrawData() {
    for (const std::unique_ptr<ImDrawList>& list : made_) give_back(*list);
}

DriverFence DriverFence::of_current_context() {
    DriverFence f;
    // GLFW looks these up for the current context, so one must be current on this thread. A name
    // that is not found gives null, which leads to the glFinish path.
    f.fence_sync = reinterpret_cast<void*>(glfwGetProcAddress("glFenceSync"));
    f.client_wait_sync = reinterpret_cast<void*>(glfwGetProcAddress("glClientWaitSync"));
    f.delete_sync = reinterpret_cast<void*>(glfwGetProcAddress("glDeleteSync"));
    return f;
}

void DriverFence::end_frame() {
    // Deletes the last fence without waiting for it, so the next frame's first callback has no old
    // fence to wait on.
    if (in_flight && delete_sync)
        reinterpret_cast<PFNGLDELETESYNCPROC>(delete_sync)(static_cast<GLsync>(in_flight));
    in_flight = nullptr;
}

void wait_for_driver(const ImDrawList*, const ImDrawCmd* command) {
    auto* f = static_cast<DriverFence*>(command->UserCallbackData);
    if (!f || !f->fence_sync || !f->client_wait_sync || !f->delete_sync) {
        glFinish();
        return;
    }
    const auto wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(f->client_wait_sync);
    const auto remove = reinterpret_cast<PFNGLDELETESYNCPROC>(f->delete_sync);
    // The new fence stands behind all commands issued so far, including the piece just handed
    // over.
    GLsync sync = reinterpret_cast<PFNGLFENCESYNCPROC>(f->fence_sync)(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // A wait of no time with the flush bit only sets the driver drawing what it was handed.
    if (sync) (void)wait(sync, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
    // Waits for the piece before that one; the first callback of a frame finds no fence here and
    // goes straight on.
    if (f->in_flight) {
        (void)wait(static_cast<GLsync>(f->in_flight), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        remove(static_cast<GLsync>(f->in_flight));
    }
    // Kept for the next call or end_frame to delete. If creating the fence failed this is null,
    // and the next call skips its wait.
    f->in_flight = sync;
}

}  // namespace qv::gui::platform
