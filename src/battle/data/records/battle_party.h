#pragma once

#include <vector>

#include "engine/ecs/entity.h"

namespace hx {

/// The player's side of a fight: the hero and every friend, in the order in which they joined it.
struct BattleParty {
    /// Null between fights. It may be dead, or gone.
    Entity player;
    /// The hero included.
    std::vector<Entity> friendEntities;
    /// How many units the aim outlines, and how many it did one update ago.
    int indicatorSearchEntitiesCount = 0;
    int lastIndicatorSearchEntitiesCount = 0;

    void Reset();
    void AddFriend(Entity entity, bool isPlayer);
    /// Leaves `player` as it is.
    void RemoveFriend(Entity entity);
};

}  // namespace hx
