// One frame of the 3D view on the n × n portal frame: the frame that builds its scenes (a
// fresh cache), the orbiting frame (scenes kept; the camera moves, so the solids are projected
// and sorted again) and the cached frame (nothing changed: the sorted solids are painted again),
// undeformed and with the deformed shape of the first load case and its ghost. The painter
// counts the shapes instead of drawing them. peak_MB is the process's peak resident memory so
// far (run one benchmark alone to read the peak of its build).
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "gui/view3d/frame.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::viewport3d;
using qv::bench::portal;

// Each drawing call adds one to shapes whatever its size, so a frame's time holds the view's own
// work and no rasterising. Clip changes are not counted.
class CountingPainter final : public gui::Painter {
public:
    std::size_t shapes = 0;
    // Vertices handed over through mesh() only; lines, polygons and circles raise shapes but add
    // nothing here.
    std::size_t vertices = 0;
    void line(gui::Vec2, gui::Vec2, gui::Stroke) override { ++shapes; }
    void dashed_polyline(std::span<const gui::Vec2>, gui::Stroke, float, float) override { ++shapes; }
    void polyline(std::span<const gui::Vec2>, gui::Stroke, bool) override { ++shapes; }
    void circle_filled(gui::Vec2, float, gui::Color) override { ++shapes; }
    void circle_stroke(gui::Vec2, float, gui::Stroke) override { ++shapes; }
    void rect(gui::Rect, float, gui::Color, gui::Stroke) override { ++shapes; }
    void convex_polygon(std::span<const gui::Vec2>, gui::Color, gui::Stroke) override { ++shapes; }
    void triangle_filled(gui::Vec2, gui::Vec2, gui::Vec2, gui::Color) override { ++shapes; }
    void mesh(std::span<const gui::MeshVertex> v, std::span<const std::uint16_t>) override {
        ++shapes;
        vertices += v.size();
    }
    // Text is taken as half its size wide per character, so no font is needed: 4 characters at
    // size 14 measure 0.5 * 14 * 4 = 28 by 14.
    gui::Vec2 measure_text(std::string_view text, float size, float) override {
        return {0.5f * size * static_cast<float>(text.size()), size};
    }
    // The returned rectangle is empty, with both corners at the anchor, so drawn text reports no
    // extent to its caller.
    gui::Rect text(gui::Vec2 anchor, std::string_view, const gui::TextStyle&) override {
        ++shapes;
        return {anchor, anchor};
    }
    void push_clip(gui::Rect) override {}
    void pop_clip() override {}
    // Far larger than the 1280 by 720 view, so a caller that culls against the clip rectangle
    // drops nothing inside the view.
    gui::Rect clip_rect() const override { return {{0, 0}, {1e9f, 1e9f}}; }
};

// Owns the data behind a View3dInput. The input points into results, so the fixture has to stay
// alive and unchanged while frames are painted. The sets and maps stay empty in these benchmarks.
struct Fixture {
    Model model;
    analysis::AnalysisResults results;
    std::set<NodeId> nodes;
    std::set<MemberId> members;
    std::map<SectionId, gui::Color> colors;
    std::map<NodeId, MemberId> through;

    // The analysis runs only for the deformed benchmarks. If it fails, results stays empty, which
    // frame() reports as an error.
    explicit Fixture(int n, bool deformed) : model(portal(n, 1)) {
        if (deformed) {
            const std::vector<LoadCaseId> cases{LoadCaseId{1}};
            if (auto run = analysis::run(model, cases, {})) results = std::move(*run);
        }
    }
    // Without a solved load case 1 the displayed result stays default-constructed, so no pointer
    // into results is handed out.
    View3dInput input(bool deformed) const {
        DisplayedResult3d shown;
        if (deformed && results.load_cases.contains(LoadCaseId{1})) {
            shown = {DisplayedResult3d::Kind::Shown, &results.load_cases.at(LoadCaseId{1}), 50.0, "50"};
        }
        // A window at a framebuffer scale of 1, as the real one under Xvfb.
        return View3dInput{model, shown, true, nodes, members, colors, through, default_colors(false),
                           true,  true,  true};
    }
};

const ViewRect kRect{{0, 0}, {1280, 720}};

// VmHWM of this process in MB; 0 where /proc does not tell.
double peak_mb() {
    // If the file cannot be opened, the first getline fails and the function falls through to 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return 1e-3 * std::stod(line.substr(6));
    return 0.0;
}

// How much of the cache a timed frame may use: None clears it first, Scenes keeps it but changes
// the camera yaw, All changes nothing.
enum class Reuse { None, Scenes, All };

