// Writes the n × n portal frame of the tests (one load case) as a project file, for the scripted
// window runs on a big model.
//   smoke_portal_file N FILE
#include "core/model/model.hpp"
#include "io/project_file.hpp"
#include "tests/support/portal_frame.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: smoke_portal_file N FILE\n");
        return 2;
    }
    qv::Project project("Portal " + std::string(argv[1]));
    project.model = qv::testing::portal(std::atoi(argv[1]), 1);
    return qv::io::save_project(argv[2], project) ? 0 : 1;
}
