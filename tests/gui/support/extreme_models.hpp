#pragma once
// Valid project files with extreme values: coordinates ±1e15 m and 1e-9 m apart, loads of
// ±1e308 and 1e-300, texts of 100,000 characters, 2,000 load cases, 10,000 loads on one node and
// one member; and the 50 × 50 portal of the benchmarks beside them. Each is a project the file
// reader accepts, whatever the model's validation then says of it.

#include "io/project.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace qv::gui::testing {

struct ExtremeProject {
    std::string name;  // the case's name, for test output and file names
    Project project;
    // The report of this project takes long enough to be stopped rather than awaited.
    bool long_report = false;
    // No frame of it draws more vertices: the extreme values are drawn as a few members and
    // loads, the big portal as the 7,550 elements it has (some 500,000 vertices in the 3D view of
    // its results).
    int frame_vertices = 100'000;
};

std::vector<ExtremeProject> extreme_projects();
// Test output names the case.
inline void PrintTo(const ExtremeProject& p, std::ostream* os) { *os << p.name; }

// A text of `length` code points: words of mixed scripts with blanks when `words`, else one
// word without any blank.
std::string long_text(std::size_t length, bool words);

}  // namespace qv::gui::testing
