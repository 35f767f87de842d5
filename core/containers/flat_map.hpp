#pragma once
// An ordered map kept as one sorted vector of (key, value) pairs: one allocation for all entries,
// and iteration in key order over contiguous memory. It offers the part of std::map's interface
// that its users need, with the same meaning, except that any insertion or erasure invalidates
// every iterator, pointer and reference into the map (the vector may move or shift its entries).
// Inserting a key past the last one appends without a search; keys filled in ascending order
// (after a reserve) cost one allocation in all. Keys need a strict weak order by operator<.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace qv {

template <class Key, class Value>
class FlatMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using size_type = std::size_t;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;
    using reverse_iterator = typename container_type::reverse_iterator;
    using const_reverse_iterator = typename container_type::const_reverse_iterator;

    FlatMap() = default;
    // As std::map: of repeated keys the first one counts.
    FlatMap(std::initializer_list<value_type> items) {
        items_.reserve(items.size());
        for (const value_type& item : items) insert(item);
    }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.cbegin(); }
    const_iterator cend() const noexcept { return items_.cend(); }
    reverse_iterator rbegin() noexcept { return items_.rbegin(); }
    reverse_iterator rend() noexcept { return items_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return items_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return items_.rend(); }

    size_type size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    void clear() noexcept { items_.clear(); }
    void reserve(size_type n) { items_.reserve(n); }
    // Hands back the room beyond size(), as after erasing most entries.
    void shrink_to_fit() { items_.shrink_to_fit(); }

    iterator lower_bound(const Key& key) { return begin() + lower_index(key); }
    const_iterator lower_bound(const Key& key) const { return begin() + lower_index(key); }

    iterator find(const Key& key) {
        const auto at = lower_bound(key);
        return at != end() && !(key < at->first) ? at : end();
    }
    const_iterator find(const Key& key) const {
        const auto at = lower_bound(key);
        return at != end() && !(key < at->first) ? at : end();
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    size_type count(const Key& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range for a missing key.
    Value& at(const Key& key) {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("FlatMap::at: no such key");
        return found->second;
    }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("FlatMap::at: no such key");
        return found->second;
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // The entry of `key`, built from `args` when there is none; true when it was built.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        const size_type i = lower_index(key);
        if (i < items_.size() && !(key < items_[i].first)) return {begin() + i, false};
        const auto at = items_.emplace(begin() + i, std::piecewise_construct, std::forward_as_tuple(key),
                                       std::forward_as_tuple(std::forward<Args>(args)...));
        return {at, true};
    }
    // The hint is not needed: an append is found without it.
    template <class... Args>
    iterator try_emplace(const_iterator, const Key& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...).first;
    }

    std::pair<iterator, bool> insert(const value_type& item) { return try_emplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) {
        return try_emplace(item.first, std::move(item.second));
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return insert(value_type(std::forward<Args>(args)...));
    }
    template <class... Args>
    iterator emplace_hint(const_iterator, Args&&... args) {
        return emplace(std::forward<Args>(args)...).first;
    }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto [at, inserted] = try_emplace(key, std::forward<V>(value));
        if (!inserted) at->second = std::forward<V>(value);
        return {at, inserted};
    }

    iterator erase(const_iterator at) { return items_.erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }
    size_type erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        items_.erase(found);
        return 1;
    }
    // Removes the entries for which pred(entry) holds; the number removed.
    template <class Pred>
    friend size_type erase_if(FlatMap& map, Pred pred) {
        return static_cast<size_type>(std::erase_if(map.items_, pred));
    }

    friend bool operator==(const FlatMap&, const FlatMap&) = default;

private:
    // The index of the first entry whose key is not less than `key`; the last entry is checked
    // first, as the builders fill these maps in ascending key order.
    size_type lower_index(const Key& key) const {
        if (items_.empty() || items_.back().first < key) return items_.size();
        if (!(key < items_.back().first)) return items_.size() - 1;
        const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                         [](const value_type& item, const Key& k) { return item.first < k; });
        return static_cast<size_type>(at - items_.begin());
    }

    container_type items_;
};

}  // namespace qv
