#pragma once

#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/format.h"

namespace hx {

/// A failure of data or programming. A message without arguments is taken as it stands; one with them is formatted.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(std::string_view pattern, const First& first, const Rest&... rest)
        : std::runtime_error(Format(pattern, first, rest...)) {}
};

/// The element at an index that comes from data or play. Throws when there is none.
template <class Container>
decltype(auto) At(Container&& container, int64_t index) {
    if (index < 0 || index >= std::ssize(container)) {
        throw Error("Index {0} is outside a list of {1}", index, std::size(container));
    }
    return container[static_cast<size_t>(index)];
}

}  // namespace hx
