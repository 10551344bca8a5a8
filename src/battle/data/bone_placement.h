#pragma once

#include "battle/base/battle_enums.h"
#include "battle/data/ecs_helper.h"

namespace hx {

class World;
struct ComponentLookupContainer;

/// Where a unit's bone stands in the world this frame, from the sample in its `BoneComponent`: the offset is mirrored
/// while the unit faces left. An entity without bones gives its own position; one without a position throws.
Vec3 BoneWorldPosition(const World& world, Entity target, BoneType type,
                       const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

/// The identity for an entity without bones.
Quat BoneWorldRotation(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                       const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

}  // namespace hx
