// Keeping what the toolkit painter adds to its draw list, and adding it again in a later frame.

#include "gui/shell/imgui_painter_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace qv::gui {
namespace {

// What the kept vertices were made with: the same in the list drawn into makes the same vertices.
struct ListLook {
    ImVec4 clip;
    ImTextureID texture = nullptr;
    const ImFontAtlas* atlas = nullptr;
    int atlas_width = 0, atlas_height = 0;
    ImVec2 white_uv;
    const ImFont* font = nullptr;
    float font_size = 0.0f;
    float circle_error = 0.0f;
    ImDrawListFlags flags = 0;
    float fringe = 0.0f;

    static ListLook of(const ImDrawList& list) {
        ListLook look;
        look.clip = list._CmdHeader.ClipRect;
        look.texture = list._CmdHeader.TextureId;
        look.flags = list.Flags;
        look.fringe = list._FringeScale;
        if (const ImDrawListSharedData* data = list._Data) {
            look.white_uv = data->TexUvWhitePixel;
            look.font = data->Font;
            look.font_size = data->FontSize;
            look.circle_error = data->CircleSegmentMaxError;
            if (data->Font && data->Font->ContainerAtlas) {
                look.atlas = data->Font->ContainerAtlas;
                look.atlas_width = look.atlas->TexWidth;
                look.atlas_height = look.atlas->TexHeight;
            }
        }
        return look;
    }
    bool same(const ListLook& o) const {
        return std::memcmp(&clip, &o.clip, sizeof clip) == 0 && texture == o.texture && atlas == o.atlas &&
               atlas_width == o.atlas_width && atlas_height == o.atlas_height &&
               std::memcmp(&white_uv, &o.white_uv, sizeof white_uv) == 0 && font == o.font &&
               font_size == o.font_size && circle_error == o.circle_error && flags == o.flags &&
               fringe == o.fringe;
    }
};

bool same_place(const ImDrawCmd& cmd, const ListLook& look) {
    return !cmd.UserCallback && std::memcmp(&cmd.ClipRect, &look.clip, sizeof look.clip) == 0 &&
           cmd.TextureId == look.texture;
}

struct ListDrawing final : KeptDrawing {
    ListLook look;
    bool shapes = false;
    BakedBlockUv block;
    std::vector<ImDrawVert> vertices;
    std::vector<std::uint32_t> indices;  // into `vertices`
    // Where each piece starts, as (vertex, index), and the ends last: no triangle of a piece uses
    // a vertex of another, so that a piece may begin a command of its own.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pieces;
};

// Vertices of one command: the list starts a new one before it would pass them.
constexpr std::uint32_t kCommandVertices = 1u << 16;

}  // namespace

bool ImGuiPainter::begin_keeping() {
    keep_mark_.reset();
    // Lists that cannot start a command at a vertex offset, or split into channels but by the
    // underlay drawn over, keep nothing. Over the underlay the commands, indices and vertices
    // since the mark are those of the upper channel alone, as in a list of one.
    if (!(list_->Flags & ImDrawListFlags_AllowVtxOffset) || split_otherwise() || trim_background_ ||
        list_->CmdBuffer.Size == 0)
        return false;
    keep_mark_ = KeepMark{list_->CmdBuffer.Size - 1, list_->VtxBuffer.Size, list_->IdxBuffer.Size};
    return true;
}

