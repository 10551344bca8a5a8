/*
 * Ends the entities tagged with UnitRecycleEntity in two steps. Marking only adds the tag; a later
 * call to Recycle tears the tagged ones down and then clears vanished listeners from the battle's
 * global lists. OnUpdate makes that call in any phase but None, so a wipe through CleanECS takes
 * effect at the next pass and not at once.
 */
#include "battle/presentation/recycling/recycle_system.h"

#include "battle/data/records/battle_party.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "battle/data/records/skills/global_action_point_system.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "battle/presentation/effects/effect_delay_destroy.h"
#include "battle/presentation/markers/hp_bar_behaviour.h"
#include "battle/presentation/scene_object_pool.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

void ForgetHits(const World& world, Entity entity) {
    auto& hitMemory = world.Singleton<BulletCollisionData>();
    // A bullet that still has its record clears its own hits, and the lookup by instance id below
    // is skipped.
    if (const auto* bullet = world.TryGet<BulletComponent>(entity)) return bullet->Dispose(hitMemory);
    // A bullet that faded out has lost its record, but its instance id is its bullet id.
    const auto* source = world.TryGet<TemplateComponent>(entity);
    const auto* unit = world.TryGet<Unit>(entity);
    if (source && unit && source->type == TemplateType::Bullet) hitMemory.RemoveBullet(unit->instId);
}

void ReleaseSceneObject(const World& world, Entity entity) {
    if (const auto widget = world.Attached<RectTransform>(entity)) {
        // In a clean-up the interface takes its widgets with it.
        if (world.Held<BattlePhase>().stateType != BattleStateType::Clean) widget->GetObject().Destroy();
        // A widget ends here even when it was left alone, so it never reaches the pool.
        return;
    }
    const auto transform = world.Attached<Transform>(entity);
    if (!transform) return;
    // The trails are triggered first, while their object is still in place; the steps below
    // deactivate or destroy it.
    if (const auto trails = world.Attached<EffectDelayDestroy>(entity)) trails->TriggerDelayDestroy(world);
    const auto* source = world.TryGet<TemplateComponent>(entity);
    // The pool files objects by template path, so an entity without a template record has its
    // object destroyed instead.
    if (source && source->returnToPool) {
        SceneObjectPool::Instance().ReturnToPool(source->assetPath, transform->GetObject());
    } else {
        transform->GetObject().Destroy();
    }
}

// The entity itself goes last, because the steps before it look up its components to find what has
// to be released.
void TearDown(World& world, Entity entity) {
    // No camp is checked: whatever has combat data is handed to the party for removal.
    if (world.Has<CombatComponent>(entity)) world.Singleton<BattleParty>().RemoveFriend(entity);
    ForgetHits(world, entity);
    if (const auto bar = world.Attached<HPBarBehaviour>(entity)) bar->GetObject().Destroy();
    ReleaseSceneObject(world, entity);
    world.Destroy(entity);
}

/// A unit's own listeners go with it; those in the battle's lists would pile up from fight to fight.
void DropGoneListeners(const World& world) {
    for (std::vector<Entity>& listeners : world.GetSystem<GlobalActionPointSystem>().ActionPoints().ActionPoints) {
        std::erase_if(listeners, [&world](Entity listener) { return !world.Exists(listener); });
    }
}

}  // namespace

void RecycleSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::None) Recycle(GetWorld());
}

void RecycleSystem::Recycle(World& world) {
    // With nothing tagged, the search through the listener lists is saved as well.
    if (world.Count<UnitRecycleEntity>() == 0) return;
    world.Each<UnitRecycleEntity>([&world](Entity entity, UnitRecycleEntity) { TearDown(world, entity); });
    // This has to follow the teardown, since a listener is dropped by asking whether its entity
    // still exists.
    DropGoneListeners(world);
}

void RecycleSystem::CleanECS(World& world) { MarkRecycleAll(world); }

void RecycleSystem::MarkRecycleAll(World& world) {
    // Entities without a scene object are tagged too; TearDown passes over the parts they lack.
    for (const Entity entity : world.AllEntities()) world.Add<UnitRecycleEntity>(entity);
}

}  // namespace hx
