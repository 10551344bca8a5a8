/*
 * Keeps warnings in step with the bullet, buff or skill that raised them. Each update refreshes an
 * alert's progress or follow target and decides whether it is still needed. Alerts that are done
 * get a UnitRecycleEntity mark, and the skill that points to them lets go.
 */
#include "battle/combat/alerts/alert_check_system.h"

#include "battle/data/component_lookup_container.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "config/battle/execution_create_bullet_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

/// A warning without any length is full at once.
float Progress(float time, float length) { return length > 0 ? time / length : 1; }

// The functions below update an alert, and return whether it is still needed.

bool FollowBullet(const ComponentLookupContainer& lookup, AlertComponent& alert) {
    const BulletComponent* bullet = lookup.bulletLookup.TryGet(alert.bulletEntity);
    // Without its bullet component, an alert lasts as long as the bullet's entity exists, with its
    // progress frozen. A BulletPosition alert ends at once.
    if (!bullet) return alert.alertType != AlertType::BulletPosition && lookup.world->Exists(alert.bulletEntity);
    alert.progress = Progress(bullet->animationTime, bullet->templateData().MaxAnimationLength);
    return !bullet->animationFinished;
}

bool FollowBuff(const ComponentLookupContainer& lookup, Entity entity, const AlertComponent& alert) {
    const BuffComponent* buff = lookup.buffLookup.TryGet(alert.buffEntity);
    if (!buff || lookup.world->Has<UnitRecycleEntity>(alert.buffEntity)) return false;
    if (auto* follow = lookup.positionFollowLookup.TryGet(entity))
        follow->targetEntity = buff->actionFlow.specialEntity;
    return true;
}

bool FollowSkill(const ComponentLookupContainer& lookup, AlertComponent& alert) {
    const AbilityComponent* skill = lookup.abilityLookup.TryGet(alert.abilityEntity);
    const bool isTriggering = skill && skill->isTriggering;
    // This type shows no progress and lasts exactly as long as the skill is triggering.
    if (alert.alertType == AlertType::SpecialTargetLocked) return isTriggering;

    const ExecutionComponent* run = lookup.executionLookup.TryGet(alert.abilityEntity);
    const bool isDirect = alert.alertType == AlertType::Directly;
    // A missing execution means the skill has finished or was cut short, so the alert fills up and
    // ends.
    if (!run || (isDirect && run->executeTime > run->beforeAnimationStartTime)) {
        alert.progress = 1;
        return false;
    }
    // An executeTime of 0.5 with the trigger animation starting at 2 gives 0.25.
    alert.progress = Progress(run->executeTime, run->triggerAnimationStartTime);
    if (isDirect) return true;
    const bool hasTakenEffect = run->triggerTimes > 0 || run->createBulletTimes > 0;
    // The first trigger or bullet ends the alert. A TargetPos alert also ends when the skill stops
    // triggering, while the others wait for the execution to go.
    return !hasTakenEffect && (isTriggering || alert.alertType != AlertType::TargetPos);
}

bool UpdateAlert(const ComponentLookupContainer& lookup, Entity entity, AlertComponent& alert) {
    if (alert.alertType < AlertType::Directly || alert.alertType > AlertType::TargetPos) {
        throw Error("AlertCheck 不支持的 AlertType: {0}", alert.alertType);
    }
    if (alert.createByBullet) return FollowBullet(lookup, alert);
    if (alert.createByBuff) return FollowBuff(lookup, entity, alert);
    // The bullet flag wins over the buff flag, and that over the ability flag. An alert with none
    // of them is never ended here.
    return !alert.createByAbility || FollowSkill(lookup, alert);
}

}  // namespace

void AlertCheckSystem::OnUpdate() {
    const ComponentLookupContainer lookup(GetWorld());
    GetWorld().Each<AlertComponent>([&](Entity entity, AlertComponent& alert) {
        if (UpdateAlert(lookup, entity, alert)) return;
        GetWorld().Add<UnitRecycleEntity>(entity);
        AbilityComponent* skill = lookup.abilityLookup.TryGet(alert.abilityEntity);
        // The skill may already point to a newer alert, which must not be cleared when the old one
        // goes.
        if (skill && skill->alertEntity == entity) skill->alertEntity = {};
    });
}

}  // namespace hx
