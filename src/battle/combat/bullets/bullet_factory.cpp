/*
 * Turns a bullet row and an action flow into a new bullet entity. CreateBullet first works out
 * scale and placement, whose checks can throw, and only then takes a chain from the pool and
 * creates the entity. Launcher does the placing and writes the direction it finds back into the
 * flow, which the later steps and the bullet itself rely on. The flow is therefore finished before
 * it is loaded into the bullet component.
 */
#include "battle/combat/bullets/bullet_factory.h"

#include <cmath>

#include "battle/combat/bullets/entity_cache_system.h"
#include "battle/data/bone_placement.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/spawn_request.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/skill_template.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

/// How far in front of its caster a bullet starts when it does not start at the muzzle.
constexpr float CIRCLE_MUZZLE_RANGE = 0.5f;

/// How a bullet is first placed.
struct Launch {
    Vec3 position{0};
    Quat rotation = QUAT_IDENTITY;
    // Filled in along with the rotation, and later becomes flipZ of the object's scale.
    bool isMirrored = false;
};

Launch Facing(Vec3 position, Vec3 direction) {
    Launch launch{position};
    launch.rotation = ECSHelper::GetBulletRotationByDir(direction, launch.isMirrored);
    return launch;
}

/// Works out a bullet's Launch, and aims its flow. For a caster that is gone, the flow's target position stands in.
class Launcher {
public:
    // Looks both transforms up once; either is null when its entity has none. They are kept as
    // plain pointers, which suits an object that lives for one Place call and creates no entities.
    Launcher(const ComponentLookupContainer& lookup, ActionFlow& flow, const ExecutionCreateBulletTemplateData& row,
             const ExtraBulletData& extra)
        : _lookup(lookup),
          _flow(flow),
          _row(row),
          _extra(extra),
          _caster(lookup.transformLookup.TryGet(flow.ownerEntity)),
          _target(lookup.transformLookup.TryGet(flow.targetEntity)) {}

    // A bullet left behind by another starts at `startPosition`. If its target is gone it must
    // return early, because the homing kinds would throw in RequireTarget.
    Launch Place() {
        // A bullet can outlive its first target and still leave others behind; those keep its direction.
        if (_extra.createFromBulletId != 0 && !_target) return Facing(_extra.startPosition, _flow.targetDir);
        // The move type is worked out even when the position is replaced right after, since this
        // step also sets the direction and rotation.
        Launch launch = _flow.isSplit && !_extra.isCreateByAction ? PlaceStraight() : PlaceByMoveType();
        if (_extra.createFromBulletId != 0) launch.position = _extra.startPosition;
        return launch;
    }

private:
    // Chooses the start by move type: the caster's muzzle, a point just in front of the caster,
    // the target, or the selected position. Kinds that can do without a target use the flow's
    // position and direction.
    Launch PlaceByMoveType() {
        switch (_row.MoveType) {
            case CollisionMoveType::TargetFly:
                return PlaceHoming(_row.BornPosUseMuzzle ? CasterMuzzle() : RequireTarget());
            case CollisionMoveType::TargetFollow: return PlaceHoming(RequireTarget());
            case CollisionMoveType::SelectedDirectionFixedRadius: return PlaceAtFixedRadius();
            // Keeps the identity rotation and is not mirrored, as a bullet that stays has no
            // flight direction.
            case CollisionMoveType::Stay: return {_extra.isCreateByAction ? _extra.startPosition : AimPoint()};
            case CollisionMoveType::DirFly: return PlaceStraight();
            case CollisionMoveType::SelectedPosition: return Facing(_flow.targetPosition, _flow.targetDir);
            case CollisionMoveType::TargetPositionFly:
                // A player's bullet starts in front of the caster even if the row asks for the
                // muzzle.
                return Facing(
                    _row.BornPosUseMuzzle && !IsByHero() ? CasterMuzzle() : GetTargetCircleMuzzlePositionWithDir(),
                    _flow.targetDir);
            case CollisionMoveType::FixedDirFly:
                // The muzzle meant here is the target's, not the caster's.
                return Facing(_row.BornPosUseMuzzle && _target ? GetTargetMuzzlePosition(_lookup, _flow.targetEntity)
                                                               : _flow.targetPosition,
                              _flow.targetDir);
            default: throw Error("创建子弹时 未支持的子弹Move类型: {0}", _row.MoveType);
        }
    }

