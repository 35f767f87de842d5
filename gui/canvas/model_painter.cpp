/*
 * Draws the structure back to front through a Painter: members, then supports, nodes and labels,
 * with the axes as a separate call outside paint_model. Node positions come from a NodePoints that
 * must have been built for the same model and view; the painters look ends up there by id, pass
 * over what has no finite screen point and, for members and nodes, count it. Highlight colours are
 * resolved the same way for all object kinds. The paint_model overload with a KeptModelLayer
 * builds a key from what the picture depends on and runs the plain overload inside the layer, so
 * an unchanged key lets the earlier drawing and its counts be reused.
 */
#include "gui/canvas/model_painter.hpp"

#include "gui/canvas/kept_layer.hpp"
#include "gui/canvas/screen_geometry.hpp"
#include "gui/canvas/support_symbols.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

// Testing for an empty selection first spares building a SelectionItem for each object painted
// while nothing is selected.
bool selected_node(const Selection& s, NodeId id) {
    return !s.items.empty() && s.contains(SelectionItem::node(id));
}
bool selected_member(const Selection& s, MemberId id) {
    return !s.items.empty() && s.contains(SelectionItem::member(id));
}

// The highlight colour of an object, if any: selection before hover.
std::optional<Color> highlight(const CanvasPalette& palette, bool selected, bool hovered) {
    if (selected) return palette.selection;
    if (hovered) return palette.hover;
    return std::nullopt;
}

// Marks the released ends of a member on the line from a to b. The shapes are filled with the
// background colour to hide the line beneath them, so the line has to be painted before this runs.
void release_markers(Painter& painter, const EndReleases& releases, Vec2 a, Vec2 b, Color line,
                     Color background) {
    const Vec2 u = unit(b - a);
    // Both ends pinned gets its own small circles 8 px in from each end, and the return keeps the
    // general markers from being added over them.
    if (releases.is_pinned_pinned()) {
        for (const Vec2 p : {a + u * 8.0f, b - u * 8.0f}) {
            painter.circle_filled(p, 2.5f, background);
            painter.circle_stroke(p, 2.5f, Stroke{1.25f, line});
        }
        return;
    }
    if (!releases.any()) return;
    // Draws a square for an axial or shear release and a circle for a moment release. With both,
    // the square moves 9 px further along the member, more than the 4 + 3.5 = 7.5 px that the two
    // shapes take up, so the circle does not cover it.
    auto end_marker = [&](const EndRelease& r, Vec2 p, Vec2 inward) {
        if (r.axial || r.shear) {
            const Vec2 c = r.moment ? p + inward * 9.0f : p;
            painter.rect({c - Vec2{3.5f, 3.5f}, c + Vec2{3.5f, 3.5f}}, 0.0f, background, Stroke{1.5f, line});
        }
        if (r.moment) {
            painter.circle_filled(p, 4.0f, background);
            painter.circle_stroke(p, 4.0f, Stroke{1.5f, line});
        }
    };
    // The inward direction is reversed at the end node so that a shifted square moves towards the
    // middle at both ends. At 11.2 px a circle of radius 4 begins 7.2 px from the node, clear of
    // the plain 3.5 px node dot painted later.
    end_marker(releases.start, a + u * 11.2f, u);
    end_marker(releases.end, b - u * 11.2f, u * -1.0f);
}

}  // namespace

// Turns the unit direction by a quarter so that the result has a negative y, which is up on the
// screen. Reversing the member leaves the label on the same side: (0.6, 0.8) and (-0.6, -0.8) both
// give (0.8, -0.6). A zero x falls through to the fixed direction to the right.
Vec2 member_label_normal(Vec2 u) {
    if (u.x > 0.0f) return {u.y, -u.x};
    if (u.x < 0.0f) return {-u.y, u.x};
    return {1.0f, 0.0f};
}

