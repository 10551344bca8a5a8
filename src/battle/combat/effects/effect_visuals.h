#pragma once

#include <string_view>

#include "battle/base/battle_enums.h"
#include "battle/data/component_lookup_container.h"
#include "engine/core/math.h"

namespace hx {

struct ActionFlow;

/// Plays a one-second effect at a fixed point. Here and below, `path` must view a table row or a constant.
void PlayEffectAt(World& world, std::string_view path, Vec3 position, float scaleInWorld, Quat rotation);

/// Plays a one-second effect that rides on a unit's bone, at the unit's scale. Does nothing when the unit is gone.
void PlayEffectAt(const ComponentLookupContainer& lookup, std::string_view path, Entity followEntity, BoneType bone,
                  Quat rotation);

/// Plays an effect on the flow's target, turned as the flow says.
void PlayEffectAnimation(const ComponentLookupContainer& lookup, std::string_view path, const ActionFlow& flow,
                         BoneType bone);

}  // namespace hx
