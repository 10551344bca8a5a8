#pragma once

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Spins an ornament of a bullet by the battle's clock. It stands still until it is given the world of its bullet.
class BulletPendant final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetWorld(World& world) { _world = WorldRef(world); }

    bool autoRotate = false;
    /// Degrees in a second.
    float rotateSpeed = 1;

private:
    void Update() override;

    WorldRef _world;
};

}  // namespace hx
