#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hx {

/// Blocks of one size, carved out of large chunks, so that objects of one kind lie together instead of among
/// everything else on the heap: a walk over many of them then touches few pages. A freed block is the next one handed
/// out. Blocks are taken and given back under a lock, on any thread.
class BlockPool {
public:
    /// The memory's line, which the blocks of a pool with a lead keep to.
    static constexpr size_t LINE_BYTES = 64;

    /// With a lead, each block starts that many bytes before a line and takes whole lines, so that the rest of it
    /// starts on a line: what an object reads together then fills as few lines as it can.
    BlockPool(size_t blockSize, size_t alignment, size_t lead = 0);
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
    const size_t _lead;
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
///
/// LEAD is the pool's lead: for `std::allocate_shared`, the shared pointer's counts, which lie ahead of the object in
/// its block.
template <class T, size_t LEAD = 0>
class ClusterAllocator {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = ClusterAllocator<U, LEAD>;
    };

    ClusterAllocator() = default;
    template <class U>
    ClusterAllocator(const ClusterAllocator<U, LEAD>& /*other*/) noexcept {}

    T* allocate(size_t count) {
        if (count != 1) return std::allocator<T>().allocate(count);
        return static_cast<T*>(Blocks().Take());
    }

    void deallocate(T* block, size_t count) noexcept {
        if (count != 1) return std::allocator<T>().deallocate(block, count);
        Blocks().Give(block);
    }

    template <class U>
    bool operator==(const ClusterAllocator<U, LEAD>& /*other*/) const noexcept {
        return true;
    }

    static BlockPool& Blocks() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        static auto& blocks = *new BlockPool(sizeof(T), alignof(T), LEAD);
        return blocks;
    }
};

}  // namespace hx
