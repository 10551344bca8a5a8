#pragma once

namespace hx {

class World;

/// The power that the hero's active skills cost.
struct PowerBar {
    float power = 0;
    int maxPower = 10;
    /// Per second.
    float recoverSpeed = 0.25f;

    /// Fills the bar to the share that a fight starts with.
    void ResetPower();
    /// May leave a debt. Starts the common cool-down of the world's power status.
    void CostPower(int powerCost, World& world);
    /// Exactly the cost is not enough.
    bool HasEnoughPower(int powerCost) const { return power > static_cast<float>(powerCost); }
    void RecoverPower(float deltaTime, float rate);
    void ClearPower() { power = 0; }
    void SetRecoverSpeed(float speed) { recoverSpeed = speed; }

    int intPower() const;
    float percent() const { return power / static_cast<float>(maxPower); }
};

/// What the power system keeps beside its bar: the common cool-down after a paid cast, the recovery per second that
/// the tables give, a request to refill the bar, and the bar as the last update left it, which the HUD draws. The
/// world holds the one record.
struct PowerBarStatus {
    /// Seconds after a paid cast before the player may aim again.
    static constexpr float COMMON_COOL_DOWN = 1;

    /// Seconds left of the common cool-down.
    float coolDown = 0;
    float inputRecoverSpeed = 0;
    /// The next update fills the bar for a new fight.
    bool needResetPower = false;
    /// Casts later in a frame show on the HUD from the next update on.
    PowerBar shown;
};

}  // namespace hx
