#pragma once

#include <array>
#include <cstddef>

namespace hx {

/// Hands on the items of a walk in their order, each a few items late. A walk that starts to fetch what an item points
/// at as it meets it thus gives that memory the time of a few other items' work to arrive.
template <class Item, size_t Delay>
class Lookahead {
public:
    /// Takes the item, and hands on the one that came `Delay` items before it, if any.
    template <class Take>
    void Push(const Item& item, Take&& take) {
        Item& slot = _items[_count % Delay];
        if (_count++ >= Delay) take(slot);
        slot = item;
    }

    /// Hands on the items still held, in their order.
    template <class Take>
    void Finish(Take&& take) {
        for (size_t index = _count > Delay ? _count - Delay : 0; index < _count; ++index) take(_items[index % Delay]);
        _count = 0;
    }

private:
    std::array<Item, Delay> _items{};
    size_t _count = 0;
};

}  // namespace hx
