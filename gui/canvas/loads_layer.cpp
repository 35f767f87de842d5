/*
 * Draws the loads of one load case in a fixed order: member loads, self weight, support
 * displacements, then nodal loads. All of them share one `LoadCulling`, so what comes earlier
 * keeps its place and later arrows and labels give way; the hovered load goes round it. Crowded
 * member glyphs wait in its queues and are flushed before the displacements and nodal loads, which
 * therefore lie on top. The overload with a `KeptLayer` first writes down what the drawing depends
 * on and repeats this work only when the kept drawing cannot be used.
 */
#include "gui/canvas/loads_layer.hpp"

#include "core/model/section_properties.hpp"
#include "gui/canvas/kept_layer.hpp"
#include "gui/canvas/load_culling.hpp"
#include "gui/canvas/member_loads.hpp"
#include "gui/canvas/screen_geometry.hpp"
#include "gui/i18n/i18n.hpp"

#include <cmath>
#include <numbers>

namespace qv::gui::viewport::canvas {
namespace {

// A nodal-load value label at `anchor`, which may move on along `away` when it is placed.
void nodal_label(const CanvasPen& pen, Align align, const std::string& text, Vec2 anchor, Vec2 away,
                 Vec2 node, LoadCulling* culling) {
    // `queue` is false because `paint_loads` draws nodal loads after its flush; a label queued
    // then would never be painted.
    paint_load_label(pen, align, text, anchor, culling, false,
                     LabelPlace{away * kLabelStep, kValueLabelSteps, node});
}

// `g` is the unit direction on the screen, and the arrow points at the node, stopping 4 px short
// of it. For s = (100, 100) and g = (0, 1) it runs from (100, 54) to (100, 96), with the label
// anchored at (100, 51).
void force_arrow(const CanvasPen& pen, Vec2 s, Vec2 g, const std::string& label, LoadCulling* culling) {
    const Vec2 tail = s - g * 46.0f;
    const Vec2 head = s - g * 4.0f;
    // Nodal arrows have one length: one lying on another drawn before adds nothing to see, and
    // leaving it out keeps a node with thousands of loads to a few arrows.
    if (!culling || culling->take_arrow(tail, head, pen.color, true)) paint_arrow(pen, tail, head);
    const Vec2 u = g * -1.0f;
    // The label is tested on its own, so a load whose arrow was left out can still show its value.
    nodal_label(pen, label_align(u), label, tail + u * 3.0f, u, s, culling);
}

}  // namespace

// The result depends on the background too, which is why the kept layer's key has to include that
// colour.
Color self_weight_color(const CanvasPalette& palette) {
    return theme::blend(palette.loads, palette.background, 0.45f);
}

// Only the load case is compared: a load with all components zero counts, although
// `paint_nodal_load` draws nothing for it.
bool has_nodal_loads(const Model& model, LoadCaseId load_case) {
    for (const auto& [id, load] : model.nodal_loads())
        if (load.load_case_id == load_case) return true;
    return false;
}

void paint_nodal_load(const CanvasPen& pen, const NodalLoad& load, const DisplayUnits& units, bool components,
                      Vec2 s, LoadCulling* culling) {
    auto force_text = [&](double value) { return units::format_fixed(units.force, 2, value); };
    if (components) {
        // The components are judged one by one, so a non-finite `fx` does not hide `fy`. Screen y
        // grows downwards, hence the opposite sign for `fy`: a positive one gives the direction
        // (0, -1).
        if (std::isfinite(load.fx) && std::abs(load.fx) > 0.0)
            force_arrow(pen, s, {load.fx > 0.0 ? 1.0f : -1.0f, 0.0f}, force_text(std::abs(load.fx)), culling);
        if (std::isfinite(load.fy) && std::abs(load.fy) > 0.0)
            force_arrow(pen, s, {0.0f, load.fy > 0.0 ? -1.0f : 1.0f}, force_text(std::abs(load.fy)), culling);
    } else {
        // A non-finite component makes the whole resultant non-finite and hides the arrow. With fx
        // = 3 and fy = 4 one arrow points along (0.6, -0.8) and its label stands for 5.
        const double f = std::hypot(load.fx, load.fy);
        if (std::isfinite(f) && f > 0.0)
            force_arrow(pen, s, {static_cast<float>(load.fx / f), static_cast<float>(-load.fy / f)},
                        force_text(f), culling);
    }
    if (std::isfinite(load.mz) && load.mz != 0.0) {
        // The same for the arc, known by its arrowhead.
        constexpr float pi = std::numbers::pi_v<float>;
        // The arc's head ends at 225° for a positive moment and at -45° for a negative one; `a2`
        // lies 0.35 rad back along the arc. The two points give `take_arrow` a tail and a tip that
        // show both the place and the sense of rotation.
        const float a1 = load.mz > 0.0 ? 5.0f * pi / 4.0f : -pi / 4.0f;
        const float a2 = load.mz > 0.0 ? a1 - 0.35f : a1 + 0.35f;
        if (!culling ||
            culling->take_arrow(moment_arc_point(s, a2), moment_arc_point(s, a1), pen.color, true))
            paint_moment_arc(pen, load.mz > 0.0, s);
        // Along the direction of its offset from the node, where the node's label also sits.
        nodal_label(pen, {0, 2}, units::format_fixed(units.moment, 2, std::abs(load.mz)),
                    {s.x + 22.0f, s.y - 18.0f}, {0.7739f, -0.6332f}, s, culling);
    }
}

std::string support_displacement_text(const SupportDisplacement& d, const DisplayUnits& units) {
    std::string text;
    auto piece = [&](double value, const char* name, auto unit) {
        // Zero and non-finite parts are left out. With `ux` and `rz` set and `uy` zero the text
        // reads "Δx = …, Δθ = …"; with nothing to show it stays empty, and `paint_loads` then
        // draws no label.
        if (!std::isfinite(value) || value == 0.0) return;
        if (!text.empty()) text += ", ";
        text += name;
        text += " = ";
        text += units::format_fixed(unit, 2, value);
    };
    piece(d.ux, "Δx", units.displacement);
    piece(d.uy, "Δy", units.displacement);
    piece(d.rz, "Δθ", units.rotation);
    return text;
}

// `points` must come from the same model and view as `in`, since positions are taken from it while
// culling uses the view's rectangle.
void paint_loads(Painter& painter, const LoadsPaintInput& in, const NodePoints& points) {
    if (!in.load_case) return;
    const LoadCase& lc = *in.load_case;
    const Rect rect = in.view.rect;
    const CanvasPen normal{&painter, in.palette.loads, in.palette.label_background, in.labels};
    const CanvasPen hovered{&painter, in.palette.hover, in.palette.label_background, in.labels,
                            LabelRank::Emphasised};
    const CanvasPen self_weight{&painter, self_weight_color(in.palette), in.palette.label_background,
                                in.labels};
    // The kind is compared along with the id because a nodal and a member load may carry the same
    // number; without it, hovering one would highlight both.
    auto is_hovered = [&](bool nodal, std::uint64_t id) {
        return in.hovered && (in.hovered->kind == LoadHitKind::Nodal) == nodal && in.hovered->id == id;
    };
    // Distributed and thermal loads are counted apart, so each sort gets its own numbering `k` on
    // a member; other kinds keep 0.
    member_loads::StackCounter distributed(in.model.member_loads().size());
    member_loads::StackCounter thermal;
    member_loads::TextMemo memo;
    // The hovered load is drawn whole, over whatever it meets.
    LoadCulling culling;
    // With a null pointer the hovered load is neither tested nor taken: nothing can hide it, but
    // later labels do not give way to it either.
    auto culling_for = [&](bool hover) { return hover ? nullptr : &culling; };
    MemberFinder members(in.model.members());
    struct HoveredMember {
        const MemberLoad* load;
        member_loads::MemberGeometry geometry;
        unsigned k;
    };
    // What is needed to draw the hovered member load a second time after the flush. The load
    // itself is only pointed to, so the model must not change during the painting.
    std::optional<HoveredMember> hovered_member;
    for (const auto& [id, load] : in.model.member_loads()) {
        if (load.load_case_id != lc.id) continue;
        // The number is taken before the checks below, so a load that is then skipped still
        // counts.
        unsigned k = 0;
        if (member_loads::is_distributed(load.kind))
            k = distributed.take(load.member_id);
        else if (std::holds_alternative<member_load::Thermal>(load.kind))
            k = thermal.take(load.member_id);
        const Member* member = members.find(load.member_id);
        if (!member) continue;
        const auto geometry = member_loads::member_geometry(*member, points);
        if (!geometry) continue;
        const bool hover = is_hovered(false, id.value);
        member_loads::paint_member_load_on(hover ? hovered : normal, *geometry, rect, load, k, in.units,
                                           &memo, culling_for(hover));
        if (hover) hovered_member = HoveredMember{&load, *geometry, k};
    }
    if (lc.include_self_weight) {
        // Members of one section and material share their mass per length.
        std::optional<std::pair<MaterialId, SectionId>> last_key;
        std::optional<double> last_mass;
        for (const auto& [id, member] : in.model.members()) {
            const auto key = std::make_pair(member.material_id, member.section_id);
            if (!last_key || *last_key != key || member.profile_id) {
                const auto stiffness = in.model.member_stiffness(member);
                last_mass = stiffness ? std::optional<double>(stiffness->mass_per_length) : std::nullopt;
                last_key = key;
            }
            if (!last_mass) continue;
            // Mass per length times acceleration is force per length: 50 under a gravity of (0,
            // -9.81) gives (0, -490.5).
            const double wx = *last_mass * lc.gravity.x;
            const double wy = *last_mass * lc.gravity.y;
            // Without gravity, or with a result that is not finite, the member gets no glyph.
            if (!std::isfinite(wx) || !std::isfinite(wy) || (wx == 0.0 && wy == 0.0)) continue;
            const auto geometry = member_loads::member_geometry(member, points);
            if (!geometry) continue;
            // A temporary load lets self weight use the same painting as real member loads. It is
            // global because gravity does not turn with the member.
            MemberLoad load;
            load.member_id = id;
            load.load_case_id = lc.id;
            load.coordinate_system = LoadCoordinateSystem::Global;
            load.kind = member_load::Uniform{wx, wy};
            // Asks the counter the distributed loads went through, so this pass has to follow
            // theirs. Self weight always goes through the culling, as it cannot be hovered.
            member_loads::paint_member_load_on(self_weight, *geometry, rect, load, distributed.peek(id),
                                               in.units, &memo, &culling);
        }
    }
    // Crowded glyphs come now, under the hovered load, which is drawn again over them.
    if (culling.queued()) {
        // If nothing was queued, the hovered load keeps the drawing from its own turn and is not
        // repeated.
        culling.flush(painter);
        if (hovered_member)
            member_loads::paint_member_load_on(hovered, hovered_member->geometry, rect, *hovered_member->load,
                                               hovered_member->k, in.units, &memo, nullptr);
    }
    // The margin keeps labels whose node lies just outside the view.
    const Rect displacement_cull = grown(rect, 80.0f);
    for (const auto& [node, displacement] : lc.support_displacements) {
        const auto s = points.drawable(node);
        if (!s || !displacement_cull.contains(*s)) continue;
        // These labels share the set with the member loads before them and are dropped where they
        // would overlap one of those.
        const std::string text = support_displacement_text(displacement, in.units);
        if (!text.empty()) paint_load_label(normal, {2, 0}, text, {s->x - 10.0f, s->y + 14.0f}, &culling);
    }
    // An arrow may reach into the view from a node outside it: with the lower edge at y = 600 and
    // a node at 640, a downward force has its tail at 594.
    const Rect nodal_cull = grown(rect, 82.0f);
    for (const auto& [id, load] : in.model.nodal_loads()) {
        if (load.load_case_id != lc.id) continue;
        const auto s = points.drawable(load.node_id);
        if (!s || !nodal_cull.contains(*s)) continue;
        const bool hover = is_hovered(true, id.value);
        paint_nodal_load(hover ? hovered : normal, load, in.units, in.display == NodalLoadDisplay::Components,
                         *s, culling_for(hover));
    }
}

// Maps the nodes for this single call; a caller that already has the frame's points passes them
// instead.
void paint_loads(Painter& painter, const LoadsPaintInput& in) {
    paint_loads(painter, in, NodePoints(in.model, in.view));
}

void paint_loads(Painter& painter, const LoadsPaintInput& in, const NodePoints& points, KeptLayer& kept,
                 std::uint64_t document) {
    // Dropping everything kept also empties the key, so a load case chosen later starts with a
    // fresh drawing.
    if (!in.load_case) {
        kept = KeptLayer{};
        return;
    }
    // Clears `next_key` and writes into it. Anything `paint_loads` comes to depend on must be
    // added here too, or a change of it would leave the old drawing on the screen.
    LayerKey key(kept.next_key);
    // The address alone would not do, since another model may later occupy the same memory; the
    // document and the revision tell such cases apart.
    key.add(document);
    key.add(&in.model);
    key.add(in.model.revision());
    key.add(in.load_case);
    key.add(in.load_case->id.value);
    key.add(in.view.center.x);
    key.add(in.view.center.y);
    key.add(in.view.zoom);
    key.add(in.view.rect);
    for (const Color c :
         {in.palette.loads, in.palette.hover, in.palette.label_background, in.palette.background})
        key.add(c);
    // The shift by one keeps "nothing hovered" apart from a hovered load whose kind has the value
    // 0.
    key.add(in.hovered ? 1 + static_cast<std::uint64_t>(in.hovered->kind) : 0);
    key.add(in.hovered ? in.hovered->id : 0);
    const DisplayUnits& u = in.units;
    for (const auto unit : {static_cast<unsigned>(u.length), static_cast<unsigned>(u.section_dimension),
                            static_cast<unsigned>(u.force), static_cast<unsigned>(u.moment),
                            static_cast<unsigned>(u.distributed_load), static_cast<unsigned>(u.stress),
                            static_cast<unsigned>(u.displacement), static_cast<unsigned>(u.rotation),
                            static_cast<unsigned>(u.area), static_cast<unsigned>(u.inertia)})
        key.add(std::uint64_t{unit});
    key.add(static_cast<std::uint64_t>(in.display));
    // The language is global state and not part of `in`, so it has to be asked for here.
    key.add(static_cast<std::uint64_t>(i18n::localizer().language()));
    // Only whether there is a board matters, not which one: kept labels are proposed to the board
    // of the current frame. A drawing kept without one has no labels stored and could not serve a
    // frame that has one.
    key.add(std::uint64_t{in.labels != nullptr});
    // After a change the first frame draws plainly, the second with the same key draws again while
    // recording, and from the third on the recording is shown, if the painter keeps drawings.
    draw_kept_layer(painter, kept, in.labels, [&] { paint_loads(painter, in, points); });
}

// No load case gives no caption. Self weight selects a different message, while the arguments stay
// the same.
std::optional<std::string> loads_caption(const LoadCase* load_case) {
    if (!load_case) return std::nullopt;
    const char* id =
        load_case->include_self_weight ? "canvas-loads-caption-self-weight" : "canvas-loads-caption";
    return i18n::tr_args(id, {{"id", std::to_string(load_case->id.value)}, {"name", load_case->name}});
}

}  // namespace qv::gui::viewport::canvas
