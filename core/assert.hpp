#pragma once
// QV_ASSERT(cond, "what"): an internal invariant, checked in every build type. When it does not
// hold, "file:line: invariant broken: what (cond)" goes to stderr and the process aborts, rather
// than going on to give wrong numbers. Only for programmer errors: failures that input can cause
// are std::expected values.

#define QV_ASSERT(cond, what) \
    ((cond) ? static_cast<void>(0) : ::qv::detail::invariant_broken(__FILE__, __LINE__, #cond, what))

namespace qv::detail {

[[noreturn]] void invariant_broken(const char* file, int line, const char* condition,
                                   const char* what) noexcept;

}  // namespace qv::detail
