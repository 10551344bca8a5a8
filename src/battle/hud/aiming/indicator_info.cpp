/*
 * Builds an IndicatorInfo by passing one record through a chain of small setters. The skill's
 * targeting is written first, the reach and then the target filter, and after that the clips write
 * over it in list order. Bullet clips decide shape and size, animation clips the release radius,
 * and other kinds of clip are skipped. A target choice or shape without a case throws, so the
 * caller gets a finished record or none.
 */
#include "battle/hud/aiming/indicator_info.h"

#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/target_select_template.h"
#include "engine/core/error.h"

namespace hx {

namespace {

using Bullet = ExecutionCreateBulletTemplateData;

void SetIndicatorReleaseRange(const SkillTemplateData& skill, IndicatorInfo& info) {
    info.triggerDistance = skill.TargetSelectData().TriggerDistance;
    // A distance of 0 in the data stands for no limit, so no reach is required then.
    info.requireTriggerDistance = info.triggerDistance != 0;
}

CollisionFilterType FilterOf(SkillTargetSelectType selectType) {
    switch (selectType) {
        case SkillTargetSelectType::Self: return CollisionFilterType::Player;
        case SkillTargetSelectType::InitiativeEnemy: return CollisionFilterType::Enemy;
        case SkillTargetSelectType::InitiativeFriend: return CollisionFilterType::Friend;
        case SkillTargetSelectType::InitiativeAll: return CollisionFilterType::All;
        case SkillTargetSelectType::InitiativeFriendExcludePlayer: return CollisionFilterType::FriendExcludePlayer;
        default: throw Error("尚不支持的主动技能 目标选择类型:{0}", selectType);
    }
}

// Has to run after SetIndicatorReleaseRange, because a skill on oneself replaces the reach. With a
// configured distance of 5 the record ends up with 0, yet still required; here 0 means on the
// hero, not unlimited.
void SetIndicatorSelectType(const SkillTemplateData& skill, IndicatorInfo& info) {
    const SkillTargetSelectType selectType = skill.TargetSelectData().SkillTargetSelectType;
    info.filterType = FilterOf(selectType);
    if (selectType != SkillTargetSelectType::Self) return;
    info.indicatorType = SkillIndicatorType::Entity;
    info.requireTriggerDistance = true;
    info.triggerDistance = 0;
}

// Reached just for movements that do not settle the type themselves. A box therefore throws here,
// but is accepted for a bullet that flies in a direction or at a target.
void SetTypeByShape(const Bullet& bullet, IndicatorInfo& info) {
    if (bullet.CollisionShapeType == CollisionShapeType::Sector) {
        info.indicatorType = SkillIndicatorType::Sector;
        info.sectorAngle = bullet.SectorAngle;
    } else if (bullet.CollisionShapeType == CollisionShapeType::Sphere) {
        info.indicatorType = SkillIndicatorType::Circle;
    } else {
        throw Error("不支持的指示器类型 IndicatorType createBulletId:{0} shapeType:{1}", bullet.ClipId,
                    bullet.CollisionShapeType);
    }
}

void SetIndicatorType(const Bullet& bullet, IndicatorInfo& info) {
    switch (bullet.MoveType) {
        case CollisionMoveType::TargetFly:
        case CollisionMoveType::TargetFollow: info.indicatorType = SkillIndicatorType::Entity; return;
        case CollisionMoveType::DirFly:
            info.indicatorType = SkillIndicatorType::Dir;
            // The length of the flight: a speed of 10 over a lifetime of 0.5 gives 5.
            info.flyDistance = bullet.Speed * bullet.LifeTime;
            return;
        case CollisionMoveType::SelectedDirectionFixedRadius:
            // The bullet lands at a fixed radius, so this replaces the reach taken from the
            // skill's targeting, even where that was 0 and not required.
            info.requireTriggerDistance = true;
            info.triggerDistance = bullet.FixedRadius;
            return SetTypeByShape(bullet, info);
        default: return SetTypeByShape(bullet, info);
    }
}

void SetIndicatorReleasePointRadius(const ExecutionAnimationTemplateData& animation, IndicatorInfo& info) {
    info.releasePointRadius = animation.ReleasePointRadius;
}

void SetIndicatorSize(const Bullet& bullet, IndicatorInfo& info) {
    switch (bullet.CollisionShapeType) {
        case CollisionShapeType::None: info.collisionSize = 0; return;
        // Of a box only the Y size counts; for spheres and sectors the size is the radius, not the
        // diameter.
        case CollisionShapeType::Box: info.collisionSize = bullet.BoxSizeY; return;
        case CollisionShapeType::Sphere:
        case CollisionShapeType::Sector: info.collisionSize = bullet.Radius; return;
        default: throw Error("没有设置SetIndicatorSize createBulletId:{0}", bullet.ClipId);
    }
}

}  // namespace

IndicatorInfo ResolveIndicatorInfo(const SkillTemplateData& skill) {
    IndicatorInfo info{.skillUniqueId = skill.SkillUniqueId};
    SetIndicatorReleaseRange(skill, info);
    SetIndicatorSelectType(skill, info);
    // A setter leaves alone what it does not write. If a sector of 60 degrees is followed by a
    // sphere, the type becomes Circle and the size is the sphere's, while sectorAngle stays 60.
    for (const ExecutionTemplateData* clip : skill.ExecutionTemplateDatas) {
        if (clip->ClipType == ExecuteClipType::CreateBullet) {
            SetIndicatorType(clip->CreateBulletTemplateData(), info);
            SetIndicatorSize(clip->CreateBulletTemplateData(), info);
        } else if (clip->ClipType == ExecuteClipType::Animation) {
            SetIndicatorReleasePointRadius(clip->AnimationTemplateData(), info);
        }
    }
    return info;
}

}  // namespace hx
