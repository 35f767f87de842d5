/*
 * Attaches an in-memory ring sink to the logger of one target and detaches it on destruction, so a
 * test can read what was logged in between through lines().
 */
#pragma once
// Captures the warnings of one log target while in scope.

#include "gui/logging/logging.hpp"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

class LogCapture {
public:
    // The ring holds 256 messages; later ones push out the oldest.
    explicit LogCapture(const std::string& target)
        : logger_(gui::logging::get(target)),
          sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        // spdlog ends each formatted message with a line break, which lines() strips.
        sink_->set_pattern("%l %n: %v");
        logger_->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    // A copy would share the sink, and its destructor would detach it for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Formatted lines "level target: message" since construction.
    std::vector<std::string> lines() const {
        std::vector<std::string> out = sink_->last_formatted();
        for (std::string& line : out)
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return out;
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace qv::test
