/*
 * Prints the failed condition with its place to stderr, then aborts, so no destructors or exit
 * handlers run.
 */
#include "core/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace qv::detail {

void invariant_broken(const char* file, int line, const char* condition, const char* what) noexcept {
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, what, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace qv::detail
