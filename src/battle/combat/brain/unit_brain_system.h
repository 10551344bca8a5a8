#pragma once

#include <vector>

#include "battle/combat/xorshift32.h"
#include "battle/data/entity_searcher.h"
#include "engine/ecs/system.h"

namespace hx {

/// Decides for each unit whether it looks for a target, walks, chases or stands and attacks. Firing skills is the
/// ability system's business.
class UnitBrainSystem final : public System {
public:
    struct Singleton {
        /// Whether a unit of the player's side chased or attacked in the last frame; the clear pass writes it.
        bool hasFriendInBattleMode = false;
    };

    void OnUpdate() override;

private:
    void OnCreate() override;

    Xorshift32 _random;
    EntitySearcher::CampRoster _roster;
    /// Those who walk to a commanded point, in the order of the world's walk; made anew every frame.
    std::vector<Entity> _walkers;
};

}  // namespace hx
