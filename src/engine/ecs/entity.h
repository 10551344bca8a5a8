#pragma once

#include <compare>
#include <cstdint>

namespace hx {

/// A handle to a bundle of records in a World. The version tells it from later entities that reuse its index, so a
/// stale handle is harmless. The default value is the null entity.
struct Entity {
    uint32_t index = 0;
    uint32_t version = 0;

    /// True for any handle but null, whether or not the entity still exists.
    explicit operator bool() const { return version != 0; }

    /// The order serves for map keys only: it depends on which indices happened to be free.
    friend auto operator<=>(Entity, Entity) = default;
};

}  // namespace hx
