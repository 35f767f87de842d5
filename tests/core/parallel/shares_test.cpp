/*
 * Checks how work on a range of indices is divided among shares that may run at the same time, and
 * when an analysis may itself use several shares. for_each_share hands each share one consecutive
 * range, waits for them all, and only then passes on an exception. A living SharedMemberWork
 * allows more than one share for its own thread.
 */
#include "core/parallel/shares.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

namespace qv::parallel {
namespace shares_test {

TEST(ForEachShare, WorksOnEveryIndexOnceInConsecutiveSharesOfOneSize) {
    struct Case {
        std::size_t count;
        unsigned shares;
    };
    // 10 in 3 gives size 4 and the ranges 0-4, 4-8 and 8-10. 5 in 8 leaves three shares empty,
    // which are still called, and 0 shares count as one.
    for (const Case c : {Case{0, 1}, Case{1, 4}, Case{10, 3}, Case{4097, 4}, Case{5, 8}, Case{7, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.count << " in " << c.shares);
        // Needs no lock as long as the ranges are disjoint, whereas the shared list of ranges
        // does.
        std::vector<int> visits(c.count, 0);
        std::vector<std::tuple<unsigned, std::size_t, std::size_t>> ranges;
        std::mutex lock;
        for_each_share(c.count, c.shares, [&](unsigned share, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ++visits[i];
            const std::scoped_lock guard(lock);
            ranges.emplace_back(share, begin, end);
        });
        for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(visits[i], 1) << "index " << i;
        // Shares may finish in any order; sorting by share number restores the order of the
        // ranges.
        std::sort(ranges.begin(), ranges.end());
        ASSERT_EQ(ranges.size(), std::max(c.shares, 1u));
        const std::size_t size = c.shares == 0 ? c.count : (c.count + c.shares - 1) / c.shares;
        std::size_t next = 0;
        for (const auto& [share, begin, end] : ranges) {
            EXPECT_EQ(begin, std::min(c.count, next));
            EXPECT_LE(end - begin, size);
            next = end;
        }
        EXPECT_EQ(next, c.count);
    }
}

TEST(ForEachShare, ThrowsOnWhatAShareThrewOnceEveryShareIsDone) {
    std::atomic<int> done = 0;
    const auto work = [&](unsigned share, std::size_t, std::size_t) {
        if (share == 2) throw std::runtime_error("share 2");
        // The other shares are still asleep when share 2 throws, so a call that returned early
        // would show fewer than 3 done.
        std::this_thread::sleep_for(std::chrono::milliseconds(share == 0 ? 20 : 5));
        ++done;
    };
    try {
        for_each_share(400, 4, work);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "share 2");
    }
    EXPECT_EQ(done.load(), 3);
}

TEST(SharedMemberWork, SharesTheAnalysisOfItsOwnThreadOnlyWhileItLives) {
    constexpr std::size_t kMembers = 20'100;
    EXPECT_EQ(analysis_shares(kMembers), 1u);
    {
        const SharedMemberWork outer;
        EXPECT_EQ(analysis_shares(kMembers), member_shares(kMembers));
        EXPECT_EQ(analysis_shares(10), 1u);
        { const SharedMemberWork inner; }
        EXPECT_EQ(analysis_shares(kMembers), member_shares(kMembers));
        unsigned elsewhere = 0;
        // The join makes the plain variable readable here.
        std::thread([&] { elsewhere = analysis_shares(kMembers); }).join();
        EXPECT_EQ(elsewhere, 1u);
    }
    EXPECT_EQ(analysis_shares(kMembers), 1u);
}

}  // namespace shares_test
}  // namespace qv::parallel