void paint_axes(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                LabelBoard* labels) {
    const Rect r = view.rect;
    const Vec2 o = view.to_screen({0.0, 0.0});
    // Each axis line is drawn when it crosses the view, even with the origin outside; the arrows
    // and letters below need both lines to cross it. The finite tests keep an overflowing
    // projection from reaching the painter.
    const bool horizontal = std::isfinite(o.y) && o.y >= r.min.y && o.y <= r.max.y;
    const bool vertical = std::isfinite(o.x) && o.x >= r.min.x && o.x <= r.max.x;
    if (horizontal) painter.line({r.min.x, o.y}, {r.max.x, o.y}, Stroke{1.0f, palette.axis_x.scaled(0.6f)});
    if (!vertical) return;
    painter.line({o.x, r.min.y}, {o.x, r.max.y}, Stroke{1.0f, palette.axis_y.scaled(0.6f)});
    if (!horizontal) return;
    // Cosine and sine of 36 degrees, the angle between a head stroke and the shaft. A 10 px stroke
    // therefore runs about 8.1 px back from the tip and 5.9 px to the side.
    constexpr float c = 0.809017f;
    constexpr float s = 0.58778524f;
    const Vec2 x_tip = o + Vec2{40.0f, 0.0f};
    const Stroke x_stroke{2.0f, palette.axis_x};
    painter.line(o, x_tip, x_stroke);
    painter.line(x_tip, x_tip + Vec2{-10.0f * c, -10.0f * s}, x_stroke);
    painter.line(x_tip, x_tip + Vec2{-10.0f * c, 10.0f * s}, x_stroke);
    const Vec2 y_tip = o + Vec2{0.0f, -40.0f};
    const Stroke y_stroke{2.0f, palette.axis_y};
    painter.line(o, y_tip, y_stroke);
    painter.line(y_tip, y_tip + Vec2{-10.0f * s, 10.0f * c}, y_stroke);
    painter.line(y_tip, y_tip + Vec2{10.0f * s, 10.0f * c}, y_stroke);
    // The X and Y anchors lie 4 px beyond the tips of the 40 px arrows; the zero sits diagonally
    // below and left of the origin, off both lines.
    const struct {
        const char* text;
        Vec2 anchor;
        Align align;
        Color color;
    } letters[] = {{"X", {o.x + 44.0f, o.y}, {0, 1}, palette.axis_x},
                   {"Y", {o.x, o.y - 44.0f}, {1, 2}, palette.axis_y},
                   {"0", {o.x - 4.0f, o.y + 4.0f}, {2, 0}, palette.caption}};
    for (const auto& l : letters) {
        const TextStyle style{.size = 12.0f, .color = l.color, .align = l.align};
        if (!labels) {
            painter.text(l.anchor, l.text, style);
            continue;
        }
        labels->propose(decoration_label(painter, l.text, l.anchor, style, o));
    }
}

// Reports the space taken by the arrows that paint_axes draws, so its sizes have to follow any
// change to the arrows there.
void axes_boxes(std::vector<Rect>& boxes, const CanvasTransform& view) {
    const Rect r = view.rect;
    const Vec2 o = view.to_screen({0.0, 0.0});
    if (!(std::isfinite(o.x) && std::isfinite(o.y) && r.contains(o))) return;
    // The X arrow and the Y arrow with their heads.
    boxes.push_back({o + Vec2{0.0f, -7.0f}, o + Vec2{41.0f, 7.0f}});
    // In both boxes 41 px is the 40 px shaft plus half its 2 px stroke, and the 7 px to either
    // side cover the head's 5.9 px reach plus the same half stroke.
    boxes.push_back({o + Vec2{-7.0f, -41.0f}, o + Vec2{7.0f, 0.0f}});
}

