/*
 * Paints one frame of the 3D view and keeps the costly parts between frames. paint_scene describes
 * what is shown in a SceneKey and gets the scene, nodes, supports and solids from View3dCache; it
 * then moves the camera, picks, and paints background, grid, sorted solids and overlays in that
 * order. Caching has two levels: the built pieces depend on the SceneKey, while the sorted solids
 * also depend on camera, style, hover, selection and colours. paint_texts takes the SceneFrame
 * that paint_scene returned, so it runs after it.
 */
#include "gui/view3d/frame.hpp"

#include "core/model/model.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/view3d/deformed.hpp"
#include "gui/view3d/depth_sort.hpp"
#include "gui/view3d/solid_list.hpp"

#include <bit>
#include <cmath>

namespace qv::viewport3d {
namespace {

std::optional<gui::Color> section_color(const View3dInput& input, const Member& member) {
    const auto found = input.section_colors.find(member.section_id);
    if (found == input.section_colors.end()) return std::nullopt;
    gui::Color c = found->second;
    // Section colours are drawn opaque whatever alpha they were given.
    c.a = 255;
    return c;
}

// The largest drawn radius of the scene's members (NaN when it has none or one is NaN).
double largest_radius(const Scene3d& scene) {
    // Starting from NaN makes the first radius win, since a comparison with NaN is false. Radii
    // 0.1, 0.3, 0.2 take r from NaN to 0.1 and 0.3, where it stays.
    double r = std::numeric_limits<double>::quiet_NaN();
    for (const SceneMember& m : scene.members) {
        if (std::isnan(m.radius)) return std::numeric_limits<double>::quiet_NaN();
        if (!(r >= m.radius)) r = m.radius;
    }
    return r;
}

double diagonal(const ViewBox& box) { return length(box.max - box.min); }

// The solids key holds bit patterns, not numbers, so a NaN in the camera still equals itself and
// does not force a new sort on each frame. The price is that 0.0 and -0.0 count as different.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// The model's member of each scene member, null where the model has none. The scene lists its
// members in the model's order, so a member is looked for just after the one before it first.
std::vector<const Member*> model_members(const Model& model, const Scene3d& scene) {
    const std::map<MemberId, Member>& all = model.members();
    std::vector<const Member*> out;
    out.reserve(scene.members.size());
    auto next = all.begin();
    for (const SceneMember& m : scene.members) {
        auto at = next;
        // Up to four steps get past small gaps left by skipped members without a search. With
        // model members 1, 2, 3, 5 and scene members 1, 5, the second lookup starts at 2 and
        // reaches 5 in two steps.
        for (int step = 0; step < 4 && at != all.end() && at->first < m.member_id; ++step) ++at;
        // The full search covers longer gaps and members that are out of order.
        if (at == all.end() || at->first != m.member_id) at = all.find(m.member_id);
        if (at == all.end()) {
            // The null entry keeps this list parallel to scene.members; paint_scene reads both
            // with the same index and checks for null.
            out.push_back(nullptr);
            continue;
        }
        // Points into the model's own map, so the list is valid only while the model's members are
        // left alone.
        out.push_back(&at->second);
        next = std::next(at);
    }
    return out;
}

}  // namespace

// The one decision on whether the deformed shape is drawn: paint_scene derives the scene key, the
// status and the frame's scale from it. With no value the undeformed scene is shown.
std::optional<double> deformed_scale(const DisplayedResult3d& displayed, bool show_deformed) {
    if (displayed.kind != DisplayedResult3d::Kind::Shown || !displayed.result || !show_deformed)
        return std::nullopt;
    // The negated comparison turns away zero and negative scales.
    if (!displayed.scale || !std::isfinite(*displayed.scale) || !(*displayed.scale > 0.0))
        return std::nullopt;
    return displayed.scale;
}

ResultStatus result_status(const DisplayedResult3d& displayed, bool show_deformed, bool deformed) {
    if (deformed) return ResultStatus::Deformed;
    using Kind = DisplayedResult3d::Kind;
    switch (displayed.kind) {
        case Kind::None: return ResultStatus::None;
        // A result is shown but is not drawn deformed: if the deformed shape was asked for, no
        // usable scale was found, which is reported; otherwise there is nothing to report.
        case Kind::Shown: return show_deformed ? ResultStatus::NoDisplacement : ResultStatus::None;
        case Kind::Stale: return ResultStatus::Stale;
        case Kind::Failed: return ResultStatus::Failed;
        case Kind::Missing: return ResultStatus::Missing;
        case Kind::BucklingMode: return ResultStatus::BucklingMode;
        case Kind::BucklingStale: return ResultStatus::BucklingStale;
    }
    return ResultStatus::None;
}

namespace {

std::span<const Segment3> without_outlines(std::span<const Segment3> edges, std::size_t outlines) {
    // The outlines are taken to be the first edges of the list. The minimum matters because
    // subspan with an offset beyond the size is undefined.
    return edges.subspan(std::min(outlines, edges.size()));
}

// Takes the solids of the pieces into one list as the scenes are built, in painting order: ghost
// edges, member prisms, support solids and spring lines, the coarse forms of the member solids
// beside them. The prisms and glyphs keep their bodies' kinds but no triangles or edges, so that
// no scene ever holds all its prisms.
class SolidCollector {
public:
    // Holds a reference, and the sinks below capture this object, so the scene pieces and the
    // collector must both outlive the build calls that use them.
    explicit SolidCollector(BuiltScene& b) : b_(b) {}

