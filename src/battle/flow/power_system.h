#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// The power that the hero's active skills cost.
struct PowerBar {
    float power = 0;
    int maxPower = 10;
    /// Per second.
    float recoverSpeed = 0.25f;

    /// Fills the bar to the share that a fight starts with.
    void ResetPower();
    /// May leave a debt. Starts the common cool-down.
    void CostPower(int powerCost);
    /// Exactly the cost is not enough.
    bool HasEnoughPower(int powerCost) const { return power > static_cast<float>(powerCost); }
    void RecoverPower(float deltaTime, float rate);
    void ClearPower() { power = 0; }
    void SetRecoverSpeed(float speed) { recoverSpeed = speed; }

    int intPower() const;
    float percent() const { return power / static_cast<float>(maxPower); }
};

/// Refills the power bar during a fight, and holds it empty between fights.
class PowerSystem final : public System {
public:
    using Singleton = PowerBar;

    /// Seconds after a paid cast before the player may aim again.
    static constexpr float CommonCoolDown = 1;

    /// The bar as of the last update, for the HUD.
    static inline Singleton singletonData;
    /// Seconds left of the common cool-down.
    static inline float coolDown = 0;

    /// The next update fills the bar for a new fight.
    static void SetNeedResetPower() { _needResetPower = true; }
    /// Overrides the constant table's recovery per second.
    static void SetRecoverSpeed(float speed) { _inputRecoverSpeed = speed; }

    void OnUpdate() override;

private:
    void OnCreate() override;
    float HeroRecoverRate() const;

    static inline float _inputRecoverSpeed = 0;
    static inline bool _needResetPower = false;
};

}  // namespace hx
