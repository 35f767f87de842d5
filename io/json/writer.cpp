/*
 * Appends JSON text to one string as the calls arrive, using a stack of frames to know whether a
 * comma is due and which key a failure belongs to. A key writes its own separator and sets a flag,
 * which the next value or opening bracket clears instead of separating again. After the first
 * non-finite number the writing calls return at once, so the text stays cut off there and status()
 * reports it.
 */
#include "io/json/writer.hpp"

#include "core/assert.hpp"
#include "io/json/number_format.hpp"

#include <charconv>
#include <cmath>

namespace qv::io::json {

std::string WriteError::display() const { return "cannot write `" + key + "`: the number is not finite"; }

void Writer::newline_indent(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (depth_ == 0) return;
    Frame& f = frames_[depth_ - 1];
    QV_ASSERT(f.is_list, "an object entry needs a key");
    if (f.has_entries) out_ += ',';
    f.has_entries = true;
    newline_indent(depth_);
}

void Writer::open(bool is_list, char bracket) {
    if (failed_) return;
    before_value();
    out_ += bracket;
    // A frame left by an earlier bracket at this depth is reused, so both flags must be reset. The
    // reference is taken after emplace_back, which may move the frames.
    if (frames_.size() == depth_) frames_.emplace_back();
    Frame& f = frames_[depth_];
    f.is_list = is_list;
    f.has_entries = false;
    // Inheriting the key lets a bad number inside nested lists, as in "m": [[1, NaN]], still be
    // reported under m.
    if (depth_ > 0)
        f.key.assign(frames_[depth_ - 1].key);
    else
        f.key.clear();
    ++depth_;
}

void Writer::close(char bracket) {
    if (failed_) return;
    QV_ASSERT(depth_ > 0 && !after_key_,
              "a close only while a list or object is open, not right after a key");
    --depth_;
    // With depth_ already lowered, the bracket lines up with its parent's entries; an empty list
    // or object stays on one line as [] or {}.
    if (frames_[depth_].has_entries) newline_indent(depth_);
    out_ += bracket;
}

void Writer::begin_object() { open(false, '{'); }
void Writer::end_object() { close('}'); }
void Writer::begin_list() { open(true, '['); }
void Writer::end_list() { close(']'); }

void Writer::key(std::string_view k) {
    if (failed_) return;
    QV_ASSERT(depth_ > 0 && !frames_[depth_ - 1].is_list && !after_key_,
              "a key only inside an object, not right after a key");
    Frame& f = frames_[depth_ - 1];
    if (f.has_entries) out_ += ',';
    f.has_entries = true;
    f.key.assign(k);
    newline_indent(depth_);
    write_string(k);
    out_ += ": ";
    after_key_ = true;
}

std::string Writer::current_key() const {
    if (depth_ == 0) return {};
    return frames_[depth_ - 1].key;
}

void Writer::write_string(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t run = 0;  // start of the bytes copied unchanged
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // For a"b the quote at index 1 flushes a and moves run to 2; the append after the loop
        // adds b.
        out_.append(s.substr(run, i - run));
        run = i + 1;
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\t': out_ += "\\t"; break;
            case '\n': out_ += "\\n"; break;
            case '\f': out_ += "\\f"; break;
            case '\r': out_ += "\\r"; break;
            default:
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 0xF];
        }
    }
    out_.append(s.substr(run));
    out_ += '"';
}

void Writer::value(std::string_view text) {
    if (failed_) return;
    before_value();
    write_string(text);
}

void Writer::value(std::uint64_t integer) {
    if (failed_) return;
    before_value();
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, integer);
    out_.append(buf, res.ptr);
}

void Writer::value(double number) {
    if (failed_) return;
    // Tested before before_value(), so a refused list element leaves no comma or indentation
    // behind.
    if (!std::isfinite(number)) {
        failed_ = true;
        error_.key = current_key();
        return;
    }
    before_value();
    append_number(out_, number);
}

void Writer::value(bool flag) {
    if (failed_) return;
    before_value();
    out_ += flag ? "true" : "false";
}

std::expected<void, WriteError> Writer::status() const {
    if (failed_) return std::unexpected(error_);
    return {};
}

}  // namespace qv::io::json
