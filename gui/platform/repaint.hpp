#pragma once
// A repaint request that other threads may hold. The window layer creates it with the wake-up
// of its event loop and shuts it down before the window system goes away; afterwards
// requests do nothing. Thread-safe.

#include <functional>
#include <mutex>
#include <utility>

namespace qv::gui {

class RepaintHandle {
public:
    explicit RepaintHandle(std::function<void()> wake) : wake_(std::move(wake)) {}

    // Wakes the UI thread for a frame while the window is alive.
    void request() {
        std::lock_guard lock(mutex_);
        if (alive_ && wake_) wake_();
    }
    // After this returns no wake-up runs any more.
    void shut_down() {
        std::lock_guard lock(mutex_);
        alive_ = false;
    }
    bool alive() {
        std::lock_guard lock(mutex_);
        return alive_;
    }

private:
    std::mutex mutex_;
    bool alive_ = true;
    std::function<void()> wake_;
};

}  // namespace qv::gui
