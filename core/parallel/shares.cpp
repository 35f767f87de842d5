/*
 * Keeps a per-thread flag whose earlier value returns when a scope ends, so scopes nest; while it
 * is unset, analysis_shares gives 1.
 */
#include "core/parallel/shares.hpp"

#include <utility>

namespace qv::parallel {
namespace {

thread_local bool shared_member_work = false;

}  // namespace

SharedMemberWork::SharedMemberWork() noexcept : outer_(std::exchange(shared_member_work, true)) {}

SharedMemberWork::~SharedMemberWork() { shared_member_work = outer_; }

unsigned analysis_shares(std::size_t count) { return shared_member_work ? member_shares(count) : 1; }

}  // namespace qv::parallel