// Paints the members in the order of the model's map and returns how many lack a drawable end.
// Members merely outside the view are skipped without being counted.
std::size_t paint_members(Painter& painter, const ModelPaintInput& in, const NodePoints& points) {
    std::size_t undrawn = 0;
    // The widest line is 3.5 px, so the 4 px margin keeps a member whose centre line is just
    // outside but whose stroke still touches the view.
    const Rect cull = grown(in.view.rect, 4.0f);
    SegmentBatch batch;
    for (const auto& [id, member] : in.model.members()) {
        const auto a = points.drawable(member.start_node);
        const auto b = points.drawable(member.end_node);
        if (!a || !b) {
            ++undrawn;
            continue;
        }
        // Compares the member's bounding box with the view. This may keep a diagonal that passes a
        // corner without entering, but does not drop one that crosses the view.
        if (std::max(a->x, b->x) < cull.min.x || std::min(a->x, b->x) > cull.max.x ||
            std::max(a->y, b->y) < cull.min.y || std::min(a->y, b->y) > cull.max.y)
            continue;
        // A frame member pinned at both ends is drawn like a truss, thinner and in the truss
        // colour.
        const bool truss_style =
            member.member_type == MemberType::Truss2d || member.releases.is_pinned_pinned();
        Color color = truss_style ? in.palette.trusses : in.palette.frames;
        if (in.section_colors && !in.section_colors->empty()) {
            // A section colour replaces the colour chosen by style; sections without an entry keep
            // it. The highlight further down replaces both.
            if (const auto it = in.section_colors->find(member.section_id); it != in.section_colors->end())
                color = Color::rgb(it->second.r, it->second.g, it->second.b);
        }
        float width = truss_style ? 1.75f : 2.5f;
        const auto h = highlight(in.palette, selected_member(in.selection, id), in.hover.is_member(id.value));
        if (h) {
            color = *h;
            width += 1.0f;
        }
        const Vec2 d = *b - *a;
        EndReleases releases = member.releases;
        // A truss member is marked as moment-released at both ends whatever releases it stores.
        // The change is made to a copy, so the model stays as it is.
        if (member.member_type == MemberType::Truss2d) {
            releases = EndReleases{};
            releases.start.moment = true;
            releases.end.moment = true;
        }
        // Compares squared lengths to avoid a root. At the 32 px limit, markers 11.2 px from each
        // end leave 9.6 px between their centres, just enough for two circles of radius 4; shorter
        // members get none.
        const bool markers =
            d.x * d.x + d.y * d.y >= 32.0f * 32.0f && (releases.is_pinned_pinned() || releases.any());
        // Plain members wait in the batch; a highlighted one or one with markers is drawn in its
        // place after those before it.
        if (!markers && !h) {
            batch.add(painter, *a, *b, Stroke{width, color});
            continue;
        }
        batch.flush(painter);
        painter.line(*a, *b, Stroke{width, color});
        if (markers) release_markers(painter, releases, *a, *b, color, in.palette.background);
    }
    // Draws the plain members still waiting after the last flush; without this they would be
    // missing from the picture.
    batch.flush(painter);
    return undrawn;
}

// Paints springs and glyph of each support at its node, in the highlight colour when that node is
// selected or hovered. A support whose node cannot be drawn is skipped here and not counted.
void paint_supports(Painter& painter, const ModelPaintInput& in, const NodePoints& points) {
    // Symbols extend well beyond their node, so the margin is wider than for members and nodes.
    const Rect cull = grown(in.view.rect, 40.0f);
    ShapeList shapes;
    for (const auto& [node, support] : in.model.supports()) {
        const auto s = points.drawable(node);
        if (!s || !cull.contains(*s)) continue;
        const Color color =
            highlight(in.palette, selected_node(in.selection, node), in.hover.is_node(node.value))
                .value_or(in.palette.supports);
        // One list serves all supports; it must be emptied each time or the earlier symbols would
        // be painted again.
        shapes.clear();
        append_support_spring_shapes(shapes, support, color, *s);
        const auto glyph = SupportGlyph::of(support);
        if (glyph) append_support_glyph_shapes(shapes, *glyph, color, *s, support.angle);
        paint_shapes(painter, shapes);
        // A generic glyph also gets its restraints as text. This text goes straight to the painter
        // even when a label board is set, so it does not compete for a place with the other
        // labels.
        if (glyph && glyph->kind == SupportGlyph::Kind::Generic) {
            if (const auto text = support_restraints_label(*glyph))
                painter.text(*s + Vec2{10.0f, 7.0f}, *text,
                             TextStyle{.size = 10.0f, .color = color, .align = {0, 0}});
        }
    }
}

