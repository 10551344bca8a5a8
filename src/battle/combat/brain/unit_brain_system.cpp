#include "battle/combat/brain/unit_brain_system.h"

#include "battle/combat/battle_context.h"
#include "battle/combat/brain/unit_brain_job.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/time_system.h"
#include "battle/scene/ecs_scene.h"
#include "config/constant_template.h"
#include "engine/navigation/agent.h"

namespace hx {

void UnitBrainSystem::OnCreate() {
    _random = Xorshift32::FreshlySeeded();
    GetWorld().Add<Singleton>(SystemEntity());
}

void UnitBrainSystem::OnUpdate() {
    World& world = GetWorld();
    const auto& clock = world.Singleton<TimeSystem::Singleton>();
    if (clock.isPaused() || ECSScene::StateType != BattleStateType::Battling) return;

    const ComponentLookupContainer lookup(world);
    _roster.Rebuild(lookup);
    BrainFrame frame{.lookup = lookup,
                     .roster = _roster,
                     .random = _random,
                     .playerEntity = world.Singleton<CommandSystem::Singleton>().player,
                     .deltaTime = clock.deltaTime,
                     .playerSearchEnemyRangeSQ = ConstantTemplateManager::PlayerSearchEnemyRangeSQ(),
                     .friendSearchEnemyRangeSQ = ConstantTemplateManager::FriendSearchEnemyRangeSQ(),
                     .rangedMonsterRandomSearchEnemy = CurrentStageFactor().RangedMonsterRandomSearchEnemy,
                     .hasFriendInBattleMode = world.Get<Singleton>(SystemEntity()).hasFriendInBattleMode};

    // All that one brain reads of another is whether it walks to a commanded point. Those who do think last, so the
    // rest see them as they were when the pass began.
    for (const bool walkers : {false, true}) {
        world.Each<UnitBrain, AgentCollider>([&](Entity unit, const UnitBrain& brain, const AgentCollider&) {
            if ((brain.State() == UnitBrainState::Move) == walkers) UnitBrainJob(frame, unit).Execute();
        });
    }
}

}  // namespace hx
