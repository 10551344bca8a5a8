#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Keeps the clock of every dead unit: at the end of its death animation it revives or starts to fade, and a
/// monster's loot falls after a second.
class DeathSystem final : public System {
public:
    static constexpr float DEAD_DROP_ITEM_TIME = 1;

    /// Counted from the end of the death animation.
    static constexpr float DEAD_RECYCLE_TIME = 1;
    static constexpr float DEAD_FADEOUT_SPEED = 1.5f;

    /// Marks a unit dead, stops it and takes it out of the crowd. Its clock starts once it is given a `UnitDeath`.
    static void LayDown(World& world, Entity unit);

    void OnUpdate() override;
};

}  // namespace hx