std::size_t paint_nodes(Painter& painter, const ModelPaintInput& in, const NodePoints& points) {
    std::size_t undrawn = 0;
    const Rect cull = grown(in.view.rect, 8.0f);
    for (const NodePoint& p : points.all()) {
        if (!p.drawable) {
            ++undrawn;
            continue;
        }
        if (!cull.contains(p.screen)) continue;
        // A plain node is a single dot. A highlighted one gets a disc and a ring of 11 px in a
        // weakened highlight colour, then a larger dot on top.
        const auto h = highlight(in.palette, selected_node(in.selection, p.id), in.hover.is_node(p.id.value));
        if (!h) {
            painter.circle_filled(p.screen, 3.5f, in.palette.nodes);
            continue;
        }
        painter.circle_filled(p.screen, 11.0f, h->scaled(0.14f));
        painter.circle_stroke(p.screen, 11.0f, Stroke{1.0f, h->scaled(0.55f)});
        painter.circle_filled(p.screen, 5.0f, *h);
    }
    return undrawn;
}

// Collects the labels that may be shown, then places them greedily: the first to claim a spot in
// the spacing grid keeps it. Emphasised labels go first, and within each pass nodes come before
// members because they are collected first.
void paint_labels(Painter& painter, const ModelPaintInput& in, const NodePoints& points) {
    struct Candidate {
        bool member;
        std::uint64_t id;
        Vec2 anchor;
        std::optional<Color> emphasis;
        Vec2 target;  // the node, or the member's midpoint
        Vec2 away;    // the unit direction of the label's offset
    };
    std::vector<Candidate> candidates;
    const Rect r = in.view.rect;
    if (in.show_node_labels) {
        candidates.reserve(points.all().size());
        for (const NodePoint& p : points.all()) {
            if (!p.drawable) continue;
            const Vec2 anchor = p.screen + kNodeLabelOffset;
            const auto h =
                highlight(in.palette, selected_node(in.selection, p.id), in.hover.is_node(p.id.value));
            // Labels outside the rectangle are never drawn; emphasised ones keep their place in
            // the order but cannot win a spot either, so both are left out here.
            if (!r.contains(anchor)) continue;
            candidates.push_back({false, p.id.value, anchor, h, p.screen, kNodeLabelDirection});
        }
    }
    if (in.show_member_labels) {
        for (const auto& [id, member] : in.model.members()) {
            const auto a = points.drawable(member.start_node);
            const auto b = points.drawable(member.end_node);
            if (!a || !b) continue;
            const Vec2 d = *b - *a;
            const float length = std::hypot(d.x, d.y);
            // Written as a negated comparison so that a NaN length is rejected too. The 48 px
            // limit leaves short members unlabelled and keeps zero out of the division below.
            if (!(length >= 48.0f) || !std::isfinite(length)) continue;
            const Vec2 u{d.x / length, d.y / length};
            const Vec2 normal = member_label_normal(u);
            const Vec2 mid = (*a + *b) * 0.5f;
            const Vec2 anchor = mid + normal * 10.0f;
            if (!r.contains(anchor)) continue;
            candidates.push_back(
                {true, id.value, anchor,
                 highlight(in.palette, selected_member(in.selection, id), in.hover.is_member(id.value)), mid,
                 normal});
        }
    }
    // Anchors that fall too close together are thinned out before the label board, if there is
    // one, sees them.
    LabelSpacing spacing(kLabelCellWidth, kLabelCellHeight);
    auto place = [&](const Candidate& c) {
        // The spot is claimed before the name is built, so crowded-out labels cost no string.
        if (!spacing.try_insert(c.anchor)) return;
        const std::string text = c.member ? in.model.member_display_name(MemberId{c.id})
                                          : in.model.node_display_name(NodeId{c.id});
        const LabelRank rank = c.emphasis ? LabelRank::Emphasised
                               : c.member ? LabelRank::Member
                                          : LabelRank::Node;
        paint_label_box(CanvasPen{&painter, c.emphasis.value_or(in.palette.labels),
                                  in.palette.label_background, in.labels, rank},
                        {1, 1}, text, c.anchor, LabelPlace{c.away * kLabelStep, kLabelSteps, c.target});
    };
    // Two passes over the list put emphasised labels first while keeping the collected order
    // within each group.
    for (const Candidate& c : candidates)
        if (c.emphasis) place(c);
    for (const Candidate& c : candidates)
        if (!c.emphasis) place(c);
}

