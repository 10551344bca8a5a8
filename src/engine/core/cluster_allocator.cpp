#include "engine/core/cluster_allocator.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include <sanitizer/asan_interface.h>

namespace hx {
namespace {

/// Large enough that a chunk holds hundreds of blocks, and a multiple of the memory's pages.
constexpr size_t CHUNK_BYTES = 128 * 1024;
constexpr size_t PAGE_BYTES = 4096;

}  // namespace

BlockPool::BlockPool(size_t blockSize, size_t alignment)
    : _blockSize((blockSize + alignment - 1) / alignment * alignment) {}

BlockPool::~BlockPool() {
    for (const auto& [chunk, bytes] : _chunks) {
        ASAN_UNPOISON_MEMORY_REGION(chunk, bytes);
        ::operator delete(chunk, std::align_val_t{PAGE_BYTES});
    }
}

void* BlockPool::Take() {
    const std::scoped_lock lock(_mutex);
    ++_taken;
    void* block = nullptr;
    if (!_free.empty()) {
        block = _free.back();
        _free.pop_back();
    } else {
        if (_end - _next < static_cast<ptrdiff_t>(_blockSize)) {
            const size_t bytes = std::max(CHUNK_BYTES, _blockSize);
            _next = static_cast<std::byte*>(::operator new(bytes, std::align_val_t{PAGE_BYTES}));
            _end = _next + bytes;
            _chunks.emplace_back(_next, bytes);
            ASAN_POISON_MEMORY_REGION(_next, bytes);
        }
        block = _next;
        _next += _blockSize;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, _blockSize);
    return block;
}

void BlockPool::Give(void* block) {
    const std::scoped_lock lock(_mutex);
    --_taken;
    // A block that is read after it was given back is a fault that the address sanitizer reports.
    ASAN_POISON_MEMORY_REGION(block, _blockSize);
    _free.push_back(block);
}

size_t BlockPool::TakenCount() const {
    const std::scoped_lock lock(_mutex);
    return _taken;
}

}  // namespace hx
