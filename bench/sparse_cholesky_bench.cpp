// Factor + solve of the stiffness of a plane portal frame of n × n bays (3 dofs per node, fixed
// bases): the guarded SparseCholeskySolver beside CHOLMOD called directly with the same settings.
// The difference is the cost of the guards (finiteness, symmetry, zero diagonal, pivot ratio),
// the copy of K and the residual gate. cholmod_model_k_ff factorises the K_ff of the portal frame
// of bench_static_problem, the reference of its whole first-order solve.
#include "fem/assembly/sparse.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/portal_frame.hpp"

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using qv::SparseMatrix;
using qv::Triplet;

// Plane frame element stiffness in global axes for an element from (x1, y1) to (x2, y2).
std::array<std::array<double, 6>, 6> frame_element(double dx, double dy, double ea, double ei) {
    const double l = std::hypot(dx, dy), c = dx / l, s = dy / l;
    const double a = ea / l, b = 12 * ei / (l * l * l), d = 6 * ei / (l * l), e = 4 * ei / l, f = 2 * ei / l;
    const double k[6][6] = {
        {a, 0, 0, -a, 0, 0}, {0, b, d, 0, -b, d},   {0, d, e, 0, -d, f},
        {-a, 0, 0, a, 0, 0}, {0, -b, -d, 0, b, -d}, {0, d, f, 0, -d, e},
    };
    const double t[6][6] = {
        {c, s, 0, 0, 0, 0}, {-s, c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
        {0, 0, 0, c, s, 0}, {0, 0, 0, -s, c, 0}, {0, 0, 0, 0, 0, 1},
    };
    std::array<std::array<double, 6>, 6> g{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double sum = 0.0;
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) sum += t[p][i] * k[p][q] * t[q][j];
            g[i][j] = sum;
        }
    return g;
}

// Free-free stiffness of the frame: node (column c, level l), levels 1..n free, level 0 fixed.
SparseMatrix portal_frame(std::size_t n) {
    const double bay = 6.0, storey = 3.5;
    const double column_ea = 2.1e11 * 1.5e-2, column_ei = 2.1e11 * 2.5e-4;
    const double beam_ea = 2.1e11 * 1.2e-2, beam_ei = 2.1e11 * 3.0e-4;
    const std::size_t none = static_cast<std::size_t>(-1);
    auto dof = [&](std::size_t c, std::size_t l, std::size_t d) {
        return l == 0 ? none : ((l - 1) * (n + 1) + c) * 3 + d;
    };
    std::vector<Triplet> t;
    auto add = [&](std::size_t c1, std::size_t l1, std::size_t c2, std::size_t l2, double ea, double ei) {
        const auto k =
            frame_element((double(c2) - double(c1)) * bay, (double(l2) - double(l1)) * storey, ea, ei);
        for (std::size_t i = 0; i < 6; ++i) {
            const std::size_t gi = i < 3 ? dof(c1, l1, i) : dof(c2, l2, i - 3);
            if (gi == none) continue;
            for (std::size_t j = 0; j < 6; ++j) {
                const std::size_t gj = j < 3 ? dof(c1, l1, j) : dof(c2, l2, j - 3);
                if (gj != none) t.push_back({gi, gj, k[i][j]});
            }
        }
    };
    for (std::size_t l = 1; l <= n; ++l) {
        for (std::size_t c = 0; c <= n; ++c) {
            add(c, l - 1, c, l, column_ea, column_ei);
            if (c < n) add(c, l, c + 1, l, beam_ea, beam_ei);
        }
    }
    const std::size_t size = n * (n + 1) * 3;
    return *qv::assembly::sparse::from_triplets(size, size, t);
}

// Lateral wind on every node and gravity on the beams' nodes.
std::vector<double> loads(std::size_t size) {
    std::vector<double> b(size, 0.0);
    for (std::size_t i = 0; i < size; i += 3) {
        b[i] = 5e3;
        b[i + 1] = -2e4;
    }
    return b;
}

void guarded_solver(benchmark::State& state) {
    const SparseMatrix k = portal_frame(static_cast<std::size_t>(state.range(0)));
    const std::vector<double> b = loads(k.nrows());
    const qv::SparseCholeskySolver solver;
    for (auto _ : state) {
        auto f = solver.factorize(k);
        if (!f) {
            state.SkipWithError("factorization failed");
            return;
        }
        auto x = (*f)->solve(b);
        if (!x) {
            state.SkipWithError("solve failed");
            return;
        }
        benchmark::DoNotOptimize(x->data());
    }
    state.counters["dofs"] = static_cast<double>(k.nrows());
}

// One factor + solve straight through CHOLMOD: AMD, LL^T, automatic kernel choice, one
// cholmod_common, the long-index copy of the pattern that the wrapper makes too.
void cholmod_factor_solve(const SparseMatrix& k, const std::vector<double>& b) {
    cholmod_common c;
    cholmod_l_start(&c);
    c.print = 0;
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_AMD;
    c.final_ll = 1;
    c.supernodal = CHOLMOD_AUTO;
    std::vector<SuiteSparse_long> p(k.col_starts().begin(), k.col_starts().end());
    std::vector<SuiteSparse_long> i(k.row_indices().begin(), k.row_indices().end());
    cholmod_sparse a{};
    a.nrow = a.ncol = k.nrows();
    a.nzmax = k.nnz();
    a.p = p.data();
    a.i = i.data();
    a.x = const_cast<double*>(k.values().data());
    a.stype = 1;
    a.itype = CHOLMOD_LONG;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = a.packed = 1;
    cholmod_factor* l = cholmod_l_analyze(&a, &c);
    cholmod_l_factorize(&a, l, &c);
    cholmod_dense rhs{};
    rhs.nrow = rhs.nzmax = rhs.d = k.nrows();
    rhs.ncol = 1;
    rhs.x = const_cast<double*>(b.data());
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, l, &rhs, &c);
    benchmark::DoNotOptimize(x->x);
    cholmod_l_free_dense(&x, &c);
    cholmod_l_free_factor(&l, &c);
    cholmod_l_finish(&c);
}

void cholmod_direct(benchmark::State& state) {
    const SparseMatrix k = portal_frame(static_cast<std::size_t>(state.range(0)));
    const std::vector<double> b = loads(k.nrows());
    for (auto _ : state) cholmod_factor_solve(k, b);
    state.counters["dofs"] = static_cast<double>(k.nrows());
}

// The bare factor + solve of the K_ff that the static problem assembles for the portal frame of
// bench_static_problem: the reference its whole first-order solve is measured against.
void cholmod_model_k_ff(benchmark::State& state) {
    const qv::Model model = qv::testing::portal(static_cast<int>(state.range(0)), 1);
    const auto problem = qv::StaticProblem::build(model);
    if (!problem) {
        state.SkipWithError("build failed");
        return;
    }
    const SparseMatrix& k = problem->blocks().k_ff;
    const std::vector<double> b = loads(k.nrows());
    for (auto _ : state) cholmod_factor_solve(k, b);
    state.counters["dofs"] = static_cast<double>(k.nrows());
}

BENCHMARK(guarded_solver)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(cholmod_direct)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(cholmod_model_k_ff)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1.0);  // as in bench_static_problem's first_order_solve

}  // namespace

int main(int argc, char** argv) {
    // One factorization first, so that the thread settings the solver gives the numeric libraries
    // (serial OpenMP and BLAS) hold for the direct calls too.
    (void)qv::SparseCholeskySolver{}.factorize(portal_frame(2));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
