/*
 * Tests the queue between threads that Channel::open returns as a sender and a receiver. Values
 * are sent by one or more copies of the sender and taken singly, all at once or by a blocking
 * receive. The end of the channel is tested from both sides: a receive that finds the queue empty
 * gives up once the last sender is gone, and a send fails once the receiver is.
 */
#include "gui/shell/channel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace qv::gui {
namespace channel_test {

TEST(ChannelTest, DrainsInOrderWithoutWaiting) {
    auto [sender, receiver] = Channel<int>::open();
    EXPECT_TRUE(receiver.drain().empty());
    EXPECT_FALSE(receiver.try_receive());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(sender.send(i));
    // Only the 0 is taken here, so the drain that follows starts at 1.
    EXPECT_EQ(receiver.try_receive(), 0);
    EXPECT_EQ(receiver.drain(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(receiver.drain().empty());
    EXPECT_FALSE(receiver.senders_gone());
}

TEST(ChannelTest, ManySendersFromThreads) {
    auto [sender, receiver] = Channel<int>::open();
    constexpr int threads = 4;
    constexpr int each = 2500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([copy = sender, t]() mutable {
            // Thread t sends the 2500 values from t * 2500 on, so value / each names the sender
            // afterwards: 7499 / 2500 is 2.
            for (int i = 0; i < each; ++i) copy.send(t * each + i);
        });
    // The original sender counts as well; if it stayed connected, the receive loop below would
    // wait forever after the workers had finished.
    sender.disconnect();
    std::vector<int> got;
    while (auto value = receiver.receive()) got.push_back(*value);  // ends when every copy is gone
    for (auto& worker : workers) worker.join();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(threads * each));
    // Each sender's values arrive in its own order.
    for (int t = 0; t < threads; ++t) {
        std::vector<int> mine;
        std::copy_if(got.begin(), got.end(), std::back_inserter(mine), [t](int v) { return v / each == t; });
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));
    }
    EXPECT_TRUE(receiver.senders_gone());
}

TEST(ChannelTest, DisconnectEndsWaitingAndSending) {
    auto [sender, receiver] = Channel<std::string>::open();
    std::thread waiter([&receiver] {
        EXPECT_EQ(receiver.receive(), "last");
        EXPECT_FALSE(receiver.receive());  // queue empty, senders gone
    });
    // The value is queued before the disconnect and must still arrive, whichever thread runs
    // first.
    sender.send("last");
    sender.disconnect();
    waiter.join();
    EXPECT_FALSE(sender.send("after"));

    auto [sender2, receiver2] = Channel<int>::open();
    { auto moved = std::move(receiver2); }  // the receiver is gone
    EXPECT_FALSE(sender2.send(1));
    EXPECT_TRUE(receiver2.drain().empty());  // a moved-from receiver is empty
}

TEST(ChannelTest, CopiedSendersKeepTheChannelOpen) {
    auto [sender, receiver] = Channel<int>::open();
    auto copy = sender;
    sender.disconnect();
    EXPECT_FALSE(receiver.senders_gone());
    copy.send(7);
    copy = Channel<int>::open().first;  // reassigning drops the old connection
    // The 7 is still queued here: senders_gone tells about the senders, not about what is left to
    // receive.
    EXPECT_TRUE(receiver.senders_gone());
    EXPECT_EQ(receiver.receive(), 7);
    EXPECT_FALSE(receiver.receive());
}

}  // namespace channel_test
}  // namespace qv::gui