    // Aims from the start point to the target and stores that in the flow, replacing any direction
    // it came with.
    Launch PlaceHoming(Vec3 start) {
        _flow.targetDir = ECSHelper::Direction(start, RequireTarget());
        return Facing(start, _flow.targetDir);
    }

    // A zero direction is replaced by the one from the caster to the aim point. With the caster at
    // (1, 0, 0), direction (1, 0, 0) and a FixedRadius of 3, the bullet is placed at (4, 0, 0).
    Launch PlaceAtFixedRadius() const {
        const Vec3 direction =
            _flow.targetDir != VEC_ZERO ? _flow.targetDir : ECSHelper::Direction(CasterPosition(), AimPoint());
        return Facing(CasterPosition() + direction * _row.FixedRadius, direction);
    }

    // A player's skill starts in front of the caster, while a player's normal attack may use the
    // muzzle. Without a target entity the flow's direction is kept; with one, it is aimed anew and
    // the target must have a transform.
    Launch PlaceStraight() {
        const bool isAimedByPlayer = IsByHero() && !_flow.isAttack();
        const Vec3 start =
            _row.BornPosUseMuzzle && !isAimedByPlayer ? CasterMuzzle() : GetTargetCircleMuzzlePositionWithDir();
        if (!_flow.targetEntity) return {start, Facing(start, _flow.targetDir).rotation};

        _flow.targetDir = ECSHelper::Direction(start, RequireTarget());
        // Turns the aim by a fixed angle in the ground plane and drops its height: (1, 0, 0)
        // turned by a quarter circle becomes (0, 0, 1).
        if (_row.FixedDir != 0) {
            const float angle = std::atan2(_flow.targetDir.z, _flow.targetDir.x) + _row.FixedDirRadians;
            _flow.targetDir = {std::cos(angle), 0, std::sin(angle)};
        }
        return Facing(start, _flow.targetDir);
    }

    Vec3 RequireTarget() const {
        if (!_target) throw Error("生成 目标朝向碰撞体 但是目标没有LocalTransform");
        return _target->position;
    }

    // False as well for an owner that has no combat component, so its bullets follow the row's
    // muzzle setting.
    bool IsByHero() const {
        const CombatComponent* combat = _lookup.combatLookup.TryGet(_flow.ownerEntity);
        return combat && combat->isPlayer;
    }

    Vec3 AimPoint() const { return _target ? _target->position : _flow.targetPosition; }
    Vec3 CasterPosition() const { return _caster ? _caster->position : _flow.targetPosition; }
    // The muzzle is asked for only when the caster has a transform; otherwise this ends up at the
    // flow's target position.
    Vec3 CasterMuzzle() const {
        return _caster ? GetTargetMuzzlePosition(_lookup, _flow.ownerEntity) : CasterPosition();
    }
    // Uses the direction as it stands in the flow at this moment, before PlaceStraight aims it
    // anew. A caster at (2, 0, 0) facing (1, 0, 0) gives (2.5, 0, 0).
    Vec3 GetTargetCircleMuzzlePositionWithDir() const {
        return CasterPosition() + _flow.targetDir * CIRCLE_MUZZLE_RANGE;
    }

    const ComponentLookupContainer& _lookup;
    ActionFlow& _flow;
    const ExecutionCreateBulletTemplateData& _row;
    const ExtraBulletData& _extra;
    const LocalTransform* _caster;
    const LocalTransform* _target;
};

// FollowCollisionSize takes the radius itself as scale, so a radius of 0 is refused instead of
// giving a bullet of no size.
float BaseScale(const ActionFlow& flow, const ExecutionCreateBulletTemplateData& row) {
    switch (row.ScaleType) {
        case CollisionScaleType::TemplateSize: return 1;
        case CollisionScaleType::FollowOwner: return flow.inheritScaleInWorld;
        case CollisionScaleType::FollowCollisionSize:
            if (row.Radius == 0)
                throw Error("子弹缩放类型是跟随碰撞大小的, 但是没有配置子弹的半径, createBulletId: {0}", row.ClipId);
            return row.Radius;
        default:
            throw Error("未知的Create Bullet scale 资源缩放类型: {0}, createBulletId: {1}", row.ScaleType, row.ClipId);
    }
}

// The radius attribute acts as a plain factor, and only on bullets that have a collision shape: a
// base of 2 with 1.2 gives 2.4. It is read from the values captured in the flow, so the caster
// need not exist any more.
float BulletScale(const ActionFlow& flow, const ExecutionCreateBulletTemplateData& row) {
    const bool hasShape = row.CollisionShapeType > CollisionShapeType::None;
    return BaseScale(flow, row) *
           (hasShape ? flow.capture.attributeContainer.GetFloatValue(AttributeType::SkillRadiusIncreased) : 1);
}

