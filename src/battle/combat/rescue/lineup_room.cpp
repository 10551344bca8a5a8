/*
 * Adds up the partners seated in the lineup, the rescued units on the field and the captives
 * already cut free, and compares the sum with the limit.
 */
#include "battle/combat/rescue/lineup_room.h"

#include <algorithm>

#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/records/unit.h"
#include "config/constant_template.h"
#include "engine/ecs/world.h"
#include "player/me.h"

namespace hx {

bool HasLineupRoom(const World& world) {
    // Without a player there is no lineup to read, so room is assumed.
    if (Me::TryGetPlayer() == nullptr) return true;
    const auto& seated = *Me::Instance().GetCurrentLineup()->cards;
    int partners = static_cast<int>(std::ranges::count_if(
        seated, [](const LineupCardPtr& entry) { return Me::GetCardType(entry->id) == CardInfo::TYPE_PARTNER; }));
    world.Each<UnitUidComponent>([&](Entity, const UnitUidComponent& unit) { partners += unit.isNewRescue; });
    // A captive that is still cheering has no unit yet, but its seat is already taken.
    world.Each<RescueComponent>([&](Entity, const RescueComponent& rescue) { partners += rescue.isRescueSuccess; });
    return partners < ConstantTemplateManager::Template().MaxBattlePartners;
}

}  // namespace hx