// The order sets what covers what: nodes hide the member ends that meet at them, and labels lie on
// top.
UndrawnCounts paint_model(Painter& painter, const ModelPaintInput& in, const NodePoints& points) {
    UndrawnCounts counts;
    counts.members = paint_members(painter, in, points);
    paint_supports(painter, in, points);
    counts.nodes = paint_nodes(painter, in, points);
    paint_labels(painter, in, points);
    return counts;
}

UndrawnCounts paint_model(Painter& painter, const ModelPaintInput& in, const NodePoints& points,
                          KeptModelLayer& kept, std::uint64_t document) {
    // Anything that alters what the plain overload paints has to enter this key; an input left out
    // would leave the old picture standing after it changed.
    LayerKey key(kept.layer.next_key);
    key.add(document);
    key.add(&in.model);
    key.add(in.model.revision());
    key.add(in.view.center.x);
    key.add(in.view.center.y);
    key.add(in.view.zoom);
    key.add(in.view.rect);
    // The axis and caption colours are absent because paint_model does not draw the axes.
    const CanvasPalette& c = in.palette;
    for (const Color color : {c.frames, c.trusses, c.nodes, c.supports, c.labels, c.label_background, c.hover,
                              c.selection, c.background})
        key.add(color);
    // The count goes ahead of the items so that the entries that follow cannot be read as part of
    // a selection of another length.
    key.add(std::uint64_t{in.selection.items.size()});
    for (const SelectionItem& item : in.selection.items) {
        key.add(static_cast<std::uint64_t>(item.kind));
        key.add(item.id);
    }
    key.add(static_cast<std::uint64_t>(in.hover.kind));
    key.add(in.hover.id);
    if (in.section_colors) {
        key.add(std::uint64_t{in.section_colors->size()});
        for (const auto& [id, rgb] : *in.section_colors) {
            key.add(id.value);
            // Packs the three channels into one number: 0x12, 0x34, 0x56 become 0x123456.
            key.add(std::uint64_t{rgb.r} << 16 | std::uint64_t{rgb.g} << 8 | rgb.b);
        }
    } else {
        // All bits set stands for having no colour map, which keeps it apart from an empty map
        // with its size of 0.
        key.add(~std::uint64_t{0});
    }
    // Three switches in one number: node labels on, member labels off and a board present give
    // binary 101, which is 5. The board counts because labels are either proposed to it or drawn
    // into the layer.
    key.add(std::uint64_t{in.show_node_labels} << 2 | std::uint64_t{in.show_member_labels} << 1 |
            std::uint64_t{in.labels != nullptr});
    key.add(static_cast<std::uint64_t>(i18n::localizer().language()));
    UndrawnCounts counts;
    // When the layer is reused the lambda does not run and counts stays at zero, so the numbers
    // saved at the last real painting are returned instead.
    if (draw_kept_layer(painter, kept.layer, in.labels, [&] { counts = paint_model(painter, in, points); }))
        return {kept.undrawn_nodes, kept.undrawn_members};
    kept.undrawn_nodes = counts.nodes;
    kept.undrawn_members = counts.members;
    return counts;
}

}  // namespace qv::gui::viewport::canvas
