#pragma once
// An unbounded channel between threads: any number of senders, one receiver. Sending never
// blocks; the receiver drains without blocking (the UI thread) or waits for the next value (a
// worker). When every sender is gone, or the receiver is, the channel is disconnected: sends
// fail and a waiting receive returns nothing once the queue is empty.
//
//   auto [sender, receiver] = Channel<Job>::open();

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace qv::gui {

template <class T>
class Channel {
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<T> queue;
        int senders = 0;
        bool receiver_alive = true;
    };

public:
    class Receiver;

    class Sender {
    public:
        Sender(const Sender& other) : shared_(other.shared_) { attach(); }
        Sender(Sender&& other) noexcept = default;
        Sender& operator=(Sender other) {
            std::swap(shared_, other.shared_);
            return *this;
        }
        ~Sender() { detach(); }

        // Queues `value`; false (and the value dropped) when the receiver is gone.
        bool send(T value) {
            if (!shared_) return false;
            {
                std::lock_guard lock(shared_->mutex);
                if (!shared_->receiver_alive) return false;
                shared_->queue.push_back(std::move(value));
            }
            shared_->ready.notify_one();
            return true;
        }
        // Drops this sender now.
        void disconnect() {
            detach();
            shared_.reset();
        }

    private:
        friend class Channel;
        explicit Sender(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) { attach(); }
        void attach() {
            if (!shared_) return;
            std::lock_guard lock(shared_->mutex);
            ++shared_->senders;
        }
        void detach() {
            if (!shared_) return;
            bool last = false;
            {
                std::lock_guard lock(shared_->mutex);
                last = --shared_->senders == 0;
            }
            if (last) shared_->ready.notify_all();
        }
        std::shared_ptr<Shared> shared_;
    };

    class Receiver {
    public:
        Receiver(Receiver&&) noexcept = default;
        Receiver& operator=(Receiver&& other) noexcept {
            if (this != &other) {
                disconnect();
                shared_ = std::move(other.shared_);
            }
            return *this;
        }
        Receiver(const Receiver&) = delete;
        Receiver& operator=(const Receiver&) = delete;
        ~Receiver() { disconnect(); }

        // Everything queued, oldest first, without waiting.
        std::vector<T> drain() {
            std::vector<T> out;
            if (!shared_) return out;
            std::lock_guard lock(shared_->mutex);
            out.reserve(shared_->queue.size());
            for (T& value : shared_->queue) out.push_back(std::move(value));
            shared_->queue.clear();
            return out;
        }
        // The oldest queued value, without waiting.
        std::optional<T> try_receive() {
            if (!shared_) return std::nullopt;
            std::lock_guard lock(shared_->mutex);
            if (shared_->queue.empty()) return std::nullopt;
            T value = std::move(shared_->queue.front());
            shared_->queue.pop_front();
            return value;
        }
        // Waits for the next value; nothing once the queue is empty and every sender is gone.
        std::optional<T> receive() {
            if (!shared_) return std::nullopt;
            std::unique_lock lock(shared_->mutex);
            shared_->ready.wait(lock, [this] { return !shared_->queue.empty() || shared_->senders == 0; });
            if (shared_->queue.empty()) return std::nullopt;
            T value = std::move(shared_->queue.front());
            shared_->queue.pop_front();
            return value;
        }
        // Whether every sender is gone (values may still be queued).
        bool senders_gone() const {
            if (!shared_) return true;
            std::lock_guard lock(shared_->mutex);
            return shared_->senders == 0;
        }
        void disconnect() {
            if (!shared_) return;
            {
                std::lock_guard lock(shared_->mutex);
                shared_->receiver_alive = false;
                shared_->queue.clear();
            }
            shared_.reset();
        }

    private:
        friend class Channel;
        explicit Receiver(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
        std::shared_ptr<Shared> shared_;
    };

    static std::pair<Sender, Receiver> open() {
        auto shared = std::make_shared<Shared>();
        return {Sender(shared), Receiver(shared)};
    }
};

}  // namespace qv::gui
