#pragma once
// An ordered map whose copies share one storage until one of them is written. A write to shared
// storage first clones it, so storage that more than one owner sees is never changed: a copy can
// be read on another thread while the original is edited. The storage a clone replaced stays
// alive in the writer until its next clone, so lookups and iterators taken before the write do
// not dangle (they keep showing the state before it).

#include <atomic>
#include <map>
#include <memory>
#include <utility>

namespace qv {

template <class Key, class Value>
class SharedMap {
public:
    using Map = std::map<Key, Value>;

    SharedMap() = default;
    SharedMap(const SharedMap& other) noexcept : data_(other.data_) {}
    SharedMap(SharedMap&&) noexcept = default;
    SharedMap& operator=(const SharedMap& other) noexcept {
        data_ = other.data_;
        retired_.reset();
        return *this;
    }
    SharedMap& operator=(SharedMap&&) noexcept = default;
    ~SharedMap() = default;

    const Map& get() const noexcept { return data_ ? *data_ : empty(); }

    // The storage, made this owner's own first. Call it only once the write is sure to happen:
    // a clone taken for a refused edit would be wasted work.
    Map& write() {
        if (!data_) {
            data_ = std::make_shared<Map>();
        } else if (data_.use_count() == 1) {
            // The last other owner may have let go on another thread; its reads come first.
            std::atomic_thread_fence(std::memory_order_acquire);
        } else {
            auto own = std::make_shared<Map>(*data_);
            retired_ = std::exchange(data_, std::move(own));
        }
        return *data_;
    }

    bool shares_storage_with(const SharedMap& other) const noexcept { return data_ == other.data_; }

    friend bool operator==(const SharedMap& a, const SharedMap& b) {
        return a.data_ == b.data_ || a.get() == b.get();
    }

private:
    // Constant: what an owner without storage (new or moved from) shows.
    static const Map& empty() noexcept {
        static const Map none;
        return none;
    }

    std::shared_ptr<Map> data_;     // null: empty
    std::shared_ptr<Map> retired_;  // the storage the last clone replaced
};

}  // namespace qv
