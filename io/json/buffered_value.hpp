#pragma once
// A JSON value held in memory while the tag of a tagged union is not yet known, and the value
// readers over it. Errors raised here carry no position: the text reader places them.

#include "io/json/error.hpp"
#include "io/json/record.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qv::io::json {

struct BufferedEntry;

struct BufferedValue {
    enum class Kind : std::uint8_t {
        null,
        boolean,
        unsigned_integer,  // no sign, fraction or exponent, at most 2^64 - 1
        negative_integer,  // -1 down to -2^63
        floating,          // everything else, "-0" included
        text,
        list,
        map,  // entries in text order; a repeated key keeps every occurrence
    };
    Kind kind = Kind::null;
    bool boolean = false;
    std::uint64_t unsigned_value = 0;
    std::int64_t negative_value = 0;
    double floating = 0.0;
    std::string text;
    std::vector<BufferedValue> list;
    std::vector<BufferedEntry> map;

    // As in "invalid type: {}, ...": "null", "integer `7`", "sequence", ...
    std::string describe() const;
    friend bool operator==(const BufferedValue&, const BufferedValue&) = default;
};

struct BufferedEntry {
    std::string key;
    BufferedValue value;
    friend bool operator==(const BufferedEntry&, const BufferedEntry&) = default;
};

// The values of a record held in a buffer: map entries (one of them possibly the tag, skipped)
// or list elements.
struct BufferedContent {
    bool is_map = true;
    std::span<const BufferedEntry> entries;
    std::span<const BufferedValue> values;
    std::size_t skip = kNotFound;  // index into `entries` not to be read (the tag)
};

BufferedContent content_of(const BufferedValue& map_or_list);

namespace buffered {

Result<std::uint64_t> read_u64(const BufferedValue& v);
Result<double> read_f64(const BufferedValue& v);
Result<bool> read_bool(const BufferedValue& v);
Result<std::string> read_string(const BufferedValue& v);
inline bool is_null(const BufferedValue& v) { return v.kind == BufferedValue::Kind::null; }

// A tagged union inside a buffer: the tag is a string or the variant's index.
struct Tagged {
    std::size_t variant = 0;
    BufferedContent content;
};
Result<Tagged> read_tagged(const BufferedValue& v, const UnionShape& shape);

// A record from a map (object form) or a list (array form). on_value(key_index, value) reads one
// value into the record.
template <class F>
Result<void> read_record(const BufferedContent& c, const RecordShape& shape, F&& on_value) {
    const std::size_t n = shape.keys.size();
    if (c.is_map) {
        std::uint64_t seen = 0;
        for (std::size_t e = 0; e < c.entries.size(); ++e) {
            if (e == c.skip) continue;
            const BufferedEntry& entry = c.entries[e];
            const std::size_t k = find_name(shape.keys, entry.key);
            if (k == kNotFound) return std::unexpected(unknown_field(entry.key, shape.keys));
            if ((seen >> k) & 1u) return std::unexpected(duplicate_field(shape.keys[k]));
            seen |= std::uint64_t{1} << k;
            if (auto r = on_value(k, entry.value); !r) return r;
        }
        for (std::size_t k = 0; k < n; ++k)
            if (!((seen >> k) & 1u) && shape.is_required(k))
                return std::unexpected(missing_field(shape.keys[k]));
        return {};
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (k >= c.values.size()) {
            if (shape.is_required_in_array(k)) return std::unexpected(invalid_length(k, shape.length_text()));
            continue;
        }
        if (auto r = on_value(k, c.values[k]); !r) return r;
    }
    if (c.values.size() > n) {
        std::string expected =
            std::to_string(n) + (n == 1 ? " element in sequence" : " elements in sequence");
        return std::unexpected(invalid_length(c.values.size(), expected));
    }
    return {};
}

template <class F>
Result<void> read_record(const BufferedValue& v, const RecordShape& shape, F&& on_value) {
    if (v.kind != BufferedValue::Kind::map && v.kind != BufferedValue::Kind::list)
        return std::unexpected(invalid_type(v.describe(), shape.expected));
    return read_record(content_of(v), shape, on_value);
}

// A list: element(value) reads one element.
template <class F>
Result<void> read_list(const BufferedValue& v, F&& element) {
    if (v.kind != BufferedValue::Kind::list) return std::unexpected(invalid_type(v.describe(), "a sequence"));
    for (const BufferedValue& e : v.list)
        if (auto r = element(e); !r) return r;
    return {};
}

}  // namespace buffered
}  // namespace qv::io::json
