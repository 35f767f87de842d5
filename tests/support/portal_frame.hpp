#pragma once
// The n × n portal frame of the benchmarks and of the tests of big models: storey 3 m, bay 6 m,
// fixed bases, a uniform load on every beam and, unless left out, a horizontal load at every
// floor, in each of `cases` load cases (case c carries c times the loads).

#include "core/model/model.hpp"

namespace qv::testing {

struct PortalLoads {
    bool horizontal = true;  // 5 kN at the left node of every floor
    double sway = 0.0;       // sway imperfection of every load case, rad
};

Model portal(int n, int cases, PortalLoads loads = {});

}  // namespace qv::testing
