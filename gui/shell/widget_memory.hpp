#pragma once
// Small per-widget values kept between frames under (id text, key), one store per GUI context.
// Values are typed: reading with another type than the one stored gives nothing. Nothing here
// is saved between runs.

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qv::gui {

class WidgetMemory {
public:
    template <class T>
    void store(std::string_view id, std::string_view key, T value) {
        values_.insert_or_assign(Key{std::string(id), std::string(key)}, std::any(std::move(value)));
    }

    // A copy of the value, when one of type T is stored there.
    template <class T>
    std::optional<T> load(std::string_view id, std::string_view key = {}) const {
        if (const T* value = find<T>(id, key)) return *value;
        return std::nullopt;
    }

    // The stored value in place (null when absent or of another type).
    template <class T>
    T* find(std::string_view id, std::string_view key = {}) {
        auto it = values_.find(Key{std::string(id), std::string(key)});
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    const T* find(std::string_view id, std::string_view key = {}) const {
        auto it = values_.find(Key{std::string(id), std::string(key)});
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

    // The value of type T there, stored first as `initial` when absent or of another type.
    template <class T>
    T& get_or(std::string_view id, std::string_view key, T initial) {
        if (T* value = find<T>(id, key)) return *value;
        store(id, key, std::move(initial));
        return *find<T>(id, key);
    }

    void erase(std::string_view id, std::string_view key = {}) {
        values_.erase(Key{std::string(id), std::string(key)});
    }
    void clear() { values_.clear(); }
    std::size_t size() const { return values_.size(); }

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::any> values_;
};

}  // namespace qv::gui
