#pragma once
// The pretty JSON writer of project files: two-space indentation, every object entry and list
// element on a line of its own, ": " after keys, strings with the file's escapes, numbers in the
// form of number_format.hpp, "\n" line ends and no trailing blanks.
//
// A non-finite number cannot be read back, so it is refused: the writer records the first such
// failure with the key it belongs to, writes nothing further, and reports it from status().

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace qv::io::json {

struct WriteError {
    std::string key;  // the key whose value (or list element) was not finite
    // "cannot write `{key}`: the number is not finite"
    std::string display() const;
    friend bool operator==(const WriteError&, const WriteError&) = default;
};

class Writer {
public:
    // Objects and lists. Inside an object every value is preceded by key(); inside a list every
    // value is an element.
    void begin_object();
    void end_object();
    void begin_list();
    void end_list();
    void key(std::string_view key);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(std::uint64_t integer);
    void value(std::uint32_t integer) { value(static_cast<std::uint64_t>(integer)); }
    void value(double number);
    void value(bool flag);

    // Shorthands for one entry of an object.
    template <class T>
    void entry(std::string_view k, const T& v) {
        key(k);
        value(v);
    }

    // Room for `bytes` of output, so that a large document is not copied while it grows.
    void reserve(std::size_t bytes) { out_.reserve(bytes); }

    // The first failure, if any.
    std::expected<void, WriteError> status() const;
    const std::string& output() const { return out_; }
    std::string take_output() { return std::move(out_); }

private:
    struct Frame {
        bool is_list = false;
        bool has_entries = false;
        std::string key;  // the entry being written (objects) or the key the list was opened under
    };
    void before_value();
    void open(bool is_list, char bracket);
    void close(char bracket);
    void newline_indent(std::size_t depth);
    void write_string(std::string_view s);
    // The key a failing value is named by.
    std::string current_key() const;

    std::string out_;
    std::vector<Frame> frames_;  // grows, never shrinks: keeps key buffers allocated
    std::size_t depth_ = 0;
    bool after_key_ = false;
    bool failed_ = false;
    WriteError error_;
};

}  // namespace qv::io::json
