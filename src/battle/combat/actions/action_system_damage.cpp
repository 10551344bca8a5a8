/*
 * Resolves damage from the first hook to death, splash and statistics. DamageFlow is the common
 * path: ApplyDamage decides between a miss and a landed hit, then a target at zero HP goes to
 * DeathFlow, and an attack may splash onto others by calling DamageFlow again with altered copies
 * of the flow. Life steal takes HP directly and joins that path only at death. Hooks can start
 * further hits while one is being resolved, so the victim list is a shared stack of which each
 * call owns just its own part.
 */
#include <algorithm>

#include "battle/combat/actions/action_system.h"
#include "battle/combat/actions/damage_formula.h"
#include "battle/combat/actions/health.h"
#include "battle/combat/effects/bullet_effects.h"
#include "battle/combat/effects/effect_visuals.h"
#include "battle/combat/weather_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/bullet_collision_checker.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/battle_sounds.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/combat_component.h"
#include "engine/navigation/spatial_partition.h"
#include "player/records/battle_statistics.h"

namespace hx {
namespace {

constexpr std::string_view SplatterEffectPath = "Assets/Package/Vfx/Battle/Common/Splatter.prefab";
// Limits the query that gathers candidates; the sector's own radius and angle come from the
// caster's captured attributes.
constexpr float SPLATTER_SEARCH_RADIUS = 3;

// Friend means the Blue camp, whoever asks. A unit without a camp record gives false, which is why
// IsByFriend checks for the record first.
bool IsFriend(const ComponentLookupContainer& lookup, Entity unit) {
    const UnitCamp* camp = lookup.campLookup.TryGet(unit);
    return camp && camp->camp == UnitCampType::Blue;
}

/// A friend's damage outlasts the friend: once it is gone, the flow tells its side.
bool IsByFriend(const ComponentLookupContainer& lookup, const ActionFlow& flow) {
    return lookup.campLookup.Has(flow.ownerEntity) ? IsFriend(lookup, flow.ownerEntity)
                                                   : flow.ownerCampType == UnitCampType::Blue;
}

void BookDamageReceived(BattleStatistics& statistics, const EffectUse& use, int damage) {
    statistics.AddDamageReceived(use.lookup.unitLookup[use.flow.targetEntity].instId, damage);
}

}  // namespace

void ActionSystem::DamageFlow(const EffectUse& use, bool isFireByActionPoint) {
    ApplyDamage(use, isFireByActionPoint);
    // Tests for exactly 0, so whatever lowers HP has to stop there rather than go below.
    if (_lookup.attributeLookup[use.flow.targetEntity].HP == 0) DeathFlow(use.flow);
    // Independent of the outcome for the main target: the splash also follows a miss or a kill.
    if (use.flow.canSplatter && use.flow.isAttack()) SplatterFlow(use, isFireByActionPoint);
}

void ActionSystem::ApplyDamage(const EffectUse& use, bool isFireByActionFlow) {
    using enum ActionPointType;
    ActionFlow& flow = use.flow;
    flow.damageTargetEntity = flow.targetEntity;
    // An attack that also has canTriggerAttackActionPoint fires both pairs, the melee one first.
    // These hooks run before the dodge is decided, so they happen for misses too; the matching
    // post hooks belong to LandHit.
    if (flow.isAttack()) FireBothSides(MeleeAttackPreCauseDamage, MeleeAttackPreReceiveDamage, flow);
    if (flow.canTriggerAttackActionPoint) FireBothSides(AttackPreCauseDamage, AttackPreReceiveDamage, flow);

    const bool isMiss = CalcDodgeResist(use);
    const HurtData hurt = NumberOver(flow.targetEntity, isMiss ? MissHit(use) : LandHit(use));
    // Hits started by a listener finish inside the hit that fired it. Their numbers are stacked
    // until the outer, direct hit shows its own and empties the stack.
    if (isFireByActionFlow) {
        _numbers->PushDamageInStack(hurt);
    } else {
        _numbers->ShowDamageAndPopStack(hurt);
    }
    if (isMiss) return;

    GetWorld().Held<BattleSounds>().asked.push_back(BattleDefine::GetHurtAudioPath(hurt.damageType));
    if (use.effect.EffectAssetPath.empty())
        PlayEffectAnimation(_lookup, BattleDefine::GetHurtEffectPath(hurt.damageType), flow, BoneType::Chest);
    // Takes the amount left after the hooks. Splash, bounce and split hits are excluded, so one
    // attack feeds its owner through its main hit alone.
    if (flow.isAttack() && !flow.isSplatter && !flow.isBounce && !flow.isSplit) Vampire(flow, hurt.num);
    if (use.effect.DamageType == DamageType::Lightning) ApplyLightningWeather(flow);
}

HurtData ActionSystem::MissHit(const EffectUse& use) const {
    // An enemy's miss is booked as damage received at its full value, although no HP is lost. A
    // friend's miss books nothing.
    if (!IsByFriend(_lookup, use.flow)) BookDamageReceived(Statistics(), use, use.IntValue());
    const HurtType hurtType = BattleDefine::GetHurtType(use.effect.DamageType);
    return {.hurtResultType = hurtType == HurtType::DamagePhysical ? HurtResultType::Dodge : HurtResultType::Resist,
            .hurtType = hurtType};
}

HurtData ActionSystem::LandHit(const EffectUse& use) {
    using enum ActionPointType;
    ActionFlow& flow = use.flow;
    // Kept apart from the computed damage because the statistics for enemy hits need it. If raw
    // damage is 100, the formula gives 80 and a listener lowers that to 60, a friend's hit books
    // 60 as output, whereas an enemy's books 100 as received.
    const float rawDamage = use.Value();
    HurtData hurt = CalcDamage(use, rawDamage);
    // Listeners see and change the damage through the flow, so it has to be written before the
    // post hooks and read back after them.
    flow.finalNum = hurt.num;
    flow.damageType = hurt.damageType;
    if (flow.isAttack()) {
        FireBothSides(MeleeAttackPostCauseDamage, MeleeAttackPostReceiveDamage, flow);
        FireActionEvent(MeleeAttackPostCauseDamageOrCure, flow, flow.ownerEntity, flow.targetEntity);
    }
    if (flow.canTriggerAttackActionPoint) FireBothSides(AttackPostCauseDamage, AttackPostReceiveDamage, flow);
    FireBothSides(GlobalAttackPostCauseDamage, GlobalAttackPostReceiveDamage, flow);

    // A listener may have pushed the number below zero; without the clamp a negative amount would
    // reach TakeDamage and the statistics.
    flow.finalNum = std::max(flow.finalNum, 0);
    hurt.num = flow.finalNum;
    CombatComponent& target = _lookup.combatLookup[flow.targetEntity];
    TakeDamage(_lookup.HealthOf(flow.targetEntity), hurt.num, target.isPlayer);
    // Keeps the highest counter type when several hits land, which makes the order of that enum
    // significant.
    target.beAttackHurtDamageCounterType = std::max(target.beAttackHurtDamageCounterType, hurt.counterType);
    target.beAttackThisFrame = true;
    if (IsByFriend(_lookup, flow)) {
        Statistics().AddDamageOutput(flow.ownerInstId, hurt.num);
    } else {
        BookDamageReceived(Statistics(), use, ToInt(rawDamage));
    }
    return hurt;
}

void ActionSystem::Vampire(const ActionFlow& flow, int damage) {
    // FeedOwner reads the owner's records without a check of its own, so its callers must rule out
    // a dead or missing owner.
    if (IsDead(_lookup, flow.ownerEntity)) return;
    // Rounds down: a rate of 0.15 on 30 damage is 4.5 and heals 4, while 0.1 on 9 is 0.9 and heals
    // nothing.
    const int amount =
        FloorToInt(flow.capture.attributeContainer.GetFloatValue(AttributeType::Vampire) * static_cast<float>(damage));
    if (amount > 0) FeedOwner(flow, amount);
}

void ActionSystem::FeedOwner(const ActionFlow& flow, int amount) {
    const int gained = Heal(_lookup.HealthOf(flow.ownerEntity), amount);
    // Shows the whole amount even when the owner had less HP to regain; the statistics get the
    // real gain.
    const HurtData number = NumberOver(flow.ownerEntity, {.hurtType = HurtType::Cure, .num = amount});
    if (IsFriend(_lookup, flow.ownerEntity)) Statistics().AddHealingOutput(number.instId, gained);
    _numbers->ShowDamage(number);
}

void ActionSystem::ApplyLightningWeather(const ActionFlow& flow) {
    const WeatherType weather = GetWorld().Held<BattleWeather>().weatherType;
    if (weather == WeatherType::Snowy) {
        AddBuff(BattleDefine::WEATHER_SNOWY_LIGHTING_STUN_BUFF_ID, flow);
    } else if (weather == WeatherType::Rainy && !flow.isSpeardWithLightingDamageRainy) {
        // Works on a copy, so the weaker attack power does not affect what is left of the original
        // hit. The flag travels with the bullet's flow and stops its own lightning hits from
        // spreading again.
        ActionFlow spread = flow;
        ScaleAttackPower(spread, BattleDefine::WEATHER_RAINY_LIGHTING_DAMAGE_ATTENUATION);
        spread.isSpeardWithLightingDamageRainy = true;
        DoCreateBullet(_lookup, BattleDefine::WEATHER_RAINY_LIGHTING_DAMAGE_KUOSAN_BULLET_ID, spread);
    }
}

void ActionSystem::SplatterFlow(const EffectUse& use, bool isFireByActionPoint) {
    const ActionFlow& flow = use.flow;
    const LocalTransform* owner = _lookup.transformLookup.TryGet(flow.ownerEntity);
    // The sector starts at the caster, not at the target, so without the caster's place there is
    // no splash.
    if (!owner) return;
    const Vec3 center = owner->position;
    const BulletCollision splatterCollision{
        .collisionShapeType = CollisionShapeType::Sector,
        .radius = flow.capture.attributeContainer.GetFloatValue(AttributeType::SplatterRadius),
        .angle = flow.capture.attributeContainer.GetFloatValue(AttributeType::SplatterSectorAngle),
        .searchRadius = SPLATTER_SEARCH_RADIUS};

    // Remembers where this call's victims begin and cuts the stack back there on every exit,
    // including an exception. It must exist before the query appends anything.
    const StackFrame victims(_victimStack);
    EntitySearcher::CheckCollisionAction search{
        .lookup = _lookup,
        .selfCampType = flow.ownerCampType,
        .filterType = CollisionFilterType::Enemy,
        .bulletCollision = splatterCollision,
        .bulletPosition = center,
        .bulletRotationInXZ = BulletCollisionChecker::GetRotationInXZ(flow.effectRotation),
        .targets = _victimStack};
    GetWorld().Singleton<SpatialPartition>().QuerySphere(center, splatterCollision.searchRadius, search);
    // Goes by index because a nested splash can grow the vector and move its storage. Nested calls
    // give back what they added, so the size is right again on the next test.
    for (size_t index = victims.begin; index < _victimStack.size(); ++index) {
        if (_victimStack[index] == flow.targetEntity) continue;
        // Every victim gets a fresh copy, so what listeners do to one splash does not leak into
        // the next. Clearing canSplatter keeps a splash from splashing in turn.
        ActionFlow splash = flow;
        splash.canSplatter = false;
        splash.isSplatter = true;
        splash.targetEntity = _victimStack[index];
        splash.skillType = SkillType::Skill;
        DamageFlow({_lookup, use.effect, splash}, isFireByActionPoint);
    }
    PlayEffectAt(GetWorld(), SplatterEffectPath, center, splatterCollision.radius, flow.effectRotation);
}

void ActionSystem::LifeStealFlow(const EffectUse& use) {
    ActionFlow& flow = use.flow;
    const int amount = use.IntValue();
    AttributeComponent& target = _lookup.HealthOf(flow.targetEntity);
    // Matters when caster and target are the same unit. From 50 HP with an amount of 20, feeding
    // gives 70, the restore brings back 50, and the loss leaves 30. For two different units the
    // restore changes nothing.
    const int hpBefore = target.HP;
    if (!IsDead(_lookup, flow.ownerEntity)) FeedOwner(flow, amount);

    target.HP = hpBefore;  // a caster that drains itself keeps none of it
    LoseHP(target, amount);
    if (flow.ownerCampType == UnitCampType::Blue) {
        Statistics().AddDamageOutput(flow.ownerInstId, amount);
    } else {
        BookDamageReceived(Statistics(), use, amount);
    }
    _numbers->ShowDamage(NumberOver(flow.targetEntity, {.hurtType = HurtType::DamageMagic, .num = amount}));
    if (target.HP == 0) {
        // This path does not go through ApplyDamage, which otherwise records the struck unit
        // before DeathFlow runs.
        flow.damageTargetEntity = flow.targetEntity;
        DeathFlow(flow);
    }
}

void ActionSystem::ClearShieldPointMakeDamage(const EffectUse& use) {
    // The formula still sees the shield: it reads the flow's capture.
    if (_lookup.attributeLookup.Has(use.flow.ownerEntity)) {
        AttributeComponent& owner = _lookup.HealthOf(use.flow.ownerEntity);
        owner.Shield = 0;
        owner.EarnedMaxShieldPoint = 0;
    }
    // Passing false shows the number at once, even if a listener started this effect. The damage
    // is dealt whether or not the owner still exists.
    DamageFlow(use, /*isFireByActionPoint=*/false);
}

}  // namespace hx
