#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace hx {

/// A growing array of plain values for output that is made anew every frame. `Extend` hands out room that is written
/// by the caller instead of being filled first, and `Clear` keeps the memory.
template <class T>
class AppendBuffer {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    /// Room for `count` more values at the end, which the caller writes before the buffer is read. It lasts until the
    /// next call that adds.
    T* Extend(size_t count) {
        if (count > _capacity - _size) [[unlikely]]
            Grow(count);
        return _values.get() + std::exchange(_size, _size + count);
    }

    void Clear() { _size = 0; }

    size_t Size() const { return _size; }
    std::span<const T> Values() const { return {_values.get(), _size}; }

private:
    /// Out of the way of `Extend`, which stays small enough to be inlined.
    [[gnu::noinline]] void Grow(size_t count) {
        const size_t capacity = std::max(_size + count, 2 * _capacity);
        std::unique_ptr<T[]> grown = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy_n(_values.get(), _size, grown.get());
        _values = std::move(grown);
        _capacity = capacity;
    }

    std::unique_ptr<T[]> _values;
    size_t _size = 0;
    size_t _capacity = 0;
};

}  // namespace hx
