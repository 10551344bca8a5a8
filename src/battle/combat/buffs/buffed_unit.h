#pragma once

#include <vector>

#include "battle/data/component_lookup_container.h"

namespace hx {

/// Rebuilds whatever a unit's buffs have left stale: attributes, behaviour bits with the looks and the collisions that
/// follow from them, and the debuff flag. `scratchValues` is reused between calls.
void ApplyBuffsToUnit(const ComponentLookupContainer& lookup, Entity unit, BuffManagerComponent& buffs,
                      std::vector<float>& scratchValues);

}  // namespace hx
