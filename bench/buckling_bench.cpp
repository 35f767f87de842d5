// The 10 smallest elastic buckling modes of an n × n portal frame (storey 3 m, bay 6 m, fixed
// bases) under its gravity case, a uniform load on every beam: buckling::solve on the
// first-order reference solution, Lanczos method. The problem build and the reference solve
// stay outside the timed loop.
#include "core/model/model.hpp"
#include "fem/buckling.hpp"
#include "fem/static_problem.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace qv;

Model portal(int n) {
    Model model;
    Material steel;
    steel.id = MaterialId{1};
    steel.name = "S355";
    steel.young_modulus = 2.1e11;
    steel.poisson_ratio = 0.3;
    steel.density = 7850.0;
    (void)model.add_material(steel);
    Section section;
    section.id = SectionId{1};
    section.name = "R";
    section.shape = shape::Rectangular{0.3, 0.5};
    (void)model.add_section(section);
    auto node_id = [n](int column, int floor) { return NodeId{static_cast<std::uint64_t>(floor * (n + 1) + column + 1)}; };
    for (int floor = 0; floor <= n; ++floor)
        for (int column = 0; column <= n; ++column) {
            Node node;
            node.id = node_id(column, floor);
            node.x = 6.0 * column;
            node.y = 3.0 * floor;
            (void)model.add_node(node);
        }
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    for (int column = 0; column <= n; ++column) model.set_support(node_id(column, 0), fixed);
    auto add_member = [&](NodeId a, NodeId b) {
        Member m;
        m.id = model.next_member_id();
        m.start_node = a;
        m.end_node = b;
        m.material_id = MaterialId{1};
        m.section_id = SectionId{1};
        (void)model.add_member(m);
        return m.id;
    };
    std::vector<MemberId> beams;
    for (int floor = 1; floor <= n; ++floor) {
        for (int column = 0; column <= n; ++column) add_member(node_id(column, floor - 1), node_id(column, floor));
        for (int column = 0; column < n; ++column) beams.push_back(add_member(node_id(column, floor), node_id(column + 1, floor)));
    }
    LoadCase gravity;
    gravity.id = LoadCaseId{1};
    gravity.name = "G";
    (void)model.add_load_case(gravity);
    for (MemberId beam : beams) {
        MemberLoad load;
        load.id = model.next_member_load_id();
        load.load_case_id = gravity.id;
        load.member_id = beam;
        load.coordinate_system = LoadCoordinateSystem::Global;
        load.kind = member_load::Uniform{0.0, -10000.0};
        (void)model.add_member_load(load);
    }
    return model;
}

void buckling_modes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Model model = portal(n);
    auto problem = StaticProblem::build(model);
    if (!problem) return state.SkipWithError("build failed");
    auto reference = problem->solve_load_case(model, LoadCaseId{1});
    if (!reference) return state.SkipWithError("reference solve failed");
    double lowest = 0.0;
    std::size_t modes = 0;
    for (auto _ : state) {
        auto solution = buckling::solve(*problem, *reference, 10, true);
        if (!solution) return state.SkipWithError("buckling failed");
        modes = solution->modes.size();
        if (modes > 0) lowest = solution->modes.front().load_factor;
        benchmark::DoNotOptimize(solution);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
    state.counters["dofs"] = static_cast<double>(problem->dof_map().size());
    state.counters["modes"] = static_cast<double>(modes);
    state.counters["lambda_1"] = lowest;
}

BENCHMARK(buckling_modes)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
