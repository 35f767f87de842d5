/*
 * Gives the record readers one overloaded read that fills a field in place, whatever its type, and
 * returns only success or the error. Scalars go through store, while optionals, named values and
 * lists are built on top of those overloads. A parallel set of read_buffered specialisations does
 * the same for values already held in memory. The writing helpers cover optional entries, named
 * values and lists, and rely on the caller to have an object open.
 */
#pragma once
// Small helpers shared by the record readers and writers of this folder (not a public API).

#include "io/json/buffered_value.hpp"
#include "io/json/reader.hpp"
#include "io/json/writer.hpp"

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::io::schema_v1::detail {

using json::NameList;
using json::Reader;
using json::Result;
using json::Writer;

// Splits a result into an assignment and a status. On failure the error is moved out and the
// target keeps its old value.
template <class T>
Result<void> store(Result<T>&& r, T& out) {
    if (!r) return std::unexpected(std::move(r.error()));
    out = std::move(*r);
    return {};
}

// The field's type selects the reader call, so changing a record field from uint64_t to double
// also changes which JSON numbers the file may hold.
inline Result<void> read(Reader& r, std::uint64_t& out) { return store(r.read_u64(), out); }
inline Result<void> read(Reader& r, std::uint32_t& out) { return store(r.read_u32(), out); }
inline Result<void> read(Reader& r, double& out) { return store(r.read_f64(), out); }
inline Result<void> read(Reader& r, bool& out) { return store(r.read_bool(), out); }
inline Result<void> read(Reader& r, std::string& out) { return store(r.read_string(), out); }

// Optional keys: null reads as absent.
template <class T>
Result<void> read(Reader& r, std::optional<T>& out) {
    // Null is tested first because the value overloads below have no notion of absence; when it is
    // not null, the same value is then read as a T.
    auto null = r.read_null();
    if (!null) return std::unexpected(std::move(null.error()));
    if (*null) {
        // Clears what the target held before, so the outcome does not depend on its earlier
        // content.
        out.reset();
        return {};
    }
    // Read into a local first, so a failed read leaves the target as it was.
    T value{};
    if (auto v = read(r, value); !v) return v;
    out = std::move(value);
    return {};
}

// Named values: E is an enumeration whose values index `names`.
template <class E>
Result<void> read_named(Reader& r, E& out, NameList names) {
    auto i = r.read_named(names);
    if (!i) return std::unexpected(std::move(i.error()));
    // The cast is valid only while enumerators count from 0 in the order of the names:
    // "timoshenko" is index 1 and so BeamTheoryV1::timoshenko.
    out = static_cast<E>(*i);
    return {};
}

// Being more specialised, this overload wins for optional fields; the inner call with a plain E
// goes to the overload above.
template <class E>
Result<void> read_named(Reader& r, std::optional<E>& out, NameList names) {
    auto null = r.read_null();
    if (!null) return std::unexpected(std::move(null.error()));
    if (*null) {
        out.reset();
        return {};
    }
    E value{};
    if (auto v = read_named(r, value, names); !v) return v;
    out = value;
    return {};
}

// A list of records read with T::deserialize, each handed to take(T&&) once read.
template <class T, class F>
Result<void> read_each(Reader& r, F&& take) {
    // The callback runs once per element, and an error from it is returned so that the list read
    // can end with it. Elements taken before that stay taken.
    return r.read_list([&]() -> Result<void> {
        auto item = T::deserialize(r);
        if (!item) return std::unexpected(std::move(item.error()));
        take(std::move(*item));
        return {};
    });
}

// A list of records read with T::deserialize.
template <class T>
Result<void> read_records(Reader& r, std::vector<T>& out) {
    // Appends without clearing, so the caller passes an empty vector. File order and repeats are
    // kept.
    return read_each<T>(r, [&](T&& item) { out.push_back(std::move(item)); });
}

// A list of named values.
template <class E>
Result<void> read_named_list(Reader& r, std::vector<E>& out, NameList names) {
    return r.read_list([&]() -> Result<void> {
        E value{};
        if (auto v = read_named(r, value, names); !v) return v;
        out.push_back(value);
        return {};
    });
}

// Buffered values.
template <class T>
Result<void> read_buffered(const json::BufferedValue& v, T& out);
// The general template is only declared, so each field type read from a buffer needs a
// specialisation like these.
template <>
inline Result<void> read_buffered(const json::BufferedValue& v, double& out) {
    return store(json::buffered::read_f64(v), out);
}
template <>
inline Result<void> read_buffered(const json::BufferedValue& v, bool& out) {
    return store(json::buffered::read_bool(v), out);
}
template <>
inline Result<void> read_buffered(const json::BufferedValue& v, std::optional<std::string>& out) {
    // Null leaves the target untouched, unlike the reader overload, which resets it; pass an
    // optional that is still empty.
    if (json::buffered::is_null(v)) return {};
    std::string s;
    if (auto r = store(json::buffered::read_string(v), s); !r) return r;
    out = std::move(s);
    return {};
}
template <>
inline Result<void> read_buffered(const json::BufferedValue& v, std::optional<std::uint64_t>& out) {
    if (json::buffered::is_null(v)) return {};
    std::uint64_t id = 0;
    if (auto r = store(json::buffered::read_u64(v), id); !r) return r;
    out = id;
    return {};
}

// Writing.
inline bool is_positive_zero(double v) { return std::bit_cast<std::uint64_t>(v) == 0; }

template <class T>
void write_optional(Writer& w, std::string_view key, const std::optional<T>& v) {
    // An empty optional writes neither key nor null, which reads back as absent when the key is
    // not required.
    if (v) w.entry(key, *v);
}

template <class E>
void write_named(Writer& w, std::string_view key, E value, NameList names) {
    // The value indexes the names directly with no range check, so it has to be a declared
    // enumerator.
    w.entry(key, names[static_cast<std::size_t>(value)]);
}

template <class T>
void write_records(Writer& w, std::string_view key, const std::vector<T>& items) {
    // An empty vector still writes the key with an empty list; callers that want the key left out
    // test for that first.
    w.key(key);
    w.begin_list();
    for (const T& item : items) item.serialize(w);
    w.end_list();
}

inline void write_numbers(Writer& w, std::string_view key, std::span<const double> values) {
    w.key(key);
    w.begin_list();
    for (double v : values) w.value(v);
    w.end_list();
}

}  // namespace qv::io::schema_v1::detail
