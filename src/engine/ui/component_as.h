#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace hx {

/// The component as a T, or null: what `dynamic_cast` gives, for the walks through objects' components that the canvas
/// makes in every frame. Whether a class of component is a T is asked of `dynamic_cast` once, and from then on known
/// by the class, which is far cheaper to look up than a cast through a deep hierarchy.
template <std::derived_from<Component> T>
T* ComponentAs(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    // The classes met last, one to a slot chosen by the address of the class's record, in front of all that are known:
    // a table that needs no construction costs no test of whether it was made, and no hashing.
    constexpr size_t RECENT = 64;
    constexpr int RECORD_ALIGNMENT_BITS = 4;
    thread_local std::array<Known, RECENT> recent;
    thread_local std::unordered_map<const std::type_info*, bool> isT;

    const std::type_info* type = &typeid(component);
    Known& slot = recent[(reinterpret_cast<uintptr_t>(type) >> RECORD_ALIGNMENT_BITS) % RECENT];
    if (slot.type != type) {
        const auto [known, isNew] = isT.try_emplace(type, false);
        if (isNew) known->second = dynamic_cast<const T*>(&component) != nullptr;
        slot = {type, known->second};
    }
    return slot.isT ? static_cast<T*>(const_cast<Component*>(&component)) : nullptr;
}

}  // namespace hx
