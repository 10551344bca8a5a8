#pragma once

#include <concepts>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace hx {

/// The component as a T, or null: what `dynamic_cast` gives, for the walks through objects' components that the canvas
/// makes in every frame. Whether a class of component is a T is asked of `dynamic_cast` once, and from then on known
/// by the class, which is far cheaper to look up than a cast through a deep hierarchy.
template <std::derived_from<Component> T>
T* ComponentAs(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const auto [known, isNew] = isT.try_emplace(&typeid(component), false);
    if (isNew) known->second = dynamic_cast<const T*>(&component) != nullptr;
    return known->second ? static_cast<T*>(const_cast<Component*>(&component)) : nullptr;
}

}  // namespace hx
