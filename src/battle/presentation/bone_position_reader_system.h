#pragma once

#include "battle/base/battle_enums.h"
#include "battle/data/ecs_helper.h"
#include "engine/ecs/system.h"

namespace hx {

struct ComponentLookupContainer;

/// Copies each unit's bone positions from its skeleton into its `BoneComponent`, ahead of the frame's rules.
class BonePositionReaderSystem final : public System {
public:
    /// An entity without bones gives its own position. Throws for one that has no position.
    static Vec3 GetTargetBoneWorldPosition(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());
    static Vec3 GetTargetBoneWorldPosition(const World& world, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

    /// The identity for an entity without bones.
    static Quat GetTargetBoneWorldRotation(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

    void OnUpdate() override;
};

}  // namespace hx
