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
    _random = Xorshift32::FreshlySeeded();
    GetWorld().Add<Singleton>(SystemEntity());
}

void UnitBrainSystem::OnUpdate() {
    World& world = GetWorld();
    const auto& clock = world.Singleton<BattleClock>();
    if (clock.isPaused() || BattlePhase::Current().stateType != BattleStateType::Battling) return;

    const ComponentLookupContainer lookup(world);
    _roster.Refresh(lookup);
    BrainFrame frame{.lookup = lookup,
                     .roster = _roster,
                     .random = _random,
                     .playerEntity = world.Singleton<BattleParty>().player,
                     .deltaTime = clock.deltaTime,
                     .playerSearchEnemyRangeSQ = ConstantTemplateManager::PlayerSearchEnemyRangeSQ(),
                     .friendSearchEnemyRangeSQ = ConstantTemplateManager::FriendSearchEnemyRangeSQ(),
                     .rangedMonsterRandomSearchEnemy = CurrentStageFactor().RangedMonsterRandomSearchEnemy,
                     .hasFriendInBattleMode = world.Get<Singleton>(SystemEntity()).hasFriendInBattleMode};

    // All that one brain reads of another is whether it walks to a commanded point. Those who do think last, so the
    // rest see them as they were when the pass began. Only a command starts such a walk, so they are the ones that
    // walked when the pass came to them.
    _walkers.clear();
    world.Each<UnitBrain, const AgentCollider, CombatComponent, AgentBody, const UnitCamp, const LocalTransform,
               const AgentShape>([&](Entity unit, UnitBrain& brain, const AgentCollider&, CombatComponent& combat,
                                     AgentBody& body, const UnitCamp& side, const LocalTransform& transform,
                                     const AgentShape& shape) {
        if (brain.State() == UnitBrainState::Move) return _walkers.push_back(unit);
        UnitBrainJob(frame, unit, brain, combat, body, side, transform, shape).Execute();
    });
    for (const Entity walker : _walkers) UnitBrainJob(frame, walker).Execute();
}

}  // namespace hx
