#pragma once
// Kept for existing includes: the portal frame is tests/support/portal_frame.hpp.
#include "tests/support/portal_frame.hpp"

namespace qv::bench {
using testing::portal;
using testing::PortalLoads;
}  // namespace qv::bench
