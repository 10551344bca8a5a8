/*
 * Keeps chain effects stretched between their nodes while the battle runs or waits for death
 * animations, and recycles those that are finished. A chain's lifetime counts down only once it is
 * being destroyed, while the wait for death animations ends it at once.
 */
#include "battle/presentation/effects/linked_effect_system.h"

#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/flow/time_system.h"
#include "engine/ecs/local_transform.h"

namespace hx {

namespace {

// Each node carries the link to the next one, so the last node is neither turned nor scaled here.
// Nodes at (0, 0, 0) and (3, 4, 0) give the first an x scale of 5.
void StretchLinks(World& world, const std::vector<Entity>& nodes) {
    for (size_t i = 1; i < nodes.size(); ++i) {
        LocalTransform* from = world.TryGet<LocalTransform>(nodes[i - 1]);
        const LocalTransform* to = world.TryGet<LocalTransform>(nodes[i]);
        // A node without a transform leaves the links on both sides of it as they were.
        if (!from || !to) continue;
        const Vec3 span = to->position - from->position;
        from->rotation = ECSHelper::GetRotationByDir(Normalize(span));
        world.Add(nodes[i - 1], LocalScale{.value = {Length(span), 1, 1}});
    }
}

}  // namespace

void LinkedEffectSystem::OnUpdate() {
    const bool isWaitDeath = GetWorld().Held<BattlePhase>().stateType == BattleStateType::WaitDeathAnim;
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling && !isWaitDeath) return;
    World& world = GetWorld();
    const float deltaTime = world.Singleton<TimeSystem::Singleton>().deltaTime;

    world.Each<LinkedEffectManagerComponent>([&](Entity entity, LinkedEffectManagerComponent& chain) {
        if (chain.inDestroyProcess || isWaitDeath) {
            chain.lifeTime -= deltaTime;
            if (chain.lifeTime < 0 || isWaitDeath) chain.Recycle(world, entity);
        }
        StretchLinks(world, chain.linkedEntities);
    });
}

}  // namespace hx
