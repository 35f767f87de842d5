#pragma once
// Work over the members of a large result split into consecutive shares, one per thread.

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace qv::gui {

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
// thread can be started for is worked on the calling thread.
template <class Work>
void for_each_share(std::size_t count, unsigned shares, const Work& work) {
    const std::size_t size = shares == 0 ? count : (count + shares - 1) / shares;
    const auto run = [&](unsigned share) {
        const std::size_t begin = std::min(count, share * size);
        work(share, begin, std::min(count, begin + size));
    };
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

}  // namespace qv::gui
