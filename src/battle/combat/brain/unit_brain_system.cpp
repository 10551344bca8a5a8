/*
 * Prepares what all unit brains share in a frame and starts their thinking pass. The camp roster
 * is refreshed first, then a BrainFrame gathers the clock, the hero, the search and leash ranges
 * and the stage's factor, and UnitBrainJob does the deciding. The roster and the walker list are
 * members, kept from frame to frame but refilled in each pass.
 */
#include "battle/combat/brain/unit_brain_system.h"

#include "battle/combat/battle_context.h"
#include "battle/combat/brain/unit_brain_job.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"
#include "battle/data/stage_event_factor.h"
#include "config/constant_template.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"

namespace hx {

void UnitBrainSystem::OnCreate() {
    _random = Xorshift32::FreshlySeeded(GetWorld().PlayRandom());
    GetWorld().Add<Singleton>(SystemEntity());
}

void UnitBrainSystem::OnUpdate() {
    World& world = GetWorld();
    const auto& clock = world.Singleton<BattleClock>();
    // Stricter than IsFieldActive: while the last deaths play, brains no longer think and keep
    // their states.
    if (clock.isPaused() || GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling) return;

    const ComponentLookupContainer lookup(world);
    _roster.Refresh(lookup);
    BrainFrame frame{.lookup = lookup,
                     .roster = _roster,
                     .random = _random,
                     .playerEntity = world.Singleton<BattleParty>().player,
                     .deltaTime = clock.deltaTime,
                     .playerSearchEnemyRangeSQ = ConstantTemplateManager::PlayerSearchEnemyRangeSQ(),
                     .friendSearchEnemyRangeSQ = ConstantTemplateManager::FriendSearchEnemyRangeSQ(),
                     .rangedMonsterRandomSearchEnemy = CurrentStageFactor(GetWorld()).RangedMonsterRandomSearchEnemy,
                     .hasFriendInBattleMode = world.Get<Singleton>(SystemEntity()).hasFriendInBattleMode,
                     .friendLeashRangeSQ = ConstantTemplateManager::FriendLeashRangeSQ(),
                     .friendReturnRangeSQ = ConstantTemplateManager::FriendReturnRangeSQ()};
    // Without a player entity the position stays zero, and no unit reads it, because IsLeashed is
    // then false.
    if (const LocalTransform* hero = lookup.transformLookup.TryGet(frame.playerEntity)) {
        frame.playerPosition = hero->position;
    }

    UnitBrainJob::ThinkAll(frame, _walkers);
}

}  // namespace hx
