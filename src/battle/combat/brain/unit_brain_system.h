#pragma once

#include <memory>
#include "battle/combat/xorshift32.h"
#include "engine/ecs/system.h"

namespace hx {

class UnitBrainJob;

/// Decides for each unit whether it looks for a target, walks, chases or stands and attacks. Firing skills is the
/// ability system's business.
class UnitBrainSystem final : public System {
public:
    struct Singleton {
        /// Whether a unit of the player's side chased or attacked in the last frame; the clear pass writes it.
        bool hasFriendInBattleMode = false;
    };

    UnitBrainSystem();
    ~UnitBrainSystem() override;

    void OnUpdate() override;

    /// Added to the squared reach, these give the ring within which the hero, and anyone else, takes up a chase.
    static inline float PlayerSearchEnemyRangeSQ = 25;
    static inline float FriendSearchEnemyRangeSQ = 9;

private:
    void OnCreate() override;

    Xorshift32 _random;
    std::unique_ptr<UnitBrainJob> _job;
};

}  // namespace hx
