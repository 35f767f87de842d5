/*
 * Reads scalars, tags and record contents out of JSON values already held in memory. For a tagged
 * union, read_tagged finds the variant and returns the remaining content, which read_record can
 * then read without meeting the tag. That content is made of spans into the buffered value, so the
 * value must outlive it and stay unchanged. Failures are unplaced errors whose text starts from
 * describe().
 */
#include "io/json/buffered_value.hpp"

namespace qv::io::json {

std::string BufferedValue::describe() const {
    switch (kind) {
        case Kind::null: return std::string(kDescribeNull);
        case Kind::boolean: return describe_bool(boolean);
        case Kind::unsigned_integer: return describe_unsigned(unsigned_value);
        case Kind::negative_integer: return describe_signed(negative_value);
        case Kind::floating: return describe_float(floating);
        case Kind::text: return describe_string(text);
        case Kind::list: return std::string(kDescribeSequence);
        case Kind::map: return std::string(kDescribeMap);
    }
    // The switch covers every enumerator, so only a kind outside the enumeration gets here.
    return {};
}

// Any kind but map is taken as a list, so a null would pass for an empty array; read_record checks
// the kind before it calls this.
BufferedContent content_of(const BufferedValue& v) {
    BufferedContent c;
    c.is_map = v.kind == BufferedValue::Kind::map;
    if (c.is_map)
        c.entries = v.map;
    else
        c.values = v.list;
    return c;
}

namespace buffered {

// A negative integer has the right type but lies out of range, hence "invalid value"; a floating
// 7.0 is the wrong type even though it is whole.
Result<std::uint64_t> read_u64(const BufferedValue& v) {
    using K = BufferedValue::Kind;
    if (v.kind == K::unsigned_integer) return v.unsigned_value;
    if (v.kind == K::negative_integer) return std::unexpected(invalid_value(v.describe(), "u64"));
    return std::unexpected(invalid_type(v.describe(), "u64"));
}

Result<double> read_f64(const BufferedValue& v) {
    using K = BufferedValue::Kind;
    switch (v.kind) {
        // Beyond 2^53 not every integer has a double, so 9007199254740993 becomes
        // 9007199254740992.
        case K::unsigned_integer: return static_cast<double>(v.unsigned_value);
        case K::negative_integer: return static_cast<double>(v.negative_value);
        case K::floating: return v.floating;
        default: return std::unexpected(invalid_type(v.describe(), "f64"));
    }
}

Result<bool> read_bool(const BufferedValue& v) {
    if (v.kind == BufferedValue::Kind::boolean) return v.boolean;
    return std::unexpected(invalid_type(v.describe(), "a boolean"));
}

Result<std::string> read_string(const BufferedValue& v) {
    if (v.kind == BufferedValue::Kind::text) return v.text;
    return std::unexpected(invalid_type(v.describe(), "a string"));
}

namespace {

Result<std::size_t> read_tag(const BufferedValue& v, const UnionShape& shape) {
    using K = BufferedValue::Kind;
    if (v.kind == K::text) {
        const std::size_t i = find_name(shape.tags, v.text);
        if (i == kNotFound) return std::unexpected(unknown_variant(v.text, shape.tags));
        return i;
    }
    if (v.kind == K::unsigned_integer) {
        // With three tags the indexes 0 to 2 are accepted and 3 is an invalid value.
        if (v.unsigned_value < shape.tags.size()) return static_cast<std::size_t>(v.unsigned_value);
        return std::unexpected(
            invalid_value(v.describe(), "variant index 0 <= i < " + std::to_string(shape.tags.size())));
    }
    return std::unexpected(invalid_type(v.describe(), "variant identifier"));
}

}  // namespace

Result<Tagged> read_tagged(const BufferedValue& v, const UnionShape& shape) {
    using K = BufferedValue::Kind;
    Tagged out;
    if (v.kind == K::map) {
        bool have_tag = false;
        out.content.is_map = true;
        out.content.entries = v.map;
        // The scan goes on after the tag is found: it may stand anywhere in the map, and a second
        // one must be refused.
        for (std::size_t e = 0; e < v.map.size(); ++e) {
            if (v.map[e].key != kTagKey) continue;
            if (have_tag) return std::unexpected(duplicate_field(kTagKey));
            auto tag = read_tag(v.map[e].value, shape);
            if (!tag) return std::unexpected(tag.error());
            out.variant = *tag;
            // The entries still span the whole map; this index makes read_record pass over the tag
            // instead of looking it up as a field.
            out.content.skip = e;
            have_tag = true;
        }
        if (!have_tag) return std::unexpected(missing_field(kTagKey));
        return out;
    }
    if (v.kind == K::list) {
        if (v.list.empty()) return std::unexpected(missing_field(kTagKey));
        auto tag = read_tag(v.list.front(), shape);
        if (!tag) return std::unexpected(tag.error());
        out.variant = *tag;
        out.content.is_map = false;
        // The tag is the first element, so [tag, a, b] leaves a and b at positions 0 and 1, where
        // read_record matches them to keys 0 and 1.
        out.content.values = std::span<const BufferedValue>(v.list).subspan(1);
        return out;
    }
    return std::unexpected(invalid_type(v.describe(), shape.expected));
}

}  // namespace buffered
}  // namespace qv::io::json
