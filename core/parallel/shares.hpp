#pragma once
// Work over the members of a large model or result split into consecutive shares, one per thread,
// and the scope within which a thread's analysis splits its work so.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace qv::parallel {

// How many shares to split `count` members into: one per 2,048 members, at most 4 and at most the
// processors there are.
inline unsigned member_shares(std::size_t count) {
    constexpr std::size_t kMembersPerShare = 2048;
    constexpr unsigned kMaxShares = 4;
    return static_cast<unsigned>(std::min<std::size_t>(
        {kMaxShares, std::max(1u, std::thread::hardware_concurrency()), count / kMembersPerShare + 1}));
}

// Calls work(share, begin, end) for `shares` consecutive shares of [0, count): share 0 on the
// calling thread, the others on threads of their own, all joined before it returns. A share no
// thread can be started for is worked on the calling thread. What a share throws is thrown on to
// the caller once all are joined (the first share's that threw).
template <class Work>
void for_each_share(std::size_t count, unsigned shares, const Work& work) {
    const std::size_t size = shares == 0 ? count : (count + shares - 1) / shares;
    std::vector<std::exception_ptr> failures(std::max(shares, 1u));
    const auto run = [&](unsigned share) {
        try {
            const std::size_t begin = std::min(count, share * size);
            work(share, begin, std::min(count, begin + size));
        } catch (...) {
            failures[share] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        unsigned started = 1;
        try {
            for (; started < shares; ++started) helpers.emplace_back(run, started);
        } catch (const std::system_error&) {
            // No thread to be had: this one works on the shares left.
        }
        for (unsigned share = started; share < shares; ++share) run(share);
        run(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// While one lives on a thread, the analysis run on that thread works over the members of a large
// model in member_shares; elsewhere (the engine's own process) on the one thread. The results
// are the same either way, bit for bit.
class SharedMemberWork {
public:
    SharedMemberWork() noexcept;
    ~SharedMemberWork();
    SharedMemberWork(const SharedMemberWork&) = delete;
    SharedMemberWork& operator=(const SharedMemberWork&) = delete;

private:
    bool outer_;
};

// member_shares(count) within a SharedMemberWork of this thread, else 1.
unsigned analysis_shares(std::size_t count);

}  // namespace qv::parallel
