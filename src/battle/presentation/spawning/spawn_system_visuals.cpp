// The part of SpawnSystem that builds the short-lived things of a fight: bullets, buff visuals, warnings, effects,
// loot, numbers and markers.

#include "app/base/assets/asset_loader.h"
#include "battle/combat/battle_context.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_stage.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "battle/presentation/effects/buff_special_effects.h"
#include "battle/presentation/effects/drop_item_behaviour.h"
#include "battle/presentation/effects/effect_delay_destroy.h"
#include "battle/presentation/effects/order_pendants.h"
#include "battle/presentation/markers/alert_behaviour.h"
#include "battle/presentation/markers/number_prompt.h"
#include "battle/presentation/markers/rescue_header_ui.h"
#include "battle/presentation/scene_object_pool.h"
#include "battle/presentation/scenery/dynamic_order_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "config/battle/alert_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// Builds the visible objects of a fight that are not units. A handler takes its object from the
// pool or loads a fresh one, sets its looks, and calls `WriteLocalTransform` to place it and tie
// it to the entity. Bullets, effects and chain nodes get a wrapper around the picture, so that the
// picture stays tipped over while the entity moves the wrapper. `isNew` travels from the pool to
// the wrapping step and to `BindEffectAnimation`, which both treat a used object differently from
// a new one.
struct PooledObject {
    GameObject& object;
    bool isNew;
};

PooledObject TakeFromPool(World& world, std::string_view path) {
    bool isNew = false;
    GameObject& object = *SceneObjectPool::Instance().GetSceneObject(world, path, isNew, true);
    return {object, isNew};
}

// Goes past the pool, so the object is always a new one and has no wrapper yet.
GameObject& Instantiate(const World& world, std::string_view path, const Ref<Transform>& parent = nullptr) {
    return *StageOf(world).Loader().LoadTemplateSync(path, parent);
}

/// Pictures are drawn upright. One that is to lie along the ground is tipped over inside a wrapper, which the entity
/// then turns and moves.
void LayFlat(Transform& model) {
    model.SetLocalPosition(VEC_ZERO);
    model.SetLocalRotation(ECSHelper::GetBulletLocalQuaternion());
}

// Puts the model under a new, empty parent, as its first child. `LayFlat` resets position and
// rotation but leaves the scale alone, so the model keeps its own size.
GameObject& Wrap(GameObject& model) {
    GameObject& wrapper = *GameObject::Create(std::string(SpawnSystem::DefaultEntityName));
    model.GetTransform().SetParent(wrapper.GetTransform(), false);
    LayFlat(model.GetTransform());
    return wrapper;
}

/// What comes back from the pool has its wrapper already.
PooledObject TakeWrapped(World& world, std::string_view path) {
    // A used object must not be wrapped again: child 0 would then be the old wrapper instead of
    // the model, and the picture would be tipped over twice.
    const PooledObject taken = TakeFromPool(world, path);
    return {taken.isNew ? Wrap(taken.object) : taken.object, taken.isNew};
}

// An object without a `T` is accepted, and the entity then simply lacks that component.
template <class T>
void AttachIfPresent(World& world, Entity entity, const GameObject& object) {
    if (const Ref<T> component = object.GetComponentInChildren<T>()) world.Attach(entity, component);
}

// Each type uses its own measure: `lengthScale` counts for `Directly` alone and `requestedScale`
// for `BulletPosition` alone. `TargetPos` doubles its parameter, so an `AlertParam0` of 3 makes a
// circle of 6. `SpecialTargetLocked` keeps the shape of its prefab, and a type without a case
// throws.
void ShapeAlert(AlertBehaviour& view, const AlertTemplateData& row, float lengthScale, float requestedScale) {
    switch (row.AlertType) {
        case AlertType::Directly: return view.SetAlertDir(row, lengthScale);
        case AlertType::SelfRounded: return view.SetRoundedAlert(row);
        case AlertType::BulletPosition: return view.SetCircleAlert(requestedScale);
        case AlertType::SpecialTargetLocked: return;
        case AlertType::SelfRoundedDir: return view.SetRoundDirAlert(row);
        case AlertType::TargetPos: return view.SetCircleAlert(2 * row.AlertParam0);
        default: throw Error("尚未支持的Alert类型 type: {0}", row.AlertType);
    }
}

