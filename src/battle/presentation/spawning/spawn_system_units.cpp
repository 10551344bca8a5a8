// The part of SpawnSystem that gives units and captives their bodies.

#include "app/base/assets/asset_loader.h"
#include "battle/base/battle_define.h"
#include "battle/combat/battle_context.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/data/battle_stage.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/ai_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/animation_state_object.h"
#include "battle/data/records/bone_ref_component.h"
#include "battle/data/records/visibility_components.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "battle/presentation/markers/hp_bar_rescue.h"
#include "battle/presentation/scene_object_pool.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "battle/presentation/units/hurt_effect_player.h"
#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/navigation/spatial_partition.h"
#include "player/records/battle_statistics.h"

namespace hx {
namespace {

// Builds the bodies of fighting units and captives. `SpawnActor` loads the role's clip lengths,
// finds the summoner, obtains a body and passes it to `BindActor`, which adds skills, figure,
// crowd and brain records; statistics and the spawn event follow once the unit is complete.
// `SpawnRescueActor` takes a shorter path that shares `RequireBody` and `BindFigure` but ends with
// a rescue bar instead of combat records. A unit's entity must already carry its
// `CombatComponent`, `UnitCamp` and `AttributeComponent`, which are read here and not added.
constexpr std::string_view RESCUE_BAR_PATH = "Assets/Package/Vfx/Battle/Hp/HPBar_Rescue.prefab";
constexpr float TRAPPED_FADE_SECONDS = 0.1f;
/// From this tier on, a body is too grand to be squashed by a hit.
constexpr int STURDY_JOB_LEVEL = 3;
constexpr AgentSonarAvoid HERO_AVOIDANCE{.radius = 15, .angle = 100, .maxAngle = 360};
constexpr AgentSonarAvoid CROWD_AVOIDANCE{.radius = 2, .angle = 230, .maxAngle = 300};

// Reads the clip lengths from the folder of the role's bundle. A missing asset throws, and since
// `SpawnActor` calls this first, no body has been taken by then.
AssetPtr<AnimationStateObject> LoadAnimationState(const World& world, const RoleTemplate& role) {
    const std::string location = Format("{0}{1}/{2}", PACKAGE_ROOT, role.Bundle, AnimationStateObject::FILE_NAME);
    AssetPtr<AnimationStateObject> lengths = StageOf(world).Loader().LoadAssetSync<AnimationStateObject>(location);
    if (!lengths) throw Error("The role {0} has no clip lengths at {1}", role.RoleId, location);
    return lengths;
}

/// Runs `load`, and names the role when it yields no object.
template <class Load>
GameObject& RequireBody(const RoleTemplateExt& role, Load load) {
    // Starts out null, so a load that assigns nothing ends in the error below, which carries the
    // role's id and path.
    Ref<GameObject> body;
    Guarded("Loading a body", [&] { body = load(); });
    if (!body) throw Error("创建角色失败 id: {0}, 找不到路径: {1}", role.RoleId, role.ModelPath());
    return *body;
}

// Converts the role's numbers once for later use. With a scale of 2 and a collider offset of 0.5,
// `orderOffset` is 0.5 and `finalOrderOffset` is -(2 * 0.5) = -1. A job level of 2 still allows
// the hurt effect; 3 does not.
RenderDataComponent RenderDataOf(const RoleTemplate& role) {
    const auto scale = static_cast<float>(role.Scale);
    const auto colliderOffset = static_cast<float>(role.ColliderOffset);
    return {.scaleInWorld = scale,
            .hpBarOffset = static_cast<float>(role.HpOffset),
            .orderOffset = colliderOffset,
            .finalOrderOffset = -(scale * colliderOffset),
            .hurtNumOffset = {0, 0, static_cast<float>(role.HurtNumOffset)},
            .canPlayHurtEffect = role.JobLevel < STURDY_JOB_LEVEL};
}

/// Attaches what draws and animates the body, and sizes it for the role. Returns the skeleton, if there is one.
Ref<SkeletonAnimation> BindFigure(World& world, Entity entity, const RoleTemplate& role, const GameObject& body) {
    const RenderDataComponent& measures = world.Add(entity, RenderDataOf(role));
    if (const auto renderer = body.GetComponentInChildren<MeshRenderer>()) world.Attach<Renderer>(entity, renderer);
    if (const auto animator = body.GetComponentInChildren<Animator>()) {
        // A pooled body can still have the speed and pace of its last use, so both are set again.
        animator->SetSpeed(1);
        animator->SetPace(world.Held<BattleClockRequests>().presentationPace);
        world.Attach(entity, animator);
    }

    const auto skeleton = body.GetComponentInChildren<SkeletonAnimation>();
    // A body without a skeleton is allowed. It keeps its records but skips the holder's scaling,
    // and callers must test the result.
    if (!skeleton) return nullptr;
    skeleton->timeScale = 1;
    skeleton->pace = world.Held<BattleClockRequests>().presentationPace;
    world.Attach(entity, skeleton);
    // The role's size goes on the skeleton's parent, which leaves the body's root free for the
    // entity's own position. With a scale of 1.5 and an order offset of 0.4, the holder gets scale
    // 1.5 and sits at y = -0.4; the offset is in the space of the holder's parent, so the holder's
    // scale does not multiply it.
    if (Transform* holder = skeleton->GetTransform().Parent()) {
        holder->SetLocalScale(Vec3(measures.scaleInWorld));
        holder->SetLocalPosition({0, -measures.orderOffset, 0});
    }
    return skeleton;
}

void InitBone(World& world, Entity entity, const RoleTemplateExt& role, SkeletonAnimation& skeleton) {
    world.Add<BoneRefComponent>(entity).Load(skeleton, role.SkinName);
    // Fetched or added, since a body from the pool may have its player from an earlier unit.
    world.Attach(entity, skeleton.GetObject().GetOrAddComponent<HurtEffectPlayer>());
}

void WieldWeapon(SkeletonAnimation& skeleton, WeaponType weapon) {
    const std::string_view skin = BattleDefine::GetSkinNameByWeaponType(weapon);
    // A weapon without a skin name leaves the current skin in place.
    if (skin.empty()) return;
    skeleton.GetSkeleton().SetSkin(skin);
    // Follows the skin change, so that the pose is set up with the new skin.
    skeleton.GetSkeleton().SetToSetupPose();
}

// Adds the records that let the unit move among others. Its speed comes from the role's group, not
// the role itself, and `BindAlert` may later read it as a warning's length.
void JoinCrowd(World& world, Entity entity, const RoleTemplate& role, RoleType roleType) {
    const bool isHero = roleType == RoleType::Player;
    const auto mass = static_cast<float>(role.Mass);
    const auto speed = static_cast<float>(GroupTemplateManager::Instance().Require(role.GroupId).BaseMove);
    world.Add<Agent>(entity);
    world.Add<AgentCollider>(entity);
    world.Add(entity, isHero ? HERO_AVOIDANCE : CROWD_AVOIDANCE);
    world.Add(entity, AgentShape{.radius = static_cast<float>(role.ColliderRadius),
                                 .isStableShape = roleType == RoleType::MonsterBoss,
                                 .mass = mass,
                                 .defaultMass = mass});
    world.Add(entity, AgentSteering{.speed = speed});
    // The hero and the crowd are opposites here: the hero forces collision checks and skips sonar
    // avoidance, everyone else avoids and does not force them.
    world.Add(entity, AgentBody{.useSonarAvoid = !isHero, .forceCollisionCheck = isHero});
}

// Finds the summoner by scanning the spatial partition for a matching `Unit`. If it is not there,
// the throw fails the whole request, which is tried again in the next frame.
Entity FindSummoner(const World& world, std::int64_t instId) {
    EntitySearcher::SearchEntityWithInstId search{world.GetLookup<Unit>(), instId};
    world.Singleton<SpatialPartition>().Scan(search);
    if (!search.targetEntity) throw Error("找不到召唤来源, instId:{0}", instId);
    return search.targetEntity;
}

// Call it after `BindActor`: it reads the ability manager and render data that are added there.
// `lengths` comes by value and is moved into the event, so the event holds its own reference to
// the asset.
void Announce(const World& world, Entity entity, const RoleTemplateExt& role, GameObject& body,
              AssetPtr<AnimationStateObject> lengths) {
    const auto& combat = world.Get<CombatComponent>(entity);
    StageOf(world).Publish(ActorSpawnEvent{.entity = entity,
                                           .actorObject = body,
                                           .combat = combat,
                                           .abilityManager = world.Get<AbilityManagerComponent>(entity),
                                           .renderData = world.Get<RenderDataComponent>(entity),
                                           .campType = world.Get<UnitCamp>(entity).camp,
                                           .roleTemplate = &role,
                                           .animationStateObject = std::move(lengths),
                                           .roleType = combat.roleType,
                                           .isPlayer = combat.isPlayer || combat.roleType == RoleType::Player});
}

/// A captive is scenery until it is freed: it has no combat, brain or navigation records.
void BindRescueActor(World& world, Entity entity, const RoleTemplate& role, GameObject& body) {
    // The returned skeleton is ignored, because a captive gets no weapon skin, bones or hurt
    // effect.
    BindFigure(world, entity, role, body);
    if (const auto animator = world.Attached<Animator>(entity))
        animator->CrossFade(AnimationName::TRAPPED, TRAPPED_FADE_SECONDS);

    // Parented to the body, so the bar follows it, raised by the role's `HpOffset`.
    const Ref<GameObject> bar = StageOf(world).Loader().LoadTemplateSync(RESCUE_BAR_PATH, body.GetTransform());
    bar->GetTransform().SetLocalPosition({0, static_cast<float>(role.HpOffset), 0});
    const Ref<HpBarRescue> rescueBar = bar->GetComponentInChildren<HpBarRescue>();
    if (rescueBar) rescueBar->SetWorld(world);
    world.Attach<RescueBar>(entity, rescueBar);
}

}  // namespace

void SpawnSystem::SpawnActor(const Request& request) {
    World& world = GetWorld();
    const Entity entity = request.entity;
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(request.source.id);
    const AssetPtr<AnimationStateObject> lengths = LoadAnimationState(world, role);
    // Resolved before a body is taken, so a missing summoner does not cost a pooled object.
    if (request.spawn.isSummon())
        world.Get<UnitUidComponent>(entity).summonFromEntity = FindSummoner(world, request.spawn.summonFromInstId);

    // A body taken here is noted like an offered one, so that a request that fails keeps it for its next try.
    const auto* offer = world.TryGet<SpawnComponentRef>(entity);
    // The record may be there with an empty reference, which counts as no offer.
    if (offer == nullptr || !offer->goHasCreated) {
        bool isNewObject = false;
        GameObject& taken = RequireBody(role, [&] {
            return SceneObjectPool::Instance().GetSceneObject(world, role.ModelPath(), isNewObject, true);
        });
        // `offer` now points at the stored record, so the line below reads an offered body and a
        // taken one in the same way.
        offer = &world.Add(entity, SpawnComponentRef{taken});
    }
    GameObject& body = *offer->goHasCreated;
    BindActor(request, role, body, *lengths);

    // Statistics are kept for the Blue camp alone. The summoner's id goes along with the unit's
    // own.
    if (world.Get<UnitCamp>(entity).camp == UnitCampType::Blue) {
        const bool isHero = world.Get<CombatComponent>(entity).roleType == RoleType::Player;
        world.Held<BattleStatisticsLink>().statistics->RegisterActor(request.instId, role.RoleId, isHero,
                                                                     request.spawn.summonFromInstId);
    }
    Announce(world, entity, role, body, lengths);
}

void SpawnSystem::BindActor(const Request& request, const RoleTemplateExt& role, GameObject& body,
                            const AnimationStateObject& lengths) {
    World& world = GetWorld();
    const Entity entity = request.entity;
    const RoleType roleType = world.Get<CombatComponent>(entity).roleType;
    // First, because wrong skills are the likeliest failure, and no system should meet half a unit.
    AddAbility(entity, role, request.spawn);
    // From here on, lookups by `Unit`, such as the one in `FindSummoner`, can match this entity.
    world.Add(entity, Unit{request.instId});
    body.name = DefaultEntityName;
    WriteLocalTransform(entity, body);

    const Ref<EffectAnimationManager> effects = body.GetOrAddComponent<EffectAnimationManager>();
    // Both cases are set explicitly, because a pooled body may have been an illusion before.
    if (request.spawn.isIllusion) {
        effects->SetIllusion();
    } else {
        effects->CancelIllusion();
    }
    world.Attach(entity, effects);
    // The same component is attached under a second type, so code that asks for either one reaches
    // the same object.
    world.Attach<EffectLooks>(entity, effects);

    const Ref<SkeletonAnimation> skeleton = BindFigure(world, entity, role, body);
    // Done before `InitBone`, so that the bones are loaded from a skeleton that already wears the
    // weapon's skin.
    if (skeleton && roleType == RoleType::Player)
        WieldWeapon(*skeleton, world.Get<AttributeComponent>(entity).weaponType);
    if (skeleton) InitBone(world, entity, role, *skeleton);
    world.Add<BoneComponent>(entity).Load(role);
    auto& animation = world.Add<AnimationComponent>(entity);
    // Lengths are looked up by skin. Without a skeleton to ask, the role's own skin name stands
    // in.
    animation.LoadAnimationLength(lengths, skeleton ? skeleton->InitialSkinName() : role.SkinName);
    // Both flags start from what the body shows at this moment, so the record and the effects
    // agree from the first frame.
    animation.isShieldShown = effects->IsShieldShown();
    animation.isRunSmokeShown = effects->IsRunSmokeShown();
    // The margin is the collider's full width: a radius of 0.5 gives 1.
    world.Add(entity, VisibleUpdateComponent{.outerCheckDistance = 2 * static_cast<float>(role.ColliderRadius)});

    // An AI id of 0 or less means that the unit gets no `AIComponent`.
    if (role.AI > 0) world.Add<AIComponent>(entity).Init(role.AI);
    JoinCrowd(world, entity, role, roleType);
    // A summoned unit starts in `Born`, any other in `Idle`. This comes last, when the records
    // above are in place.
    world.Add<UnitBrain>(entity).SetState(request.spawn.isSummon() ? UnitBrainState::Born : UnitBrainState::Idle);
}

// The body is loaded directly at the entity's position instead of coming from the pool. No `Unit`
// is added either, so searches for units pass a captive by.
void SpawnSystem::SpawnRescueActor(const Request& request) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(request.source.id);
    AssetLoader& loader = StageOf(GetWorld()).Loader();
    const Vec3 position = GetWorld().Get<LocalTransform>(request.entity).position;
    GameObject& body = RequireBody(
        role, [&] { return loader.LoadTemplateSync(role.ModelPath(), position, ECSHelper::GetStandardQuaternion()); });
    BindRescueActor(GetWorld(), request.entity, role, body);
}

}  // namespace hx
