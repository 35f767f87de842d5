#pragma once
// Keys of widget-memory values derived from a caller's parts: each part is written with its
// length in front, so no two different lists of parts give the same key.

#include "core/model/ids.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::gui::widget_keys {

inline void append_part(std::string& key, std::string_view part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

// A text part and an entity id never meet: an id is written as "#" and its digits.
inline void append_part(std::string& key, std::uint64_t id) { append_part(key, "#" + std::to_string(id)); }

template <class... Parts>
std::string derived(const Parts&... parts) {
    std::string key;
    (append_part(key, parts), ...);
    return key;
}

}  // namespace qv::gui::widget_keys
