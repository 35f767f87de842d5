#pragma once
// The Messages log: translated texts with a severity, only ever appended to. Every entry is
// also written to the log (target "quillvane::messages") so scripted runs can follow it.

#include "gui/i18n/i18n.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui {

enum class Severity : std::uint8_t { Info = 0, Warning = 1, Error = 2 };

struct Message {
    std::string text;  // translated when appended; a later language switch leaves it alone
    Severity severity = Severity::Info;
    friend bool operator==(const Message&, const Message&) = default;
};

class Messages {
public:
    // Appends a text that is already in its final form (translated, or a diagnostic's code and
    // message).
    void push(std::string text, Severity severity);
    // Appends the message `id` translated now, in the calling thread's language.
    void add(Severity severity, std::string_view id, std::initializer_list<i18n::TrArg> args = {});

    void info(std::string text) { push(std::move(text), Severity::Info); }
    void warning(std::string text) { push(std::move(text), Severity::Warning); }
    void error(std::string text) { push(std::move(text), Severity::Error); }

    const std::vector<Message>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Message> entries_;
};

}  // namespace qv::gui