std::unique_ptr<KeptDrawing> ImGuiPainter::end_keeping() {
    if (!keep_mark_) return nullptr;
    const KeepMark mark = *keep_mark_;
    keep_mark_.reset();
    const ImVector<ImDrawCmd>& cmds = list_->CmdBuffer;
    if (mark.command >= cmds.Size || mark.vertex > list_->VtxBuffer.Size ||
        mark.index > list_->IdxBuffer.Size)
        return nullptr;
    auto kept = std::make_unique<ListDrawing>();
    kept->look = ListLook::of(*list_);
    kept->shapes = shapes_;
    kept->block = block_;
    const auto vertex_count = static_cast<std::uint32_t>(list_->VtxBuffer.Size - mark.vertex);
    kept->vertices.assign(list_->VtxBuffer.Data + mark.vertex, list_->VtxBuffer.Data + list_->VtxBuffer.Size);
    kept->indices.reserve(static_cast<std::size_t>(list_->IdxBuffer.Size - mark.index));
    // Every command since the mark draws under the same clip and texture, its indices one after
    // the other; each index is made relative to the first kept vertex.
    auto next = static_cast<unsigned int>(mark.index);
    for (int k = mark.command; k < cmds.Size; ++k) {
        const ImDrawCmd& cmd = cmds[k];
        if (!same_place(cmd, kept->look)) return nullptr;
        const unsigned int end = cmd.IdxOffset + cmd.ElemCount;
        if (end < next) continue;  // ends before the mark
        if (cmd.IdxOffset > next) return nullptr;
        for (unsigned int i = next; i < end; ++i) {
            const std::int64_t v =
                static_cast<std::int64_t>(cmd.VtxOffset) + list_->IdxBuffer.Data[i] - mark.vertex;
            if (v < 0 || v >= vertex_count) return nullptr;
            kept->indices.push_back(static_cast<std::uint32_t>(v));
        }
        next = end;
    }
    if (next != static_cast<unsigned int>(list_->IdxBuffer.Size)) return nullptr;
    // A piece may start at a triangle where every later one uses only vertices after every
    // earlier one's.
    const std::vector<std::uint32_t>& idx = kept->indices;
    const std::size_t n = idx.size();
    if (n % 3 != 0) return nullptr;
    std::vector<std::uint32_t> later_min(n + 1, vertex_count);
    for (std::size_t i = n; i-- > 0;) later_min[i] = std::min(later_min[i + 1], idx[i]);
    kept->pieces.emplace_back(0u, 0u);
    std::uint32_t used_max = 0;
    bool any = false;
    for (std::size_t i = 0; i < n; i += 3) {
        if (any && later_min[i] > used_max)
            kept->pieces.emplace_back(used_max + 1, static_cast<std::uint32_t>(i));
        used_max = std::max({any ? used_max : 0u, idx[i], idx[i + 1], idx[i + 2]});
        any = true;
    }
    kept->pieces.emplace_back(vertex_count, static_cast<std::uint32_t>(n));
    for (std::size_t p = 0; p + 1 < kept->pieces.size(); ++p)
        if (kept->pieces[p + 1].first - kept->pieces[p].first >= kCommandVertices) return nullptr;
    return kept;
}

bool ImGuiPainter::draw_kept(const KeptDrawing& kept) {
    const auto* drawing = dynamic_cast<const ListDrawing*>(&kept);
    if (!drawing || !(list_->Flags & ImDrawListFlags_AllowVtxOffset) || split_otherwise() ||
        trim_background_ || !drawing->look.same(ListLook::of(*list_)) || drawing->shapes != shapes_ ||
        std::memcmp(&drawing->block, &block_, sizeof block_) != 0)
        return false;
    // As many pieces at a time as the current command still has room for; the list starts the
    // next command before a piece that does not fit, as it does for any shape.
    const auto& pieces = drawing->pieces;
    std::size_t b = 0;
    while (b + 1 < pieces.size()) {
        const std::uint32_t room =
            kCommandVertices - 1 - std::min(list_->_VtxCurrentIdx, kCommandVertices - 1);
        const std::uint32_t limit = pieces[b].first + room;
        std::size_t e = static_cast<std::size_t>(
            std::upper_bound(pieces.begin() + static_cast<std::ptrdiff_t>(b) + 1, pieces.end(), limit,
                             [](std::uint32_t v, const auto& piece) { return v < piece.first; }) -
            pieces.begin());
        e = std::max(e - 1, b + 1);
        const std::uint32_t first_vertex = pieces[b].first;
        const std::uint32_t first_index = pieces[b].second;
        const std::uint32_t vertices = pieces[e].first - first_vertex;
        const std::uint32_t indices = pieces[e].second - first_index;
        if (vertices == 0) {  // a layer that drew nothing
            b = e;
            continue;
        }
        list_->PrimReserve(static_cast<int>(indices), static_cast<int>(vertices));
        std::memcpy(list_->_VtxWritePtr, drawing->vertices.data() + first_vertex,
                    vertices * sizeof(ImDrawVert));
        const std::uint32_t base = list_->_VtxCurrentIdx - first_vertex;
        const std::uint32_t* from = drawing->indices.data() + first_index;
        for (std::uint32_t i = 0; i < indices; ++i)
            list_->_IdxWritePtr[i] = static_cast<ImDrawIdx>(from[i] + base);
        list_->_VtxWritePtr += vertices;
        list_->_IdxWritePtr += indices;
        list_->_VtxCurrentIdx += vertices;
        b = e;
    }
    return true;
}

}  // namespace qv::gui
