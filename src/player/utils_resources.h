#pragma once

#include <functional>

#include "player/property_resource_type.h"

namespace hx {

class Object;

namespace Utils {

/// Calls `handler` when the player's experience, money, coins or energy change, while `owner` lives.
/// Other types are ignored.
void RegisterPropertyChanged(PropertyResourceType type, const Object& owner, std::function<void()> handler);
void UnRegisterPropertyChanged(PropertyResourceType type, const Object& owner);

}  // namespace Utils
}  // namespace hx
