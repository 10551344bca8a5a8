#pragma once

#include <string>

#include "player/property_resource_type.h"

namespace hx {

/// Prices against what the player holds.
namespace Extension {

/// A price as `Format` writes it, in red when the player lacks that many coins or that much money.
std::string SetResourceValue(int value, PropertyResourceType type);
/// Whether the player has less of the resource than the price; only coins and fruit are ever short.
bool CannotAfford(int price, PropertyResourceType type);

}  // namespace Extension
}  // namespace hx
