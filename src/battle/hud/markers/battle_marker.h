#pragma once

#include <string_view>

#include "engine/ecs/entity.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class SkeletonAnimation;

/// An animated mark on the ground, for a unit or for a point. It starts hidden, and shows only during a fight.
class BattleMarker final : public Behaviour {
public:
    /// The world of the units that it marks, handed in by whoever places the mark.
    void SetWorld(World& world) { _world = WorldRef(world); }

    /// Takes the unit's size and loops; the null entity hides the mark. It does not move to the unit.
    void SetTargetMode(Entity entity);
    /// Goes to the point and plays once.
    void SetPositionMode(Vec3 position);
    /// Points are marked where this unit's feet would be drawn.
    void SetPlayer(Entity entity);

    Entity targetEntity;
    bool isTargetFollowMode = false;
    /// From the target's position to its feet.
    Vec3 offset{0};

private:
    void Awake() override;
    void Update() override;

    void Play(std::string_view clip, bool loop);

    Vec3 FeetOffset(Entity unit) const;

    WorldRef _world;
    Ref<SkeletonAnimation> skeletonAnimation;
    Vec3 playerOffset{0};
};

}  // namespace hx