void BindAlert(World& world, Entity entity, AlertBehaviour& view, const AlertTemplateData& row, float requestedScale) {
    const auto& alert = world.Get<AlertComponent>(entity);
    float lengthScale = 1;
    // The ability is followed only if one made the warning, and it may be gone by now; the length
    // factor then stays 1.
    if (auto* ability = alert.createByAbility ? world.TryGet<AbilityComponent>(alert.abilityEntity) : nullptr) {
        // Links back, so that the ability can find its warning.
        ability->alertEntity = entity;
        const auto* steering = world.TryGet<AgentSteering>(ability->ownerEntity);
        // The owner's speed replaces the factor of 1: at a speed of 4, a `Directly` warning is
        // shaped with 4. An owner without steering leaves it at 1.
        if (row.Param1MultSpeed && steering != nullptr) lengthScale = steering->speed;
    }
    view.SetEntity(world, entity);
    ShapeAlert(view, row, lengthScale, requestedScale);
}

void BindBuff(World& world, Entity entity, const GameObject& object, EffectAnimationManager& effect) {
    const auto& buff = world.Get<BuffComponent>(entity);
    // The skin for the present stack count is applied here once, at the start.
    if (buff.buffTemplateData().BuffTypeTemplateData().RefreshSkinWithStack) effect.SetSkin(buff.StackSkinName());
    AttachIfPresent<Animator>(world, entity, object);
    AttachIfPresent<RendererOrderPendant>(world, entity, object);
    if (const auto special = object.GetComponentInChildren<BuffSpecialEffectBase>()) {
        // The world is handed over before `Init`, so that the effect has it while it initialises.
        special->SetWorld(world);
        special->Init(buff, entity);
    }
}

}  // namespace

void SpawnSystem::SpawnBullet(const Request& request) {
    World& world = GetWorld();
    // Runs before the pool is touched, because a missing or misconfigured skill throws in here and
    // no object should be out by then.
    BindBullet(request);
    const auto [wrapper, isNew] = TakeWrapped(GetWorld(), request.source.assetPath);

    // The model is off while it is moved, so that its trails do not streak across the field.
    GameObject& model = wrapper.GetTransform().GetChild(0).GetObject();
    model.SetActive(false);
    WriteLocalTransform(request.entity, wrapper);
    // Repeated for every bullet, since a model from the pool may have been moved or turned within
    // its wrapper during its last flight.
    LayFlat(model.GetTransform());
    // The scale goes on the model, not the wrapper as in `SpawnEffect`.
    model.GetTransform().SetLocalScale(Vec3(request.spawn.scaleInWorld));
    model.SetActive(true);

    BindEffectAnimation(request.entity, wrapper, isNew);
    // An object with its own delayed end must not go back to the pool along with the entity, so
    // the request's record is changed to say so.
    if (const auto lingering = model.GetComponent<EffectDelayDestroy>()) {
        world.Attach(request.entity, lingering);
        request.source.returnToPool = false;
    }
    // The animator is attached only for bullets whose template plays an animation when they are
    // destroyed.
    if (world.Get<BulletComponent>(request.entity).templateData().PlayDestroyAnim)
        AttachIfPresent<Animator>(world, request.entity, model);
}

void SpawnSystem::BindBullet(const Request& request) {
    World& world = GetWorld();
    auto& bullet = world.Get<BulletComponent>(request.entity);
    // A `MountAbility` of 0 means that the bullet carries no skill.
    if (bullet.templateData().MountAbility != 0) AddBulletAbility(request.entity, bullet.templateData());
    world.Add(request.entity, Unit{request.instId});
    bullet.bulletId = request.instId;
    bullet.actionFlow.bulletEntity = request.entity;
    // A bullet born of another takes over its collision data, copied from the old id to the new
    // one. `bulletId` must be set by now; a `createFromBulletId` of 0 means no parent.
    if (bullet.createFromBulletId != 0)
        world.Singleton<BulletCollisionData>().CopyCollision(bullet.createFromBulletId, bullet.bulletId);

    auto* execution = world.TryGet<ExecutionComponent>(bullet.actionFlow.skillEntity);
    // There is one link per execution, so if it fires several bullets, the last one built stays
    // linked.
    if (execution != nullptr && execution->needLinkBullet) execution->linkedBullet = request.entity;
}

void SpawnSystem::SpawnBuff(const Request& request) {
    const auto [object, isNew] = TakeFromPool(GetWorld(), request.source.assetPath);
    WriteLocalTransform(request.entity, object);
    object.GetTransform().SetLocalScale(Vec3(request.spawn.scaleInWorld));
    GetWorld().Add(request.entity, Unit{request.instId});
    // The effect is bound first, as an argument, so any restart of a used object happens before
    // `BindBuff` sets the stack's skin.
    BindBuff(GetWorld(), request.entity, object, BindEffectAnimation(request.entity, object, isNew));
}

