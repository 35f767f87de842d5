#pragma once
// A window that is never closed and ignores titles and repaint requests: the application's frame
// without a platform window.

#include "gui/platform/window.hpp"

#include <string>

namespace qv::bench {

class NullWindow final : public gui::WindowControl {
public:
    bool close_requested() const override { return false; }
    void cancel_close() override {}
    void request_close() override {}
    void set_title(const std::string&) override {}
    void repaint_after(double) override {}
};

}  // namespace qv::bench
