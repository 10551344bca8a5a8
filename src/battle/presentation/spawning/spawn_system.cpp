/*
 * Turns entities that carry a spawn request into things of the battle. An update gives each
 * unhandled request an instance id and passes it to the function for its template type; once that
 * succeeds, the request is marked and, for most types, removed. The helpers at the end tie a scene
 * object to its entity, by its transform or its effect player.
 */
#include "battle/presentation/spawning/spawn_system.h"

#include "app/base/logging/log_manager.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"
#include "engine/scene/game_object.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SpawnSystem>();

/// Markers and trees stay requests for life, marked as handled.
bool KeepsRequest(TemplateType type) { return type == TemplateType::UnitPosHint || type == TemplateType::Tree; }

void LogFailure(const TemplateComponent& source) {
    if (source.IsCreateByTemplateId()) {
        LOG.ErrorFormat("生成失败 类型: {0}, 配置ID：{1}", source.type, source.id);
    } else {
        LOG.ErrorFormat("生成失败 类型: {0}, AssetPath：{1}", source.type, source.assetPath);
    }
}

}  // namespace

void SpawnSystem::OnCreate() { GetWorld().Held<SpawnInstIds>() = {}; }

void SpawnSystem::OnUpdate() {
    SpawnInstIds& ids = GetWorld().Held<SpawnInstIds>();
    GetWorld().Each<SpawnComponent, TemplateComponent>(
        [this, &ids](Entity entity, SpawnComponent& spawn, TemplateComponent& source) {
            // Markers and trees keep their request and turn up here at later updates; without this
            // check they would be spawned again.
            if (spawn.isInProcess) return;
            try {
                // The number is taken before the work starts, so a request that throws uses one up
                // too.
                SpawnProcessor({entity, source, spawn, ids.nextInstId++});
            } catch (...) {
                LogFailure(source);
                // Passing the error on ends the pass: the failed request stays unmarked, and those
                // after it are not reached.
                throw;
            }
            spawn.isInProcess = true;
            // Removal comes last, because `spawn` refers to the very component that goes.
            if (!KeepsRequest(source.type)) GetWorld().Remove<SpawnComponent>(entity);
        });
}

void SpawnSystem::SpawnProcessor(const Request& request) {
    switch (request.source.type) {
        case TemplateType::Actor: return SpawnActor(request);
        case TemplateType::Bullet: return SpawnBullet(request);
        case TemplateType::Effect: return SpawnEffect(request);
        case TemplateType::DropItem: return SpawnDropItem(request);
        case TemplateType::Buff: return SpawnBuff(request);
        case TemplateType::LinkedEffectNode: return SpawnLinkedEffectNode(request);
        case TemplateType::Alert: return SpawnAlert(request);
        case TemplateType::RescueActor: return SpawnRescueActor(request);
        case TemplateType::UnitPosHint: return SpawnUnitPosHint(request);
        case TemplateType::Tree: return SpawnTree(request);
        case TemplateType::DamageNumber: return SpawnDamageNumber(request);
        // A type without a case ends up in the handler of OnUpdate, which logs the request and
        // throws on.
        default: throw Error("SpawnProcessor 还未支持这个类型: {0}", request.source.type);
    }
}

void SpawnSystem::WriteLocalTransform(Entity entity, GameObject& object) {
    const auto* place = GetWorld().TryGet<LocalTransform>(entity);
    // Without a LocalTransform the object is not moved, and no Transform is attached here either.
    // RecycleSystem finds the scene object to release through that attachment.
    if (place == nullptr) return;
    Transform& transform = object.GetTransform();
    transform.SetPosition(place->position);
    transform.SetRotation(place->rotation);
    GetWorld().Attach<Transform>(entity, transform);
}

EffectAnimationManager& SpawnSystem::BindEffectAnimation(Entity entity, GameObject& object, bool isNewObject) {
    const Ref<EffectAnimationManager> effect = object.GetOrAddComponent<EffectAnimationManager>();
    // A reused object has played before, so its skeleton animations are loaded afresh; a new one
    // is as its template made it.
    if (!isNewObject) effect->ReloadSkeletonAnimations();
    effect->SetAnimationSpeed(1);
    // This is the pace at the moment of spawning.
    effect->SetPace(GetWorld().Held<BattleClockRequests>().presentationPace);
    GetWorld().Attach(entity, effect);
    // The same component is attached a second time as EffectLooks, so it can be looked up under
    // either type.
    GetWorld().Attach<EffectLooks>(entity, effect);
    return *effect;
}

}  // namespace hx