void SpawnSystem::SpawnAlert(const Request& request) {
    const AlertTemplateData& row = AlertTemplateAsset::Instance().GetItemTemplate(request.source.id);
    GameObject& object = Instantiate(GetWorld(), request.source.assetPath);
    WriteLocalTransform(request.entity, object);
    // The requested scale is not put on the object; it is passed on for `ShapeAlert` to use where
    // the type calls for it.
    BindAlert(GetWorld(), request.entity, *object.GetComponentInChildren<AlertBehaviour>(), row,
              request.spawn.scaleInWorld);
}

void SpawnSystem::SpawnEffect(const Request& request) {
    const auto [wrapper, isNew] = TakeWrapped(GetWorld(), request.source.assetPath);
    BindEffectAnimation(request.entity, wrapper, isNew);
    // Scales the whole wrapper, and the picture inside with it.
    wrapper.GetTransform().SetLocalScale(Vec3(request.spawn.scaleInWorld));
    GetWorld().Add(request.entity, Unit{request.instId});
    WriteLocalTransform(request.entity, wrapper);
}

void SpawnSystem::SpawnDropItem(const Request& request) {
    GameObject& object = TakeFromPool(GetWorld(), request.source.assetPath).object;
    object.GetTransform().SetLocalScale(Vec3(request.spawn.scaleInWorld));
    const Ref<DropItemBehaviour> drop = object.GetComponentInChildren<DropItemBehaviour>();
    drop->GetTransform().SetLocalRotation(ECSHelper::GetStandardQuaternion());
    // The look depends on the drop's id, so a pooled object is dressed anew each time, and its
    // speed and pace are set again below.
    drop->SetDropType(request.source.id, GetWorld().Held<BattleStageLink>().stage->Loader());
    drop->SetSpeed(1);
    drop->SetPace(GetWorld().Held<BattleClockRequests>().presentationPace);
    GetWorld().Attach(request.entity, drop);
    GetWorld().Add(request.entity, Unit{request.instId});
    WriteLocalTransform(request.entity, object);
}

// It has no size until the chain's upkeep stretches it to the next node.
void SpawnSystem::SpawnLinkedEffectNode(const Request& request) {
    GameObject& model = Instantiate(GetWorld(), request.source.assetPath);
    // Bound before wrapping, so the effect manager sits on the model and not on the wrapper, as it
    // does for bullets and effects. The object is always new here, hence the fixed true.
    BindEffectAnimation(request.entity, model, true);
    GameObject& wrapper = Wrap(model);
    GetWorld().Add(request.entity, Unit{request.instId});
    WriteLocalTransform(request.entity, wrapper);
    // Zeroed last, so that no earlier step can leave the node with a visible size.
    wrapper.GetTransform().SetLocalScale(VEC_ZERO);
}

void SpawnSystem::SpawnDamageNumber(const Request& request) {
    GameObject& object = TakeFromPool(GetWorld(), request.source.assetPath).object;
    const Ref<NumberPrompt> number = object.GetComponentInChildren<NumberPrompt>();
    number->SetWorld(GetWorld());
    // Needs the world set just above. Text, critical flag and focus all come from the request.
    number->Show(request.spawn.damageNumberText, request.spawn.IsNumberCritical, request.spawn.numberFocus);
    GetWorld().Add(request.entity, Unit{request.instId});
    WriteLocalTransform(request.entity, object);
}

void SpawnSystem::SpawnUnitPosHint(const Request& request) {
    const Ref<BattleHud>& hud = GetWorld().Held<BattleHudLink>().hud;
    // Checked before the marker is made. The throw fails the request, so the hint is tried again
    // in later frames until there is a HUD.
    if (!hud) throw Error("SpawnUnitPosHint, BattleInfoView is null");
    GameObject& marker = Instantiate(GetWorld(), HintArrowPath, hud->UnitPosHintParent());
    marker.GetComponentInChildren<RescueHeaderUI>()->SetHeadImage(request.source.id);
    // The marker starts hidden, and nothing in this handler shows it.
    marker.SetActive(false);
    WriteLocalTransform(request.entity, marker);
    GetWorld().Attach(request.entity, marker.GetComponent<RectTransform>());
}

void SpawnSystem::SpawnTree(const Request& request) {
    // Uses the fixed tree path; the path in the request plays no part. A tree gets no `Unit`
    // either, just a record for its drawing order.
    GameObject& tree = Instantiate(GetWorld(), TreePath);
    GetWorld().Add<DynamicOrderRefComponent>(request.entity).InitOrder(tree.GetComponentInChildren<Renderer>(), 0);
    WriteLocalTransform(request.entity, tree);
}

}  // namespace hx
