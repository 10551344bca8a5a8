#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hx {

/// Blocks of one size, carved out of large chunks, so that objects of one kind lie together instead of among
/// everything else on the heap: a walk over many of them then touches few pages. A freed block is the next one handed
/// out. Blocks are taken and given back under a lock, on any thread; the chunks last as long as the program.
class BlockPool {
public:
    BlockPool(size_t blockSize, size_t alignment);
    /// Frees every chunk, so every block: a pool that serves objects that may outlive it is never destroyed.
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take();
    void Give(void* block);

    /// The blocks handed out and not given back.
    size_t TakenCount() const;

private:
    const size_t _blockSize;
    mutable std::mutex _mutex;
    std::vector<void*> _free;
    std::vector<std::pair<std::byte*, size_t>> _chunks;
    /// The rest of the last chunk, which no block has come from yet.
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
    size_t _taken = 0;
};

/// An allocator for a kind of object that walks visit by the thousand, as `std::allocate_shared` uses it: each type
/// that it allocates one at a time has a pool of its own, which lasts as long as the program, as the last handle to an
/// object may go while the program's statics end. Arrays come from the heap.
template <class T>
class ClusterAllocator {
public:
    using value_type = T;

    ClusterAllocator() = default;
    template <class U>
    ClusterAllocator(const ClusterAllocator<U>& /*other*/) noexcept {}

    T* allocate(size_t count) {
        if (count != 1) return std::allocator<T>().allocate(count);
        return static_cast<T*>(Blocks().Take());
    }

    void deallocate(T* block, size_t count) noexcept {
        if (count != 1) return std::allocator<T>().deallocate(block, count);
        Blocks().Give(block);
    }

    template <class U>
    bool operator==(const ClusterAllocator<U>& /*other*/) const noexcept {
        return true;
    }

    static BlockPool& Blocks() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        static auto& blocks = *new BlockPool(sizeof(T), alignof(T));
        return blocks;
    }
};

}  // namespace hx
