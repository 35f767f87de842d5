#pragma once
// Helpers for the record tests: read one record from a text, write one record to text.

#include "io/json/reader.hpp"
#include "io/json/writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qv::io::schema_v1::testing {

// The record read from the whole text, or the reading error.
template <class T>
json::Result<T> read_all(std::string_view text) {
    json::Reader r(text);
    auto v = T::deserialize(r);
    if (!v) return std::unexpected(r.place(v.error()));
    if (auto end = r.end_document(); !end) return std::unexpected(end.error());
    return v;
}

// The full error display ("... at line L column C"), or "ok".
template <class T>
std::string error_of(std::string_view text) {
    auto v = read_all<T>(text);
    return v ? "ok" : v.error().display();
}

// The error message without its position, or "ok".
template <class T>
std::string message_of(std::string_view text) {
    auto v = read_all<T>(text);
    return v ? "ok" : v.error().message;
}

template <class T>
std::string written(const T& record) {
    json::Writer w;
    record.serialize(w);
    EXPECT_TRUE(w.status());
    return w.take_output();
}

// Reads the record and writes it back.
template <class T>
std::string rewritten(std::string_view text) {
    auto v = read_all<T>(text);
    if (!v) return "error: " + v.error().display();
    return written(*v);
}

}  // namespace qv::io::schema_v1::testing
