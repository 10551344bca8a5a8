#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace hx {

[[noreturn]] void ThrowFixedListFull(size_t capacity);
[[noreturn]] void ThrowFixedListIndex(size_t index, size_t size);

/// A list of at most `N` items stored inline, so that the record that holds it stays one block and copies without
/// allocating. Growing past the capacity, or an index past the end, throws.
template <class T, size_t N>
class FixedList {
public:
    using value_type = T;
    static constexpr size_t CAPACITY = N;

    FixedList() = default;
    FixedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    bool IsFull() const { return _size == N; }

    T* data() { return _items.data(); }
    const T* data() const { return _items.data(); }
    T* begin() { return data(); }
    T* end() { return data() + _size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }

    T& operator[](size_t index) { return _items[Checked(index)]; }
    const T& operator[](size_t index) const { return _items[Checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    void push_back(const T& item) {
        if (IsFull()) ThrowFixedListFull(N);
        _items[_size++] = item;
    }
    void pop_back() { RemoveAt(size() - 1); }
    void clear() { _size = 0; }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    /// Keeps the order of the other items.
    void RemoveAt(size_t index) {
        T* removed = begin() + Checked(index);
        std::move(removed + 1, end(), removed);
        --_size;
    }

    /// Removes the first item equal to `item`, and tells whether there was one.
    bool Remove(const T& item) {
        const T* found = std::find(begin(), end(), item);
        if (found == end()) return false;
        RemoveAt(static_cast<size_t>(found - begin()));
        return true;
    }

    friend bool operator==(const FixedList& a, const FixedList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    size_t Checked(size_t index) const {
        if (index >= _size) ThrowFixedListIndex(index, _size);
        return index;
    }

    std::array<T, N> _items{};
    uint32_t _size = 0;
};

}  // namespace hx
