/*
 * Decides whether a hit lands and how large it is. CalcDodgeResist makes the miss roll, while
 * CalcDamage multiplies the raw number by armour, element, crit, rates and weather, and returns a
 * record ready to be displayed. Caster values come from the attributes captured in the flow,
 * target values from its current component. The rolls draw from the battle's own random, so
 * adding, dropping or reordering one shifts the results of later rolls.
 */
#include "battle/combat/actions/damage_formula.h"

#include <algorithm>

#include "battle/combat/weather_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/stage_event_factor.h"
#include "engine/core/error.h"

namespace hx {
namespace {

/// How a damage type fares against the target's armour.
struct Restraint {
    DamageType damageType;
    float factor = 1;
    HurtDamageCounterType counter = HurtDamageCounterType::Normal;
};

/// Of an effect's damage types, the one that does best against the armour counts.
Restraint FindRestraint(const EffectUse& use, ArmorType armor) {
    Restraint restraint{use.effect.DamageType};
    const bool isMonster = use.lookup.campLookup[use.flow.targetEntity].camp == UnitCampType::Red;
    // Units outside the Red camp are restrained only where the stage allows it. Otherwise the
    // effect's main type goes through with factor 1 and a normal counter mark.
    if (!isMonster && !CurrentStageFactor(*use.lookup.world).EnemyAttackCanRestrain) return restraint;

    if (behaviour::CanIgnoreArmorReduction(use.flow.ownerBehaviourBit)) {
        restraint.factor = BattleDefine::GetArmorReduction(restraint.damageType, armor);
        for (const DamageType extra : use.effect.ExtraDamageTypes) {
            const float factor = BattleDefine::GetArmorReduction(extra, armor);
            // The comparison is strict, so a tie keeps the earlier type. With 0.8 for the main
            // type and 1.2 for two extras, the first extra wins. The assignment also resets the
            // counter, which is why it is looked up after the loop.
            if (factor > restraint.factor) restraint = {extra, factor};
        }
    }
    restraint.counter = BattleDefine::GetArmorDamageCounterType(restraint.damageType, armor);
    return restraint;
}

bool RollCrit(World& world, const ActionFlow& flow, const AttributeComponent& target) {
    // Skills crit only against targets that permit it. The others leave before the roll and use up
    // no random number.
    if (!flow.isAttack() && !target.GetBoolValue(AttributeType::IsSkillCritable)) return false;
    // The flow's bonus is added to the attribute, not multiplied: 0.2 and 0.1 give 0.3, which is
    // then scaled to the units of NextProb.
    const float chance = flow.capture.attributeContainer.GetFloatValue(AttributeType::Crit) + flow.critFlowNum;
    return BattleRandom(world).NextProb(ToInt(chance * FixedRandom::CERTAIN));
}

float WeatherFactor(WeatherType weather, DamageType damageType, const ActionFlow& flow) {
    if (damageType == DamageType::Fire && weather == WeatherType::Snowy)
        return BattleDefine::WEATHER_SNOWY_LESS_FIRE_DAMAGE;
    if (weather != WeatherType::Hot) return 1;
    if (damageType == DamageType::Fire) return BattleDefine::WEATHER_HOT_MORE_FIRE_DAMAGE;
    // Hot weather strengthens poison only when the flow carries a buff entity; a poison hit
    // without one keeps factor 1.
    if (damageType == DamageType::Poison && flow.buffEntity) return BattleDefine::WEATHER_HOT_MORE_ZHONGDU_DAMAGE;
    return 1;
}

}  // namespace

bool CalcDodgeResist(const EffectUse& use) {
    const HurtType hurtType = BattleDefine::GetHurtType(use.effect.DamageType);
    // Leaving here uses up no roll. It also keeps skills away from the throw below, so a damage
    // type that is neither magic nor physical is an error only for attacks on units that can dodge
    // or resist.
    if (!use.lookup.combatLookup[use.flow.targetEntity].CanDodgeResist() || !use.flow.isAttack()) return false;

    const AttributeComponent& target = use.lookup.attributeLookup[use.flow.targetEntity];
    float chance = 0;
    if (hurtType == HurtType::DamageMagic) {
        chance = target.GetFloatValue(AttributeType::Resist) * FixedRandom::CERTAIN;
        if (use.lookup.world->Held<BattleWeather>().weatherType == WeatherType::Windy)
            chance += BattleDefine::WEATHER_WINDY_MORE_DOGERESIST_RATE;
    } else if (hurtType == HurtType::DamagePhysical) {
        chance = target.GetFloatValue(AttributeType::Dodge) * FixedRandom::CERTAIN;
    } else {
        throw Error("这个伤害类型无法计算闪避, skillId:{0}, damageType: {1}", use.effect.SkillEffectId,
                    use.effect.DamageType);
    }
    return BattleRandom(*use.lookup.world).NextProb(ToInt(chance));
}

HurtData CalcDamage(const EffectUse& use, float rawDamage) {
    using enum AttributeType;
    ActionFlow& flow = use.flow;
    const BattleAttributeContainer& caster = flow.capture.attributeContainer;
    const AttributeComponent& target = use.lookup.attributeLookup[flow.targetEntity];
    const Restraint restraint = FindRestraint(use, target.armorType);

    // The order of the factors decides the rounding, and with it the last point of damage.
    float damage = rawDamage * (1 - BattleDefine::GetArmorDefenseRate(target.armorType)) * restraint.factor *
                   GetMagicDamageRate(caster, use.effect.DamageType);
    const bool isCrit = RollCrit(*use.lookup.world, flow, target);
    if (isCrit) {
        damage *= caster.GetFloatValue(CritDamageMult);
        // Only ever set here and never cleared, so the flow tells later listeners of a crit, while
        // isCritcal below describes this hit alone.
        flow.damageIsCrit = true;
    }
    // These rates are plain multipliers, so 1 changes nothing. A hit of 120 with a ReductionRate
    // of 0.5 and an IncreasedRate of 1.2 becomes 72.
    damage *= target.GetFloatValue(ReductionRate);
    damage *= caster.GetFloatValue(IncreasedRate);
    damage *= target.GetFloatValue(flow.isAttack() ? ReductionRate_attack : ReductionRate_skill);
    damage *= caster.GetFloatValue(flow.isAttack() ? IncreasedRate_attack : IncreasedRate_skill);
    damage *= WeatherFactor(use.lookup.world->Held<BattleWeather>().weatherType, use.effect.DamageType, flow);
    if (flow.isSplatter) damage *= caster.GetFloatValue(SplatterDamageMult);

    // damageType is the type that won against the armour, while hurtType, like the element and
    // weather factors, follows the effect's main type. The two can therefore differ for an effect
    // with extra types.
    return {.hurtType = BattleDefine::GetHurtType(use.effect.DamageType),
            .damageType = restraint.damageType,
            .counterType = restraint.counter,
            .num = std::max(ToInt(damage), 1),
            .isCritcal = isCrit};
}

float GetMagicDamageRate(const BattleAttributeContainer& container, DamageType damageType) {
    switch (damageType) {
        case DamageType::Fire: return container.GetFloatValue(AttributeType::FireDamageRate);
        case DamageType::Frost: return container.GetFloatValue(AttributeType::FrostDamageRate);
        case DamageType::Lightning: return container.GetFloatValue(AttributeType::LightningDamageRate);
        case DamageType::Poison: return container.GetFloatValue(AttributeType::PoisonDamageRate);
        default: return 1;
    }
}

}  // namespace hx