// Shared body of the six benchmarks: it paints one untimed frame to fill the cache, times frames
// under the chosen reuse, then checks that the cache was reused as claimed and reports sizes.
// Shape and vertex counts are those of the last timed frame.
void frame(benchmark::State& state, Reuse reuse, bool deformed) {
    const Fixture f(static_cast<int>(state.range(0)), deformed);
    // No return is needed here: after SkipWithError the timed loop runs no iterations.
    if (deformed && f.results.load_cases.empty()) state.SkipWithError("analysis failed");
    const View3dInput input = f.input(deformed);
    ViewState3d view;
    View3dCache cache;
    CountingPainter warm;
    // Without this frame the first timed frame of the orbit and cached cases would build the
    // scenes, and the checks after the loop would fail.
    paint_scene(warm, view, input, kRect, {}, cache);
    // Both counts are read after the warm-up, so a later difference can only come from the timed
    // frames.
    const std::uint64_t builds = cache.builds();
    const std::uint64_t sorts = cache.solid_sorts();
    std::size_t shapes = 0, vertices = 0;
    for (auto _ : state) {
        // A new painter for each frame keeps its counts to that frame instead of adding up over
        // the iterations.
        CountingPainter painter;
        if (reuse == Reuse::None) cache.clear();
        // A tiny orbit: the scenes stay, the solids are projected and sorted again.
        if (reuse == Reuse::Scenes) view.camera.yaw = view.camera.yaw == 0.5 ? 0.5 + 1e-9 : 0.5;
        const SceneFrame out = paint_scene(painter, view, input, kRect, {}, cache);
        // Texts come second because they need the SceneFrame that paint_scene returned.
        paint_texts(painter, view, input, kRect, out, {{8, 6}, {700, 60}});
        benchmark::DoNotOptimize(painter.shapes);
        shapes = painter.shapes;
        vertices = painter.vertices;
    }
    // Guards the meaning of the measurement: a single rebuild would mix build time into the orbit
    // or cached figure, so the run is reported as an error instead.
    if (reuse != Reuse::None && cache.builds() != builds)
        state.SkipWithError("the cached frame rebuilt its scenes");
    // Orbit frames are exempt, as their changed camera makes a new sort the expected work.
    if (reuse == Reuse::All && cache.solid_sorts() != sorts)
        state.SkipWithError("the unchanged frame sorted its solids again");
    state.counters["members"] = static_cast<double>(f.model.members().size());
    state.counters["shapes"] = static_cast<double>(shapes);
    state.counters["vertices"] = static_cast<double>(vertices);
    // Measured by capacity, not size, so room that the vectors reserved but do not fill counts as
    // kept memory.
    const SortedShapes& kept = cache.solids();
    state.counters["kept_MB"] =
        1e-6 * static_cast<double>(kept.vertices.capacity() * sizeof(gui::MeshVertex) +
                                   kept.indices.capacity() * sizeof(std::uint16_t) +
                                   kept.meshes.capacity() * sizeof(SortedShapes::Mesh) +
                                   kept.lines.capacity() * sizeof(LineShape));
    state.counters["scratch_MB"] = 1e-6 * static_cast<double>(cache.scratch().bytes());
    // With no built scene in the cache, the counters of this block are left out rather than
    // reported as zero.
    if (const BuiltScene* built = cache.built()) {
        const SolidList& solids = built->solids;
        state.counters["solids_MB"] = 1e-6 * static_cast<double>(solids.bytes());
        state.counters["points"] = static_cast<double>(solids.points().size() + solids.sort_points().size());
        state.counters["faces"] = static_cast<double>(solids.faces().size());
        state.counters["edges"] = static_cast<double>(solids.edges().size());
        std::size_t coarse_faces = 0, coarse_edges = 0, coarse_points = 0;
        // Ranges are half-open, so end - begin is the count: 12 to 18 gives 6. Solids without a
        // coarse form add nothing to these totals.
        for (const SolidList::Solid& solid : solids.solids()) {
            if (!solid.coarse) continue;
            coarse_faces += solid.coarse->faces.end - solid.coarse->faces.begin;
            coarse_edges += solid.coarse->edges.end - solid.coarse->edges.begin;
            coarse_points += solid.coarse->points.end - solid.coarse->points.begin;
        }
        state.counters["coarse_faces"] = static_cast<double>(coarse_faces);
        state.counters["coarse_edges"] = static_cast<double>(coarse_edges);
        state.counters["coarse_points"] = static_cast<double>(coarse_points);
        state.counters["coarse_solids"] = static_cast<double>(cache.scratch().coarse_solids);
    }
    state.counters["sorted"] = static_cast<double>(cache.scratch().keys.size());
    state.counters["peak_MB"] = peak_mb();
}

// One function per case, because BENCHMARK takes the reported name from the function.
void build_frame(benchmark::State& state) { frame(state, Reuse::None, false); }
void orbit_frame(benchmark::State& state) { frame(state, Reuse::Scenes, false); }
void cached_frame(benchmark::State& state) { frame(state, Reuse::All, false); }
void build_deformed_frame(benchmark::State& state) { frame(state, Reuse::None, true); }
void orbit_deformed_frame(benchmark::State& state) { frame(state, Reuse::Scenes, true); }
void cached_deformed_frame(benchmark::State& state) { frame(state, Reuse::All, true); }

// The argument is n, read through state.range(0), so 100 stands for the 100 × 100 frame. The
// fixture is built anew on each call, outside the timed loop.
BENCHMARK(build_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(orbit_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(cached_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(build_deformed_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(orbit_deformed_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(cached_deformed_frame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
