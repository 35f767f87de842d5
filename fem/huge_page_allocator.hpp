#pragma once
// An allocator for large arrays written once and kept: from 2 MiB on, the memory is aligned to
// and rounded up to whole 2 MiB pages and advised for huge pages before its first write, so that
// no part of it is left to small-page faults (an unaligned array keeps up to 2 MiB at each end).

#include <cstddef>
#include <limits>
#include <new>

#include "fem/huge_pages.hpp"

namespace qv::memory {

template <class T>
struct HugePageAllocator {
    using value_type = T;
    static constexpr std::size_t huge_page = std::size_t{2} << 20;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T) - huge_page)
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < huge_page) return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
        void* p = ::operator new (rounded(bytes), std::align_val_t{huge_page});
        advise_huge_pages(p, rounded(bytes));
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < huge_page)
            ::operator delete (p, std::align_val_t{alignof(T)});
        else
            ::operator delete (p, std::align_val_t{huge_page});
    }

    friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) { return true; }

private:
    static std::size_t rounded(std::size_t bytes) { return (bytes + huge_page - 1) & ~(huge_page - 1); }
};

}  // namespace qv::memory