Entity TakeCachedEntity(const World& world) {
    return world.GetSystem<EntityCacheSystem>().GetEntityCachePool().GetEntityFromPool();
}

/// Null for a bullet that draws no chain.
Entity StartChain(const ComponentLookupContainer& lookup, const ExecutionCreateBulletTemplateData& row, Entity caster) {
    // The flag is tested before the bounce row is touched, since that row is there only when the
    // flag is set.
    if (!row.hasBounceSplitTemplateData || !row.bounceSplitTemplateData().NeedLinkedAnimation) return {};
    const BulletBounceSplitTemplateData& bounce = row.bounceSplitTemplateData();
    const Entity chain = TakeCachedEntity(*lookup.world);
    lookup.world->Add(
        chain, LinkedEffectManagerComponent{
                   .linkedEffectMode = bounce.LinkMode, .assetPath = bounce.AssetPath, .lifeTime = bounce.LifeTime});
    // AddChainNode finds the chain through the component added above, so the starting node has to
    // come after it.
    if (bounce.NeedLinkeStarter) AddChainNode(lookup, chain, caster);
    return chain;
}

}  // namespace

Entity CreateBullet(const ComponentLookupContainer& lookup, ActionFlow& flow,
                    const ExecutionCreateBulletTemplateData& row, const ExtraBulletData& extra) {
    // Scale and placement stand before anything is taken or created, so a row they refuse leaves
    // no entity behind. Placement also settles `flow.targetDir`, which the rotation rules below
    // read.
    const float scale = BulletScale(flow, row);
    Launch launch = Launcher(lookup, flow, row, extra).Place();
    LocalScale objectScale{.flipZ = launch.isMirrored};
    // An unrotated bullet shows its direction by mirroring alone: flipX is set when it flies
    // towards negative x, and the flipZ from placement is dropped.
    if (row.BulletRotateType == BulletRotateType::NoRotate) {
        launch.rotation = QUAT_IDENTITY;
        objectScale.flipZ = false;
        objectScale.flipX = flow.targetDir.x < 0;
    } else if (row.BulletRotateType == BulletRotateType::NoRotateFaceToCamera) {
        // The model is laid flat inside its object, so the camera's own tilt would show it edge-on.
        launch.rotation = ECSHelper::GetRotationByDir(VEC_RIGHT);
    }
    // The mounted skill's effects go into the flow before `bullet.Load` receives it; loaded later,
    // they would not be in the flow handed to the bullet.
    if (row.MountAbility != 0) flow.LoadEffects(SkillTemplateAsset::Instance().GetItemTemplate(row.MountAbility));
    const Entity chain = StartChain(lookup, row, flow.ownerEntity);

    World& world = *lookup.world;
    const Entity entity = world.Create(
        SpawnComponent{.scaleInWorld = scale},
        TemplateComponent{.type = TemplateType::Bullet, .assetPath = row.AssetPath, .returnToPool = true},
        UnitCamp{flow.ownerCampType}, LocalTransform{launch.position, launch.rotation, scale}, objectScale);
    // Has to stand between Create and Load: the entity does not exist earlier, and afterwards the
    // bullet would have been given the old target.
    if (row.MountAbility != 0 && row.MountResetTargetToBullet) flow.targetEntity = entity;

    auto& bullet = world.Add<BulletComponent>(entity);
    bullet.createFromBulletId = extra.createFromBulletId;
    bullet.linkedEffectEntity = chain;
    bullet.Load(row, flow);
    // Without bounce settings nothing says how far it would pierce.
    bullet.isPenetrationBullet = bullet.isPenetrationBullet && row.hasBounceSplitTemplateData;
    return entity;
}

// When the chain has no links component or the unit has no transform, nothing is added and no
// entity is taken from the pool.
void AddChainNode(const ComponentLookupContainer& lookup, Entity chain, Entity unit) {
    LinkedEffectManagerComponent* links = lookup.linkedEffectManagerLookup.TryGet(chain);
    if (links && lookup.transformLookup.Has(unit)) links->AddLinkedNode(unit, TakeCachedEntity(*lookup.world), lookup);
}

Vec3 GetTargetMuzzlePosition(const ComponentLookupContainer& lookup, Entity unit) {
    return BoneWorldPosition(*lookup.world, unit, BoneType::Muzzle);
}

}  // namespace hx
