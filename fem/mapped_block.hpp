#pragma once
// Large blocks with their own mapping, handed back to the system as soon as they are freed.
// Freed heap memory stays in the process (keep_freed_memory), so a large block that the heap
// frees below one that lives on leaves a hole that only smaller blocks can use: a block mapped
// on its own leaves none. Meant for large blocks that are short-lived or outlive their
// neighbours.

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

namespace qv::memory {

// Memory for `bytes` (> 0) on a mapping of its own, page-aligned. Zeroed unless `zeroed` is
// false (then its bytes are unspecified). Null when the system refuses.
void* map_block(std::size_t bytes, bool zeroed = true);
// Hands the mapping of map_block(bytes) back. Nothing for null.
void unmap_block(void* block, std::size_t bytes) noexcept;

// While one is alive on a thread, the blocks that thread unmaps stay mapped, and the blocks it
// maps are cut from them first (zeroed again): a step that frees large blocks and soon asks for
// others faults each page in once instead of once per block. Everything kept goes back when the
// thread's outermost scope ends; until then it stays resident, so open one only around a step
// whose freed blocks may stay until its end without raising the process's peak.
class ReuseFreedBlocks {
public:
    ReuseFreedBlocks() noexcept;
    ~ReuseFreedBlocks();
    ReuseFreedBlocks(const ReuseFreedBlocks&) = delete;
    ReuseFreedBlocks& operator=(const ReuseFreedBlocks&) = delete;
};

}  // namespace qv::memory

namespace qv::memory {

// An allocator whose blocks from 1 MiB on get mappings of their own (map_block) when it is made
// with `mapped` (the default); otherwise, and for smaller blocks, they come from the heap. The
// choice travels with the container when it is moved or assigned; a copy is made on the heap.
template <class T>
struct MappedAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    static constexpr std::size_t mapped_from = std::size_t{1} << 20;

    MappedAllocator() = default;
    explicit MappedAllocator(bool mapped) noexcept : mapped(mapped) {}
    template <class U>
    MappedAllocator(const MappedAllocator<U>& other) noexcept : mapped(other.mapped) {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (!mapped || bytes < mapped_from)
            return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
        // The container constructs every element it uses.
        void* p = map_block(bytes, false);
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (!mapped || bytes < mapped_from)
            ::operator delete (p, std::align_val_t{alignof(T)});
        else
            unmap_block(p, bytes);
    }

    // A copy of a container lives on the heap: it is made later, for longer.
    MappedAllocator select_on_container_copy_construction() const noexcept { return MappedAllocator(false); }

    friend bool operator==(const MappedAllocator& a, const MappedAllocator& b) {
        return a.mapped == b.mapped;
    }

    bool mapped = true;
};

template <class T>
using MappedVector = std::vector<T, MappedAllocator<T>>;

}  // namespace qv::memory
