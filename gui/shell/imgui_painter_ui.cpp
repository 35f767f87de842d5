#include "gui/shell/imgui_painter.hpp"

#include "gui/shell/theme_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

namespace qv::gui {
namespace {

ImVec2 im(Vec2 p) { return {p.x, p.y}; }

bool visible(Stroke stroke) { return stroke.width > 0.0f && stroke.color.a > 0; }

float wrap_or_zero(float wrap_width) {
    return std::isfinite(wrap_width) && wrap_width > 0.0f ? wrap_width : 0.0f;
}

}  // namespace

unsigned int to_imgui_color(Color color) {
    const Color::Unmultiplied c = color.unmultiplied();
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImGuiPainter::ImGuiPainter(ImDrawList* list, Rect clip) : list_(list) {
    list_->PushClipRect(im(clip.min), im(clip.max), true);
    const ImVec2 min = list_->GetClipRectMin();
    const ImVec2 max = list_->GetClipRectMax();
    clips_.push_back({{min.x, min.y}, {max.x, max.y}});
}

ImGuiPainter::~ImGuiPainter() {
    for (std::size_t i = 0; i < clips_.size(); ++i) list_->PopClipRect();
}

void ImGuiPainter::line(Vec2 a, Vec2 b, Stroke stroke) {
    if (visible(stroke)) list_->AddLine(im(a), im(b), to_imgui_color(stroke.color), stroke.width);
}

void ImGuiPainter::dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) {
    if (!visible(stroke)) return;
    const unsigned int color = to_imgui_color(stroke.color);
    for (const auto& [a, b] : dash_segments(points, dash, gap))
        list_->AddLine(im(a), im(b), color, stroke.width);
}

void ImGuiPainter::polyline(std::span<const Vec2> points, Stroke stroke, bool closed) {
    if (!visible(stroke) || points.size() < 2) return;
    std::vector<ImVec2> path;
    path.reserve(points.size());
    for (Vec2 p : points) path.push_back(im(p));
    list_->AddPolyline(path.data(), static_cast<int>(path.size()), to_imgui_color(stroke.color),
                       closed ? ImDrawFlags_Closed : ImDrawFlags_None, stroke.width);
}

void ImGuiPainter::circle_filled(Vec2 center, float radius, Color fill) {
    if (fill.a > 0 && radius > 0.0f) list_->AddCircleFilled(im(center), radius, to_imgui_color(fill));
}

void ImGuiPainter::circle_stroke(Vec2 center, float radius, Stroke stroke) {
    if (visible(stroke) && radius > 0.0f)
        list_->AddCircle(im(center), radius, to_imgui_color(stroke.color), 0, stroke.width);
}

void ImGuiPainter::rect(Rect rect, float corner_radius, Color fill, Stroke stroke) {
    if (fill.a > 0) list_->AddRectFilled(im(rect.min), im(rect.max), to_imgui_color(fill), corner_radius);
    if (visible(stroke))
        list_->AddRect(im(rect.min), im(rect.max), to_imgui_color(stroke.color), corner_radius, 0,
                       stroke.width);
}

void ImGuiPainter::convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) {
    if (points.size() < 3) return;
    std::vector<ImVec2> path;
    path.reserve(points.size());
    for (Vec2 p : points) path.push_back(im(p));
    if (fill.a > 0)
        list_->AddConvexPolyFilled(path.data(), static_cast<int>(path.size()), to_imgui_color(fill));
    if (visible(stroke))
        list_->AddPolyline(path.data(), static_cast<int>(path.size()), to_imgui_color(stroke.color),
                           ImDrawFlags_Closed, stroke.width);
}

void ImGuiPainter::triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) {
    if (fill.a > 0) list_->AddTriangleFilled(im(a), im(b), im(c), to_imgui_color(fill));
}

void ImGuiPainter::mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    if (vertices.empty() || vertices.size() > 65536) return;
    std::size_t count = 0;  // complete triangles whose indices all name a vertex
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
            indices[i + 2] < vertices.size())
            count += 3;
    if (count == 0) return;
    // The vertex offset of the draw command is moved on when the 16-bit index space is used up.
    list_->PrimReserve(static_cast<int>(count), static_cast<int>(vertices.size()));
    const ImVec2 uv = list_->_Data->TexUvWhitePixel;
    const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (const MeshVertex& v : vertices) list_->PrimWriteVtx(im(v.pos), uv, to_imgui_color(v.color));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size())
            continue;
        for (std::size_t k = 0; k < 3; ++k)
            list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + indices[i + k]));
    }
}

Vec2 ImGuiPainter::measure_text(std::string_view text, float size, float wrap_width) {
    // The baked size nearest to the asked one, scaled to it.
    ImFont* font = theme::font_for_size(size);
    const ImVec2 measured =
        font->CalcTextSizeA(size, FLT_MAX, wrap_or_zero(wrap_width), text.data(), text.data() + text.size());
    return {measured.x, measured.y};
}

Rect ImGuiPainter::text(Vec2 anchor, std::string_view text, const TextStyle& style) {
    const Vec2 size = measure_text(text, style.size, style.rotated ? 0.0f : style.wrap_width);
    const Rect covered = aligned_text_rect(anchor, size, style.align, style.rotated);
    if (style.color.a == 0 || text.empty()) return covered;
    ImFont* font = theme::font_for_size(style.size);
    const unsigned int color = to_imgui_color(style.color);
    if (!style.rotated) {
        list_->AddText(font, style.size, im(covered.min), color, text.data(), text.data() + text.size(),
                       wrap_or_zero(style.wrap_width));
        return covered;
    }
    // Turned text: each glyph quad is laid out unturned from the origin and turned by −π/2 about
    // the box's bottom-left corner, (x, y) → (x0 + y, y1 − x). Turned labels are single words, so
    // wrapping is not applied.
    const float scale = style.size / font->FontSize;
    const float line_height = font->FontSize * scale;
    const ImVec2 origin(covered.min.x, covered.max.y);
    auto turn = [&](float x, float y) { return ImVec2(origin.x + y, origin.y - x); };
    float x = 0.0f;
    float y = 0.0f;
    const char* s = text.data();
    const char* end = text.data() + text.size();
    while (s < end) {
        unsigned int c = 0;
        const int bytes = ImTextCharFromUtf8(&c, s, end);
        s += bytes > 0 ? bytes : 1;
        if (c == '\n') {
            x = 0.0f;
            y += line_height;
            continue;
        }
        const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c));
        if (!glyph) continue;
        if (glyph->Visible) {
            list_->PrimReserve(6, 4);
            list_->PrimQuadUV(turn(x + glyph->X0 * scale, y + glyph->Y0 * scale),
                              turn(x + glyph->X1 * scale, y + glyph->Y0 * scale),
                              turn(x + glyph->X1 * scale, y + glyph->Y1 * scale),
                              turn(x + glyph->X0 * scale, y + glyph->Y1 * scale),
                              ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0),
                              ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1), color);
        }
        x += glyph->AdvanceX * scale;
    }
    return covered;
}

void ImGuiPainter::push_clip(Rect rect) {
    list_->PushClipRect(im(rect.min), im(rect.max), true);
    const ImVec2 min = list_->GetClipRectMin();
    const ImVec2 max = list_->GetClipRectMax();
    clips_.push_back({{min.x, min.y}, {max.x, max.y}});
}

void ImGuiPainter::pop_clip() {
    if (clips_.size() <= 1) return;
    clips_.pop_back();
    list_->PopClipRect();
}

Rect ImGuiPainter::clip_rect() const { return clips_.back(); }

}  // namespace qv::gui
