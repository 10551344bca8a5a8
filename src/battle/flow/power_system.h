#pragma once

#include "battle/base/held_field.h"
#include "battle/data/records/power_bar.h"
#include "engine/ecs/system.h"

namespace hx {

/// Refills the power bar during a fight, and holds it empty between fights.
class PowerSystem final : public System {
public:
    using Singleton = PowerBar;

    /// Seconds after a paid cast before the player may aim again.
    static constexpr float CommonCoolDown = PowerBarStatus::COMMON_COOL_DOWN;

    /// The bar as of the last update, for the HUD.
    static constexpr HeldField<PowerBarStatus, PowerBar, &PowerBarStatus::shown> singletonData{};
    /// Seconds left of the common cool-down.
    static constexpr HeldField<PowerBarStatus, float, &PowerBarStatus::coolDown> coolDown{};

    /// The next update fills the bar for a new fight.
    static void SetNeedResetPower(World& world) { world.Held<PowerBarStatus>().needResetPower = true; }
    /// The same for the linked battle, for code outside the fight.
    static void SetNeedResetPower();
    /// Overrides the constant table's recovery per second.
    static void SetRecoverSpeed(World& world, float speed) { world.Held<PowerBarStatus>().inputRecoverSpeed = speed; }

    void OnUpdate() override;

private:
    void OnCreate() override;
    float HeroRecoverRate() const;
};

}  // namespace hx
