#pragma once

#include <algorithm>
#include <compare>
#include <type_traits>
#include <utility>
#include <vector>

namespace hx {

/// Small operations on lists and maps.
namespace Extension {

/// Empties an observable list from the end, so that each removal is announced.
template <class List>
void RemoveAll(List& list) {
    while (list.Count() > 0) list.RemoveAt(list.Count() - 1);
}

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

/// `comparison` gives a number that is negative, or an ordering that is less, when its first argument comes first.
/// Equal elements keep their order.
template <class T, class Comparison>
void Sort(std::vector<T>& list, Comparison comparison) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
        const auto order = comparison(a, b);
        if constexpr (std::is_arithmetic_v<std::remove_const_t<decltype(order)>>) {
            return order < 0;
        } else {
            return std::is_lt(order);
        }
    });
}

/// The same for an observable list, which announces one replacement for each element.
template <class List, class Comparison>
void Sort(List& list, Comparison comparison) {
    auto sorted = list.Items();
    Sort(sorted, comparison);
    for (int index = 0; auto& element : sorted) list.Set(index++, std::move(element));
}

}  // namespace Extension
}  // namespace hx