    MemberSink ghost() {
        return [this](std::size_t, SceneMember& m) {
            if (auto* prism = std::get_if<MemberPrism>(&m.body)) {
                // The ghost gives no triangles, so it can only ever show as lines.
                b_.solids.add({}, prism->edges);
                *prism = {};
            } else {
                b_.solids.add_polyline(m.centerline);
            }
            // sources.size() is the index of the solid just added, because each add is followed by
            // exactly one source. This call must therefore come before the push_back; the paints
            // are later matched to solids by the same index.
            if (m.coarse) b_.solids.add_coarse(b_.sources.size(), {}, m.coarse->edges, m.radius);
            m.coarse.reset();
            b_.sources.push_back({SolidSource::Kind::Ghost, 0});
        };
    }

    // The members of the shown scene; their bounds are taken before their prisms go. Their
    // coarse forms leave out the cap outlines: a pixel across or less, those lie under the dots
    // of the members' end nodes, which are drawn over every solid (the ghost's ends have none).
    MemberSink members() {
        return [this](std::size_t index, SceneMember& m) {
            add_bounds(bounds_, m);
            auto* prism = std::get_if<MemberPrism>(&m.body);
            // A member without a prism adds no solid and no source; paint_scene draws it as a
            // dashed centerline instead.
            if (!prism) return;
            b_.solids.add(prism->triangles, prism->edges);
            if (m.coarse)
                b_.solids.add_coarse(b_.sources.size(), m.coarse->triangles,
                                     without_outlines(m.coarse->edges, m.coarse_outlines), m.radius);
            m.coarse.reset();
            *prism = {};
            // Keeps the member's place in the scene, since solids and members do not share indices
            // once a ghost or a member without a prism is present.
            b_.sources.push_back({SolidSource::Kind::Member, static_cast<std::uint32_t>(index)});
        };
    }

    const std::optional<ViewBox>& bounds() const { return bounds_; }

