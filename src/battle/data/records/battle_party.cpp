/*
 * Keeps the list of friends and the hero's own handle in step as units join. Removal preserves the
 * joining order and ignores an unlisted entity.
 */
#include "battle/data/records/battle_party.h"

#include <algorithm>

namespace hx {

void BattleParty::Reset() {
    player = {};
    friendEntities.clear();
    indicatorSearchEntitiesCount = 0;
}

void BattleParty::AddFriend(Entity entity, bool isPlayer) {
    friendEntities.push_back(entity);
    if (isPlayer) player = entity;
}

void BattleParty::RemoveFriend(Entity entity) {
    const auto found = std::ranges::find(friendEntities, entity);
    if (found != friendEntities.end()) friendEntities.erase(found);
}

}  // namespace hx
