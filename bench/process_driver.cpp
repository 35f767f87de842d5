// The whole process of a first-order analysis as a user runs it, for bench_process: load the
// project file, analyse every load case and combination with results built, exit.
//
//   process_driver FILE                 load and analyse
//   process_driver --second-order FILE  load and run the second-order analysis of every load case
//   process_driver --buckling FILE      load and run the elastic buckling analysis of the first
//                                       load case, 10 modes
//   process_driver --load FILE          load only; prints the growth of the peak resident set, bytes
//   process_driver --write N FILE       save the n × n portal frame as a project file
#include "analysis/buckling.hpp"
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "fem/allocator.hpp"
#include "io/project_file.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qv;
    memory::keep_freed_memory();
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        Project project("Portal " + std::string(argv[2]));
        project.model = bench::portal(std::atoi(argv[2]), 1);
        return io::save_project(argv[3], project) ? 0 : 1;
    }
    const bool load_only = argc == 3 && std::strcmp(argv[1], "--load") == 0;
    const bool second_order = argc == 3 && std::strcmp(argv[1], "--second-order") == 0;
    const bool buckling = argc == 3 && std::strcmp(argv[1], "--buckling") == 0;
    if (argc != 2 && !load_only && !second_order && !buckling) {
        std::fprintf(stderr,
                     "usage: process_driver [--load | --second-order | --buckling | --write N] FILE\n");
        return 2;
    }
    const long before = peak_rss_kib();
    auto project = io::load_project(argv[argc - 1]);
    if (!project) {
        std::fprintf(stderr, "cannot load %s\n", argv[argc - 1]);
        return 1;
    }
    if (load_only) {
        std::printf("%ld\n", (peak_rss_kib() - before) * 1024);
        return 0;
    }
    const Model& model = project->model;
    std::vector<LoadCaseId> cases;
    for (const auto& [id, lc] : model.load_cases()) cases.push_back(id);
    std::vector<LoadCombinationId> combinations;
    for (const auto& [id, c] : model.load_combinations()) combinations.push_back(id);
    if (buckling) {
        if (cases.empty()) return 1;
        auto modes = buckling::run(model, analysis::AnalysisTarget::load_case(cases.front()), 10);
        if (!modes) {
            std::fprintf(stderr, "%s\n", modes.error().display().c_str());
            return 1;
        }
        return 0;
    }
    auto results = second_order ? analysis::run_with_order(model, cases, {}, AnalysisOrder::SecondOrder)
                                : analysis::run(model, cases, combinations);
    if (!results) {
        std::fprintf(stderr, "%s\n", results.error().display().c_str());
        return 1;
    }
    return 0;
}
