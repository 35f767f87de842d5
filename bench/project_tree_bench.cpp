// Row building of one project tree frame on the 100 × 100 portal frame (10,201 nodes, 20,100
// members, 10,100 loads) with the Nodes and Members sections open: every row formatted, as a
// naive tree would do each frame, against only the rows a list clipper shows (a window of 40
// rows at the top, in the middle and at the end of each list).
#include "bench/portal_model.hpp"
#include "gui/panels/load_lists.hpp"
#include "gui/panels/tree_lists.hpp"
#include "gui/panels/tree_rows.hpp"
#include "gui/panels/tree_sections.hpp"
#include "gui/state/load_cases.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using namespace qv;
using namespace qv::gui::panels;

constexpr std::size_t kVisibleRows = 40;

const Model& portal_model() {
    static const Model model = qv::bench::portal(100, 1);
    return model;
}

// What every frame builds besides the two long lists: headers, the short lists.
void frame_rest(const Model& model, const DisplayUnits& units) {
    benchmark::DoNotOptimize(tree::section_headers(model));
    for (const auto& header : tree::section_headers(model))
        benchmark::DoNotOptimize(tree::header_title(header));
    for (const auto& [id, material] : model.materials())
        benchmark::DoNotOptimize(tree::material_row_text(material));
    for (const auto& [id, section] : model.sections())
        benchmark::DoNotOptimize(tree::section_row_text(section));
    benchmark::DoNotOptimize(tree::combination_rows(model));
    benchmark::DoNotOptimize(load_cases::load_case_rows(model, std::nullopt));
    load_lists::LoadTicks ticks;
    load_lists::prune(ticks, model);
    benchmark::DoNotOptimize(load_lists::bulk_actions(model, ticks));
    (void)units;
}

void tree_frame_all_rows(benchmark::State& state) {
    const Model& model = portal_model();
    const DisplayUnits units;
    for (auto _ : state) {
        frame_rest(model, units);
        benchmark::DoNotOptimize(tree::node_rows(model, units.length));
        benchmark::DoNotOptimize(tree::member_rows(model));
    }
    state.counters["rows"] = static_cast<double>(model.nodes().size() + model.members().size());
}

// range(0): where the visible window starts, in per mille of each list.
void tree_frame_clipped(benchmark::State& state) {
    const Model& model = portal_model();
    const DisplayUnits units;
    const auto at = [&](std::size_t size) {
        const std::size_t first = size * static_cast<std::size_t>(state.range(0)) / 1000;
        return first + kVisibleRows > size ? size - kVisibleRows : first;
    };
    const std::size_t node_first = at(model.nodes().size());
    const std::size_t member_first = at(model.members().size());
    for (auto _ : state) {
        frame_rest(model, units);
        benchmark::DoNotOptimize(tree::node_rows(model, units.length, node_first, kVisibleRows));
        benchmark::DoNotOptimize(tree::member_rows(model, member_first, kVisibleRows));
    }
    state.counters["rows"] = 2.0 * kVisibleRows;
}

// The member loads list open as well, clipped the same way.
void tree_frame_clipped_with_loads(benchmark::State& state) {
    const Model& model = portal_model();
    const DisplayUnits units;
    for (auto _ : state) {
        frame_rest(model, units);
        benchmark::DoNotOptimize(tree::node_rows(model, units.length, 0, kVisibleRows));
        benchmark::DoNotOptimize(tree::member_rows(model, 0, kVisibleRows));
        auto it = model.member_loads().begin();
        for (std::size_t k = 0; k < kVisibleRows && it != model.member_loads().end(); ++k, ++it)
            benchmark::DoNotOptimize(load_lists::member_load_row_text(model, it->second, units));
    }
}

}  // namespace

BENCHMARK(tree_frame_all_rows)->Unit(benchmark::kMillisecond);
BENCHMARK(tree_frame_clipped)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(tree_frame_clipped_with_loads)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
