/*
 * Decides whether another unit passes a collision filter, judged from the camp of the unit that
 * asks.
 */
#include "battle/data/records/unit.h"

#include "engine/core/error.h"

namespace hx {

bool UnitCamp::IsTargetCampWithFilter(UnitCampType selfCampType, UnitCampType otherCampType,
                                      CollisionFilterType filterType, bool isPlayer) {
    switch (filterType) {
        // Friend is relative: Red accepts Red just as Blue accepts Blue.
        case CollisionFilterType::Friend: return selfCampType == otherCampType;
        case CollisionFilterType::Enemy: return selfCampType != otherCampType;
        case CollisionFilterType::All: return true;
        case CollisionFilterType::FriendExcludePlayer: return selfCampType == otherCampType && !isPlayer;
        // Camps play no part here, so a hero of either side passes.
        case CollisionFilterType::Player: return isPlayer;
        default: throw Error("未知的 CollisionFilterType: {0}", filterType);
    }
}

}  // namespace hx
