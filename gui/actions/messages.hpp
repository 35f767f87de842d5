#pragma once
// The Messages log: translated texts with a severity, only ever appended to. Every entry is
// also written to the log (target "quillvane::messages") so scripted runs can follow it.

#include <cstdint>
#include <string>
#include <vector>

namespace qv::gui {

enum class Severity : std::uint8_t { Info = 0, Warning = 1, Error = 2 };

struct Message {
    std::string text;
    Severity severity = Severity::Info;
    friend bool operator==(const Message&, const Message&) = default;
};

class Messages {
public:
    void push(std::string text, Severity severity);
    void info(std::string text) { push(std::move(text), Severity::Info); }
    void warning(std::string text) { push(std::move(text), Severity::Warning); }
    void error(std::string text) { push(std::move(text), Severity::Error); }

    const std::vector<Message>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Message> entries_;
};

}  // namespace qv::gui