    // The support solids and their spring lines after the members.
    void finish() {
        // Each support adds two solids, as its lines are painted in their own style. After five
        // member solids, two supports take the indices 5 and 6, then 7 and 8.
        for (std::size_t i = 0; i < b_.supports.size(); ++i) {
            SupportGlyph& glyph = b_.supports[i].glyph;
            b_.solids.add(glyph.triangles, glyph.edges);
            b_.sources.push_back({SolidSource::Kind::Support, static_cast<std::uint32_t>(i)});
            b_.solids.add({}, glyph.lines);
            b_.sources.push_back({SolidSource::Kind::SpringLines, static_cast<std::uint32_t>(i)});
            // Only the glyph is emptied; the size beside it stays, because the edge bias is
            // computed from it when painting.
            glyph = {};
        }
        b_.solids.finish();
    }

private:
    BuiltScene& b_;
    std::optional<ViewBox> bounds_;
};

}  // namespace

// The counters of builds and sorts are left running: builds() is part of the solids key, so a
// number from before the clear must not come up again for other pieces.
void View3dCache::clear() {
    key_.reset();
    built_.reset();
    meshes_.clear();
    meshes_revision_.reset();
    solids_key_.reset();
    solids_selected_.clear();
    solids_section_colors_.clear();
    solids_ = {};
    scratch_ = {};
}

// Returns the kept pieces when the key is unchanged and rebuilds them otherwise. The reference
// holds until a later call with another key, or clear(), drops them.
const BuiltScene& View3dCache::get(const SceneKey& key, const View3dInput& input) {
    if (built_ && key_ && *key_ == key) return *built_;
    const Model& model = input.model;
    // The section meshes outlive changes of scale, joints or ghost and are thrown away only when
    // the model's revision changes.
    if (meshes_revision_ != key.revision) {
        meshes_.clear();
        meshes_revision_ = key.revision;
    }
    // The old pieces go before the new ones are built, so that both are never held at once.
    key_.reset();
    // With key and pieces both gone, a build that throws leaves an empty cache, and the next call
    // starts afresh.
    built_.reset();
    BuiltScene b;
    SolidCollector solids(b);
    if (key.deformed) {
        // The ghost is built first so that its solids come before the members' in the shared list.
        if (key.ghost)
            b.ghost = build_scene(model, key.joint_through, key.joints, key.profile_scale, solids.ghost());
        // The result is dereferenced unchecked: a key with `deformed` set must carry one, as
        // paint_scene sees to by setting both from the same scale.
        b.scene = build_deformed_scene(model, *key.result, key.joint_through, key.joints, key.profile_scale,
                                       key.scale, meshes_, solids.members());
        b.nodes = node_points(model, key.result, key.scale);
    } else {
        b.scene = build_scene(model, key.joint_through, key.joints, key.profile_scale, solids.members());
        b.nodes = node_points(model, nullptr, 0.0);
    }
    // The bounds come from the collector because the sinks have emptied the prisms by now;
    // scene_bounds would find just the centerlines.
    b.box = view_box_around(model, solids.bounds());
    const double diag = diagonal(b.box);
    const double by_radius = 1.5 * largest_radius(b.scene);
    // Supports measure 3% of the diagonal, or more where members are thick. With a diagonal of 20
    // that is 0.6, but a largest radius of 0.5 raises it to 0.75. A NaN radius, as in a scene
    // without members, falls back to the diagonal.
    const double size = std::isnan(by_radius) ? 0.03 * diag : std::max(0.03 * diag, by_radius);
    // Supports are placed at the drawn points, so they follow displaced nodes; a node without a
    // drawable point gets no support.
    std::map<NodeId, Vec3> at;
    for (const NodePoint& p : b.nodes) at.emplace(p.id, p.point);
    for (const auto& [node, support] : model.supports()) {
        const auto point = at.find(node);
        if (point == at.end()) continue;
        b.supports.push_back({supports3d::glyph(support, point->second, size), size});
    }
    // Must follow the loop above, because it adds the solids of the supports collected there, and
    // must come before `b` is moved, because the collector refers to it.
    solids.finish();
    key_ = key;
    built_ = std::move(b);
    // The new count changes SolidsKey::pieces, which makes solids sorted from the old pieces out
    // of date.
    ++builds_;
    return *built_;
}

// Selection and section colours are compared here as whole containers kept beside the key, so a
// change in either also calls for a new sort.
bool View3dCache::solids_current(const SolidsKey& key, const View3dInput& input) const {
    return solids_key_ && *solids_key_ == key && solids_selected_ == input.selected_members &&
           solids_section_colors_ == input.section_colors;
}

// To be called once the sorted solids have been filled in; from then on solids_current reports
// them as usable for this key and input.
void View3dCache::keep_solids(const SolidsKey& key, const View3dInput& input) {
    solids_selected_ = input.selected_members;
    solids_section_colors_ = input.section_colors;
    solids_key_ = key;
    ++solid_sorts_;
}

// Lines on the plane z = 0 at a round spacing, reaching at least one step past the box on each
// side. A box without a finite extent above zero gets none.
std::vector<GridLine> grid_lines(const ViewBox& box) {
    std::vector<GridLine> lines;
    const double e = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    if (!(e > 0.0) || !std::isfinite(e)) return lines;
    const double base = std::pow(10.0, std::floor(std::log10(e / 16.0)));
    const double m = (e / 16.0) / base;
    // Rounds a sixteenth of the larger extent up to 1, 2, 5 or 10 times a power of ten. An extent
    // of 40 gives 2.5, so base 1, m = 2.5 and a step of 5.
    const double step = base * (m <= 1.0 ? 1.0 : m <= 2.0 ? 2.0 : m <= 5.0 ? 5.0 : 10.0);
    if (!(step > 0.0) || !std::isfinite(step)) return lines;
    // The edges snap outwards to multiples of the step, so lines stay on round coordinates as the
    // box changes. With step 5, a range of 0 to 40 becomes -5 to 45, which is 11 lines.
    const double x0 = std::floor(box.min.x / step) * step - step;
    const double x1 = std::ceil(box.max.x / step) * step + step;
    const double y0 = std::floor(box.min.y / step) * step - step;
    const double y1 = std::ceil(box.max.y / step) * step + step;
    // Each fifth multiple counted from the origin is major, so with step 5 the lines at 0 and 25
    // are. Rounding first absorbs the small error in c / step.
    const auto major = [step](double c) { return std::fmod(std::round(c / step), 5.0) == 0.0; };
    const double nx = std::round((x1 - x0) / step);
    const double ny = std::round((y1 - y0) / step);
    // Refuses NaN and huge counts before the loops below could run away or fill memory.
    if (!(nx >= 0.0 && nx < 1e6 && ny >= 0.0 && ny < 1e6)) return lines;
    for (double i = 0; i <= nx; ++i) {
        // Computed from the line's number and not by adding steps up, so errors do not build up
        // across the grid.
        const double x = x0 + i * step;
        lines.push_back({{x, y0, 0.0}, {x, y1, 0.0}, major(x)});
    }
    for (double j = 0; j <= ny; ++j) {
        const double y = y0 + j * step;
        lines.push_back({{x0, y, 0.0}, {x1, y, 0.0}, major(y)});
    }
    return lines;
}

SceneFrame paint_scene(gui::Painter& painter, ViewState3d& view, const View3dInput& input,
                       const ViewRect& rect, const PointerGesture& pointer, View3dCache& cache) {
    const Model& model = input.model;
    const View3dColors& colors = input.colors;
    SceneFrame frame;

    // What is shown, and the cached pieces for it.
    const auto scale = deformed_scale(input.displayed, input.show_deformed);
    // Without a scale the result, scale and ghost fields keep their defaults, so changing the
    // ghost option does not rebuild an undeformed scene.
    SceneKey key;
    key.revision = model.revision();
    key.deformed = scale.has_value();
    if (scale) {
        key.result = input.displayed.result;
        key.result_revision = input.displayed.result->model_revision;
        key.scale = *scale;
        key.ghost = view.ghost;
    }
    key.profile_scale = view.profile_scale;
    key.joints = view.joints;
    key.joint_through = input.joint_through;
    const BuiltScene& built = cache.get(key, input);
    const Scene3d& scene = built.scene;
    // Parallel to scene.members; the painting steps below share one index between the two.
    const std::vector<const Member*> members = model_members(model, scene);
    frame.deformation_scale = scale;
    frame.status = result_status(input.displayed, input.show_deformed, scale.has_value());
    frame.counts = info_counts(model.nodes().size(), model.members().size(), scene);

    // Camera, then the pick with this frame's camera.
    apply_camera_requests(view, built.box, rect);
    // Gestures change view.camera, so this comes before the pick and before the projector is made;
    // otherwise hover and drawing would use different cameras.
    frame.gesture = apply_gestures(view.camera, pointer, rect);
    frame.hover =
        pick(scene, built.nodes, view.camera, rect, pointer.pointer, pointer.hovered, pointer.dragging);
    const OrbitCamera& camera = view.camera;
    const Projector projector(camera, rect);
    const auto hovered = [&](HoverKind kind, std::uint64_t id) {
        return frame.hover.kind == kind && frame.hover.id == id;
    };
    const auto member_highlight = [&](MemberId id) {
        return highlight(colors, input.selected_members.contains(id), hovered(HoverKind::Member, id.value));
    };

    painter.rect(rect, 0.0f, colors.background, {0.0f, gui::Color::transparent()});

    if (input.show_grid) {
        // The grid is painted before the solids and takes no part in the depth sort, so solids
        // cover it wherever they overlap.
        for (const GridLine& line : grid_lines(built.box)) {
            const auto s = projector.project_segment(line.a, line.b);
            if (!s) continue;
            painter.line(s->first.point, s->second.point,
                         {1.0f, line.major ? colors.grid_major : colors.grid_minor});
        }
    }

    const double diag = diagonal(built.box);
    SolidsKey solids_key;
    solids_key.pieces = cache.builds();
    solids_key.camera = {bits(camera.yaw),      bits(camera.pitch),    bits(camera.target.x),
                         bits(camera.target.y), bits(camera.target.z), bits(camera.distance)};
    solids_key.perspective = camera.perspective;
    solids_key.rect = {bits(rect.min.x), bits(rect.min.y), bits(rect.max.x), bits(rect.max.y)};
    solids_key.style = view.style;
    solids_key.pixel_grid = input.pixel_grid;
    solids_key.pixels_per_point = bits(input.pixels_per_point);
    // Only a hovered member enters the key. Moving the pointer over nodes or empty space keeps the
    // sorted solids, since node highlights are painted with the overlays.
    if (frame.hover.kind == HoverKind::Member) solids_key.hovered_member = frame.hover.id;
    solids_key.colors = colors;
    if (!cache.solids_current(solids_key, input)) {
        const bool faces = view.style != DrawStyle::Wireframe;
        const bool edges = view.style != DrawStyle::Shaded;
        // One paint for each source, with the same index, which is also the index of the solid.
        std::vector<SolidPaint> paints(built.sources.size());
        for (std::size_t i = 0; i < built.sources.size(); ++i) {
            const SolidSource& source = built.sources[i];
            SolidPaint& paint = paints[i];
            switch (source.kind) {
                case SolidSource::Kind::Ghost:
                    // The ghost shows its edges in each draw style. Scaling the four bytes by 0.28
                    // makes it faint: 255 becomes 71.
                    paint.edges = true;
                    paint.style.edge_width = 1.0f;
                    paint.style.edge_color = scale_all(colors.frames, 0.28);
                    break;
                case SolidSource::Kind::Member: {
                    const SceneMember& m = scene.members[source.index];
                    const Member* member = members[source.index];
                    // A scene member unknown to the model keeps the default paint.
                    if (!member) break;
                    const auto lit = member_highlight(m.member_id);
                    const auto own = section_color(input, *member);
                    SolidStyle& style = paint.style;
                    // A highlight goes before the section's own colour, and that before the
                    // general member colour.
                    style.fill_color = lit ? *lit : own ? *own : colors.member_fill;
                    if (view.style == DrawStyle::Wireframe) {
                        style.edge_color = lit ? *lit : own ? *own : colors.frames;
                        style.edge_width = lit ? 1.8f : 1.1f;
                    } else {
                        // Edges take 40% of the fill, so a byte of 200 becomes 80 and they stand
                        // out against their faces in any fill that is not black.
                        style.edge_color = scale_rgb(style.fill_color, 0.4);
                        style.edge_width = 1.0f;
                    }
                    paint.faces = faces;
                    paint.edges = edges;
                    paint.biased = true;
                    // Pulls the edges in front of their own faces by an amount that grows with the
                    // section and the scene: radius 0.1 and diagonal 20 give 0.03 + 0.02 = 0.05.
                    paint.edge_bias = 0.3 * m.radius + 0.001 * diag;
                    break;
                }
                case SolidSource::Kind::Support: {
                    SolidStyle& style = paint.style;
                    style.fill_color = colors.support;
                    style.edge_color =
                        view.style == DrawStyle::Wireframe ? colors.support : scale_rgb(colors.support, 0.45);
                    style.edge_width = view.style == DrawStyle::Wireframe ? 1.3f : 1.0f;
                    paint.faces = faces;
                    paint.edges = edges;
                    paint.biased = true;
                    paint.edge_bias = 0.02 * built.supports[source.index].size;
                    break;
                }
                case SolidSource::Kind::SpringLines:
                    paint.edges = true;
                    paint.style.edge_width = 1.4f;
                    paint.style.edge_color = colors.support;
                    break;
            }
        }
        sort_solids(built.solids, paints, camera, rect, input.pixel_grid, input.pixels_per_point,
                    cache.scratch(), cache.begin_solids());
        // Recorded only after the sort has filled the list, so an interrupted sort is not taken
        // for a current one.
        cache.keep_solids(solids_key, input);
    }
    paint_shapes(cache.solids(), painter);

    // Overlays, on top of every solid.
    for (std::size_t i = 0; i < scene.members.size(); ++i) {
        const SceneMember& m = scene.members[i];
        // The body's kind still tells prisms from centerlines here, because the collector empties
        // a prism without changing what the variant holds.
        if (!std::holds_alternative<CenterlineBody>(m.body) || !members[i]) continue;
        const auto lit = member_highlight(m.member_id);
        const auto own = section_color(input, *members[i]);
        paint_dashed_centerline(painter, centerline_runs(camera, rect, m.centerline),
                                lit   ? *lit
                                : own ? *own
                                      : colors.centerline);
    }
    // A loop of its own, so that a release marker is never covered by the centerline of a later
    // member.
    for (std::size_t i = 0; i < scene.members.size(); ++i) {
        const SceneMember& m = scene.members[i];
        if (!members[i]) continue;
        const auto lit = member_highlight(m.member_id);
        for (const ReleaseMarker& marker :
             release_markers(camera, rect, *members[i], m.centerline, m.radius, diag))
            paint_release_marker(painter, marker, lit ? *lit : colors.frames, colors.background);
    }
    for (const NodePoint& node : built.nodes) {
        const auto p = projector.project(node.point);
        if (!p) continue;
        paint_node_dot(painter, p->point,
                       highlight(colors, input.selected_nodes.contains(node.id),
                                 hovered(HoverKind::Node, node.id.value)),
                       colors.node);
    }
    if (input.show_member_labels && !scene.members.empty()) {
        struct Label {
            ScreenPoint at;
            std::string text;
            gui::Rect box;
            std::optional<gui::Color> lit;
        };
        // Labels are measured first and painted in a second pass, because whether the view is
        // crowded depends on their total area.
        std::vector<Label> labels;
        double covered = 0.0;
        for (std::size_t i = 0; i < scene.members.size(); ++i) {
            const SceneMember& m = scene.members[i];
            const Member* member = members[i];
            if (!member) continue;
            const auto anchor = label_anchor(m.centerline);
            if (!anchor) continue;
            const auto p = projector.project(*anchor);
            // Labels anchored outside the view are not painted, so they must not count towards the
            // crowding either.
            if (!p || !rect.contains(p->point)) continue;
            std::string text = member->display_name();
            if (const auto section = model.section_by_id(member->section_id))
                text += " · " + (*section)->name;
            const gui::Rect box = member_label_box(painter, p->point, text);
            // Overlapping boxes count in full each. In a view of 800 by 600 the limit is 120000,
            // so more than 60 labels of 100 by 20 make it crowded.
            covered += static_cast<double>(box.width()) * static_cast<double>(box.height());
            labels.push_back({p->point, std::move(text), box, member_highlight(m.member_id)});
        }
        // Labels whose boxes add up to more than a quarter of the view hide the structure and one
        // another: there a label whose box meets one drawn before is left out, unless highlighted.
        const bool crowded =
            covered > 0.25 * static_cast<double>(rect.width()) * static_cast<double>(rect.height());
        gui::viewport::canvas::TakenBoxes taken;
        for (const Label& label : labels) {
            if (crowded) {
                // A highlighted label is painted even across others, and its box is still recorded
                // so that later plain labels give way to it.
                if (!label.lit && taken.overlaps(label.box)) continue;
                taken.add(label.box);
            }
            paint_member_label(painter, label.at, label.box, label.text,
                               label.lit ? *label.lit : colors.label, colors.label_box);
        }
    }
    paint_axis_triad(painter, rect, axis_triad(camera, rect, colors));
    return frame;
}

void paint_texts(gui::Painter& painter, const ViewState3d& view, const View3dInput& input,
                 const ViewRect& rect, const SceneFrame& frame, const ViewRect& controls_rect) {
    // Wrapped inside the view, as far from its right edge as from its left.
    const ScreenPoint at{controls_rect.min.x + 2.0f, controls_rect.max.y + 8.0f};
    // The width leaves the left margin free on the right as well: in a view from 0 to 800 with the
    // text at 12 it is 800 - 24 = 776.
    paint_info_text(painter, at, rect.max.x - 2.0f * at.x + rect.min.x,
                    info_lines(frame.counts, frame.status), input.colors.info);
    // The scale comes from the frame, not from the displayed result, so it is present only when
    // paint_scene drew the deformed shape.
    paint_badges(
        painter, rect,
        badges(view.profile_scale, frame.deformation_scale, input.displayed.scale_text, input.colors));
}

}  // namespace qv::viewport3d
