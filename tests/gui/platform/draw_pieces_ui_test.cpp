/*
 * Checks three helpers for handing ImGui draw data to a renderer, without opening a window.
 * PiecedDrawData cuts large draw commands and puts a callback between the pieces,
 * OffsetFreeDrawData turns vertex offsets into separate lists, and DriverFence with
 * wait_for_driver is a callback that keeps drawing from running too far ahead. Frame and list_of
 * build the input by hand, and the checks compare pointers to see what is shared with the input
 * and what is new. The fence test swaps the GL calls for recorders, so it needs no GL context.
 */
#include "gui/platform/draw_pieces.hpp"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv::gui::platform {
namespace draw_pieces_ui_test {

// The two callbacks do nothing; the tests tell them apart by address, one as the inserted wait and
// the other as a callback the list already had.
void between(const ImDrawList*, const ImDrawCmd*) {}
void own_callback(const ImDrawList*, const ImDrawCmd*) {}

// A list of commands of these index counts (0: the list's own callback), over one shared run of
// indices; each command has its own clip rectangle so that pieces can be traced back.
std::unique_ptr<ImDrawList> list_of(const std::vector<unsigned>& counts) {
    // Needs no shared ImGui data, since the buffers are filled directly and no drawing function is
    // called on the list.
    auto list = std::make_unique<ImDrawList>(nullptr);
    unsigned at = 0;
    float tag = 0.0f;
    for (unsigned count : counts) {
        ImDrawCmd command;
        command.ClipRect = ImVec4(tag, 0.0f, tag + 1.0f, 1.0f);
        command.VtxOffset = static_cast<unsigned>(tag) * 7u;
        // Counts of 12, 0, 45 and 3 start at indices 0, 12, 12 and 57 and need 60 indices in all;
        // their vertex offsets are 0, 7, 14 and 21.
        command.IdxOffset = at;
        command.ElemCount = count;
        if (count == 0) command.UserCallback = own_callback;
        list->CmdBuffer.push_back(command);
        at += count;
        tag += 1.0f;
    }
    list->IdxBuffer.resize(static_cast<int>(at));
    list->VtxBuffer.resize(16);
    return list;
}

// Owns the lists and everything data points to, so it has to outlive any draw data made from it.
struct Frame {
    std::vector<std::unique_ptr<ImDrawList>> lists;
    std::vector<ImDrawList*> pointers;
    ImDrawData data;
    explicit Frame(const std::vector<std::vector<unsigned>>& counts) {
        int total = 0;
        for (const auto& c : counts) {
            lists.push_back(list_of(c));
            pointers.push_back(lists.back().get());
            total += lists.back()->IdxBuffer.Size;
        }
        data.Valid = true;
        // Set only after the loop, because push_back may move the pointer array while it grows.
        data.CmdLists = pointers.data();
        data.CmdListsCount = static_cast<int>(pointers.size());
        data.TotalIdxCount = total;
        data.DisplaySize = ImVec2(100.0f, 100.0f);
    }
};

TEST(PiecedDrawData, CutsCommandsSoThatAtMostTheLimitLiesBetweenWaits) {
    struct Case {
        std::vector<std::vector<unsigned>> counts;
        unsigned limit;
    };
    const Case cases[] = {
        {{{90}}, 30},         {{{30, 30, 30}}, 30}, {{{12, 0, 45, 3}, {6}, {60, 9}}, 30},
        {{{3, 3}, {99}}, 31},  // cut at whole triangles: 30
        {{{300000}}, 30000},
    };
    for (const Case& c : cases) {
        Frame frame(c.counts);
        // Pieces hold whole triangles, so the limit is rounded down to a multiple of 3: 31 becomes
        // 30.
        const unsigned limit = c.limit - c.limit % 3;
        PiecedDrawData pieces(frame.data, c.limit, between, &frame);
        ImDrawData* out = pieces.get();
        // Each case holds more indices than its limit, so the frame can't be passed on as it is.
        ASSERT_NE(out, &frame.data);
        ASSERT_EQ(out->CmdListsCount, frame.data.CmdListsCount);
        EXPECT_EQ(out->TotalIdxCount, frame.data.TotalIdxCount);
        // Declared outside the loop over the lists: the limit also holds across the border from
        // one list to the next.
        unsigned since_wait = 0;
        for (int n = 0; n < out->CmdListsCount; ++n) {
            const ImDrawList& original = *frame.data.CmdLists[n];
            const ImDrawList& cut = *out->CmdLists[n];
            // The cut lists use the original vertex and index memory; only the commands differ.
            EXPECT_EQ(cut.VtxBuffer.Data, original.VtxBuffer.Data);
            EXPECT_EQ(cut.IdxBuffer.Data, original.IdxBuffer.Data);
            // The pieces, waits left out, are the original commands in order, each whole.
            std::vector<ImDrawCmd> joined;
            for (const ImDrawCmd& piece : cut.CmdBuffer) {
                if (piece.UserCallback == between) {
                    EXPECT_EQ(piece.UserCallbackData, &frame);
                    since_wait = 0;
                    continue;
                }
                since_wait += piece.ElemCount;
                EXPECT_LE(since_wait, limit);
                EXPECT_EQ(piece.ElemCount % 3, 0u);
                // Clip rectangles are unique within a list, so equal ones mark pieces of one
                // command. 90 indices at a limit of 30 come as offsets 0, 30 and 60 and are joined
                // back into a single command of 90. Callbacks are never joined.
                if (!joined.empty() && joined.back().UserCallback == nullptr &&
                    piece.UserCallback == nullptr && joined.back().ClipRect.x == piece.ClipRect.x) {
                    EXPECT_EQ(joined.back().IdxOffset + joined.back().ElemCount, piece.IdxOffset);
                    joined.back().ElemCount += piece.ElemCount;
                } else {
                    joined.push_back(piece);
                }
            }
            ASSERT_EQ(joined.size(), static_cast<std::size_t>(original.CmdBuffer.Size));
            for (std::size_t k = 0; k < joined.size(); ++k) {
                const ImDrawCmd& o = original.CmdBuffer[static_cast<int>(k)];
                EXPECT_EQ(joined[k].ClipRect.x, o.ClipRect.x);
                EXPECT_EQ(joined[k].VtxOffset, o.VtxOffset);
                EXPECT_EQ(joined[k].IdxOffset, o.IdxOffset);
                EXPECT_EQ(joined[k].ElemCount, o.ElemCount);
                EXPECT_EQ(joined[k].UserCallback, o.UserCallback);
            }
        }
    }
}

TEST(PiecedDrawData, PassesOnAFrameWithinTheLimitAndLeavesTheOriginalAsItWas) {
    // 30 + 30 + 30 is exactly the limit of 90, which still counts as within it.
    Frame small({{30, 0, 30}, {30}});
    {
        PiecedDrawData pieces(small.data, 90, between, nullptr);
        EXPECT_EQ(pieces.get(), &small.data);
    }
    Frame large({{30, 0, 30}, {300}});
    // Remembered to show, once the pieces are destroyed, that the shared index memory was neither
    // freed nor replaced.
    const ImDrawIdx* indices = large.lists[1]->IdxBuffer.Data;
    {
        PiecedDrawData pieces(large.data, 90, between, nullptr);
        // The first list needs no cut and is passed on itself.
        EXPECT_EQ(pieces.get()->CmdLists[0], large.lists[0].get());
        EXPECT_NE(pieces.get()->CmdLists[1], large.lists[1].get());
    }
    EXPECT_EQ(large.data.CmdLists, large.pointers.data());
    EXPECT_EQ(large.lists[1]->CmdBuffer.Size, 1);
    EXPECT_EQ(large.lists[1]->IdxBuffer.Data, indices);
    EXPECT_EQ(large.lists[1]->IdxBuffer.Size, 300);
}

// Fence calls that only record what they are asked, each fence named by its number.
std::vector<std::string> fence_calls;
// Raised before use, so the first fence is 1 and no fence has the null handle that stands for
// none.
std::uintptr_t fences_made = 0;

// For a renderer without vertex offsets: commands at offsets 0, 0, 7, a callback, 7 and 12
// become three lists, each from its offset on with its commands at offset 0 (the callback stays
// with the commands before it); a list at one offset and a frame without offsets pass as they are.
TEST(OffsetFreeDrawData, SplitsAListAtEachNewVertexOffset) {
    Frame frame({{3, 3, 6, 0, 3, 3}, {6}});
    ImDrawList& list = *frame.lists[0];
    const unsigned offsets[] = {0, 0, 7, 7, 7, 12};
    for (int c = 0; c < list.CmdBuffer.Size; ++c) list.CmdBuffer[c].VtxOffset = offsets[c];
    frame.lists[1]->CmdBuffer[0].VtxOffset = 0;
    {
        // With false the frame comes back unchanged although its offsets differ.
        OffsetFreeDrawData unsplit(frame.data, false);
        EXPECT_EQ(unsplit.get(), &frame.data);
    }
    OffsetFreeDrawData split(frame.data, true);
    const ImDrawData& out = *split.get();
    // Three parts of the first list, then the second list.
    ASSERT_EQ(out.CmdListsCount, 4);
    // Where each part begins in the original list, and below it how many commands it takes.
    const int first_command[] = {0, 2, 5};
    const int commands[] = {2, 3, 1};
    for (int n = 0; n < 3; ++n) {
        const ImDrawList& part = *out.CmdLists[n];
        const unsigned offset = offsets[first_command[n]];
        // Moving the start of the vertices replaces the offset: index 2 at offset 7 meant vertex
        // 9, which is now element 2 of the part. Of the 16 vertices, 9 remain from offset 7 and 4
        // from offset 12.
        EXPECT_EQ(part.VtxBuffer.Data, list.VtxBuffer.Data + offset) << n;
        EXPECT_EQ(part.VtxBuffer.Size, list.VtxBuffer.Size - static_cast<int>(offset)) << n;
        EXPECT_EQ(part.IdxBuffer.Data, list.IdxBuffer.Data) << n;
        ASSERT_EQ(part.CmdBuffer.Size, commands[n]) << n;
        for (int c = 0; c < part.CmdBuffer.Size; ++c) {
            const ImDrawCmd& original = list.CmdBuffer[first_command[n] + c];
            // Index offsets stay as they were, because each part keeps the whole index buffer.
            EXPECT_EQ(part.CmdBuffer[c].IdxOffset, original.IdxOffset);
            EXPECT_EQ(part.CmdBuffer[c].ElemCount, original.ElemCount);
            EXPECT_EQ(part.CmdBuffer[c].UserCallback, original.UserCallback);
            if (!original.UserCallback) {
                EXPECT_EQ(part.CmdBuffer[c].VtxOffset, 0u);
            }
        }
    }
    EXPECT_EQ(out.CmdLists[3], frame.lists[1].get());

    Frame flat({{3, 3}});
    // list_of gives the second command offset 7, so the offsets are cleared to get a frame without
    // any.
    for (ImDrawCmd& c : flat.lists[0]->CmdBuffer) c.VtxOffset = 0;
    OffsetFreeDrawData passed(flat.data, true);
    EXPECT_EQ(passed.get(), &flat.data);
}

// The handle is just the running number cast to a pointer; it must never be dereferenced.
GLsync record_fence(GLenum, GLbitfield) {
    fence_calls.push_back("fence " + std::to_string(++fences_made));
    return reinterpret_cast<GLsync>(fences_made);
}
// Reports the fence as already signalled, so a caller never has to repeat a wait. The text notes
// the flush flag and a zero timeout, which only polls.
GLenum record_wait(GLsync sync, GLbitfield flags, GLuint64 timeout) {
    fence_calls.push_back("wait " + std::to_string(reinterpret_cast<std::uintptr_t>(sync)) +
                          (flags & GL_SYNC_FLUSH_COMMANDS_BIT ? " flush" : "") +
                          (timeout == 0 ? " now" : ""));
    return GL_ALREADY_SIGNALED;
}
void record_delete(GLsync sync) {
    fence_calls.push_back("delete " + std::to_string(reinterpret_cast<std::uintptr_t>(sync)));
}

TEST(DriverFence, SetsEachPieceDrawingAndWaitsOnlyForTheOneBefore) {
    fence_calls.clear();
    fences_made = 0;
    DriverFence fence;
    fence.fence_sync = reinterpret_cast<void*>(&record_fence);
    fence.client_wait_sync = reinterpret_cast<void*>(&record_wait);
    fence.delete_sync = reinterpret_cast<void*>(&record_delete);
    ImDrawCmd between;
    between.UserCallbackData = &fence;
    for (int piece = 0; piece < 3; ++piece) wait_for_driver(nullptr, &between);
    fence.end_frame();
    // Each callback sets a fence and flushes it with a zero timeout, then waits properly for the
    // fence before it and deletes that one. The first has none before it, and end_frame deletes
    // the last without waiting, so one piece may be queued while another is drawn.
    const std::vector<std::string> expected = {"fence 1", "wait 1 flush now",                              //
                                               "fence 2", "wait 2 flush now", "wait 1 flush", "delete 1",  //
                                               "fence 3", "wait 3 flush now", "wait 2 flush", "delete 2",  //
                                               "delete 3"};
    EXPECT_EQ(fence_calls, expected);
    EXPECT_EQ(fence.in_flight, nullptr);
    // The next frame starts with no fence to wait for.
    fence_calls.clear();
    wait_for_driver(nullptr, &between);
    // The numbering runs on from 3, and the absence of a wait for fence 3 shows that end_frame
    // forgot it.
    EXPECT_EQ(fence_calls, (std::vector<std::string>{"fence 4", "wait 4 flush now"}));
}

}  // namespace draw_pieces_ui_test
}  // namespace qv::gui::platform
