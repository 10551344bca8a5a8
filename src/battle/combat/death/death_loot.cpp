/*
 * Turns a unit's death into loot in two separate steps. RollDeathLoot decides what a monster
 * yields, through the loot ledger and the current stage's difficulty, and returns a plain list.
 * ScatterLoot takes such a list and creates the visible piles around a position, sharing each
 * drop's count among them. Randomness for the scatter comes from the battle's own generator.
 */
#include "battle/combat/death/death_loot.h"

#include <algorithm>
#include <cmath>

#include "battle/base/fixed_random.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/loot/drop_component.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/stage_event_factor.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "engine/ecs/local_transform.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

constexpr std::string_view dropItemPath = "Assets/Package/Vfx/Battle/DropItem/dropItem.prefab";
constexpr int MOST_PILES = 64;

/// More piles scatter further, within these bounds.
constexpr float SPREAD_PER_PILE = 0.3f;
constexpr float LEAST_SPREAD = 1;
constexpr float MOST_SPREAD = 4;

/// Experience and relics serve only the days ahead, and after the last boss there are none.
void StripJourneyRewards(std::vector<DropItemData>& drops) {
    std::erase_if(drops, [](const DropItemData& drop) { return drop.itemType == ItemType::PackageRelics; });
    for (DropItemData& drop : drops) {
        // The entry stays in the list with a count of 0, whereas relics are removed outright.
        if (drop.itemId == ConstantTemplateManager::Template().ITEM_EXP) drop.count = 0;
    }
}

/// One of `piles` even shares of a number; the first ones take the remainder.
int DivideNumber(int number, int piles, int index) { return number / piles + (index < number % piles ? 1 : 0); }

void DropItem(World& world, Vec3 position, const DropItemData& pile) {
    // The clamped value is the furthest a pile can land, and the random factor picks a point
    // within it. A stack of 1 gives 0.3, raised to 1; 10 gives 3; 20 gives 6, cut to 4.
    const float distance = Clamp(SPREAD_PER_PILE * static_cast<float>(pile.stackSize), LEAST_SPREAD, MOST_SPREAD) *
                           BattleRandom(world).Next01();
    const float angle = RandomAngle(world);
    // The pile is created at the place of death; `randomDropPos` holds where it is to end up, at
    // the same height.
    world.Create(
        DropComponent{.dropItemData = pile,
                      .randomDropPos = position + Vec3(std::cos(angle), 0, std::sin(angle)) * distance,
                      .initDropPos = position},
        LocalTransform{position, ECSHelper::GetStandardQuaternion(), 0},
        TemplateComponent{
            .id = pile.itemId, .type = TemplateType::DropItem, .assetPath = dropItemPath, .returnToPool = true},
        SpawnComponent{});
}

}  // namespace

std::vector<DropItemData> RollDeathLoot(World& world, Entity unit) {
    const auto& attribute = world.Get<AttributeComponent>(unit);
    // Only units of the Red camp that were not summoned yield loot; for others the ledger isn't
    // touched.
    const bool isMonster =
        world.Get<UnitCamp>(unit).camp == UnitCampType::Red && !world.Get<UnitUidComponent>(unit).isSummon();
    if (!isMonster || attribute.dropIds.empty()) return {};

    const DropItemList rolled =
        world.Singleton<LootLedger>().AddByDropIds(world, attribute.dropIds, CurrentStageFactor(world).difficulty);
    // Copied into a vector that can be edited. The changes below come after the ledger's call, so
    // they affect only the returned list.
    std::vector<DropItemData> drops(rolled.begin(), rolled.end());
    if (world.Get<CombatComponent>(unit).isBoss() && StageManager::Instance().IsEndStageEvent())
        StripJourneyRewards(drops);
    // Added after the stripping and outside the ledger's roll, so it drops even from the last
    // boss.
    if (attribute.isDropScissor) {
        drops.push_back({.itemId = ConstantTemplateManager::Template().ITEM_SCISSOR,
                         .count = 1,
                         .stackSize = 1,
                         .itemType = ItemType::Currency});
    }
    return drops;
}

void ScatterLoot(World& world, Vec3 position, std::span<const DropItemData> drops) {
    for (const DropItemData& drop : drops) {
        // Items not meant to be shown create no pile, though they remain in the caller's list.
        if (!ItemTemplateManager::Instance().Require(drop.itemId).IsDorpShow) continue;
        DropItemData pile = drop;
        // The cap limits the entities created, not the amount: a stack of 100 becomes 64 piles
        // that share the whole count.
        pile.stackSize = std::min(drop.stackSize, MOST_PILES);
        for (int index = 0; index < pile.stackSize; ++index) {
            // A count of 10 over 4 piles gives 3, 3, 2 and 2. A stack of 0 never enters the loop,
            // so the division can't be by zero; a count below the number of piles leaves some with
            // 0.
            pile.count = DivideNumber(drop.count, pile.stackSize, index);
            DropItem(world, position, pile);
        }
    }
}

}  // namespace hx
