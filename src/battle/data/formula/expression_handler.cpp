/*
 * Feeds numbers from the battle into formulas. Each handler computes one number from an
 * ExpressionSubject, and a table pairs it with the name that formulas use. GetParameters turns
 * that table into a map keyed by name hash on first use. DealExpression bundles its arguments into
 * a subject, calls the handler of each parameter the formula declares, and evaluates the formula
 * with the results.
 */
#include "battle/data/formula/expression_handler.h"

#include <array>
#include <functional>

#include "battle/base/formula/expression.h"
#include "battle/base/formula/expression_custom_params.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/action_flow.h"
#include "battle/data/records/spawn_request.h"
#include "config/battle/role_template.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

using Subject = const ExpressionSubject&;

/// Flags count as 1 or 0, and enumerators as their numbers.
template <class T>
float Number(T value) {
    // A float holds whole numbers exactly only up to 16777216, so 16777217 becomes 16777216. This
    // applies to ids as well as to amounts.
    return static_cast<float>(value);
}

/// A member of an entity's record; 0 when the entity is gone, as the caster of a bullet may be.
template <class Record, class Member>
float Read(Lookup<Record> records, Entity entity, Member member) {
    const Record* record = records.TryGet(entity);
    // std::invoke accepts a data member, a member function or any callable on the record, which is
    // why callers can pass all three as `member`.
    return record != nullptr ? Number(std::invoke(member, *record)) : 0;
}

// A missing unit reads as a shield of 0 and so counts as having none.
float HasShield(Subject subject, Entity unit) {
    return Number(Read(subject.lookup.attributeLookup, unit, &AttributeComponent::Shield) > 0);
}

float HPPercentOf(Subject subject, Entity unit) {
    return Read(subject.lookup.attributeLookup, unit, &AttributeComponent::HPPercent);
}

// The owner's side comes from the flow, not from a lookup, so the answer survives the owner's
// removal. A unit without a camp record counts as no friend.
float IsFriend(Subject subject, Entity unit) {
    return Read(subject.lookup.campLookup, unit,
                [&](const UnitCamp& side) { return side.camp == subject.flow.ownerCampType; });
}

// These six read the caster as it was when the action began; the ones after them read it as it is now.
float SelfHP(Subject subject) { return Number(subject.flow.capture.hp); }

float SelfMaxHP(Subject subject) { return Number(subject.flow.capture.attributeContainer.FinalMaxHP()); }

// A fraction, not a number out of 100: 50 HP of 200 gives 0.25.
float SelfHPPercent(Subject subject) { return SelfHP(subject) / SelfMaxHP(subject); }

float SelfATK(Subject subject) { return Number(subject.flow.capture.attributeContainer.FinalAP()); }

float SelfShieldPoint(Subject subject) { return Number(subject.flow.capture.shieldPoint); }

float SelfEarnedMaxShieldPoint(Subject subject) { return Number(subject.flow.capture.EarnedMaxShieldPoint); }

float SelfHasShield(Subject subject) { return HasShield(subject, subject.flow.ownerEntity); }

// A missing brain gives 0, just like a state whose number is 0.
float SelfBrainState(Subject subject) {
    return Read(subject.lookup.brainLookup, subject.flow.ownerEntity, &UnitBrain::State);
}

// The negation happens inside Read, so a caster without a combat record yields 0, not visible.
// Negating the result of Read instead would make it 1.
float SelfIsVisible(Subject subject) {
    return Read(subject.lookup.combatLookup, subject.flow.ownerEntity, std::not_fn(&CombatComponent::IsInvisibility));
}

// The id is looked up among the role templates, so the type must be checked first. Anything but an
// actor has level 0.
float JobLevel(Subject subject) {
    const TemplateComponent* source = subject.lookup.templateLookup.TryGet(subject.flow.ownerEntity);
    if (source == nullptr || source->type != TemplateType::Actor) return 0;
    return Number(RoleTemplateAsset::Instance().GetItemTemplate(source->id).JobLevel);
}

// This handler and others read the target from the records the caller passed in, while those that
// use flow.targetEntity look it up. The two agree only if the caller passes that same entity's
// records.
float TargetHP(Subject subject) { return Number(subject.targetAttribute.HP); }

float TargetMaxHP(Subject subject) { return Number(subject.targetAttribute.FinalMaxHP()); }

float TargetHPPercent(Subject subject) { return subject.targetAttribute.HPPercent(); }

float TargetATK(Subject subject) { return Number(subject.targetAttribute.FinalAP()); }

float TargetIsEliteOrBoss(Subject subject) { return Number(subject.targetCombat.isEliteOrBoss()); }

float TargetIsNotReviving(Subject subject) { return Number(!subject.targetCombat.isReviving); }

float TargetHasShield(Subject subject) { return HasShield(subject, subject.flow.targetEntity); }

float TargetShieldPoint(Subject subject) {
    return Read(subject.lookup.attributeLookup, subject.flow.targetEntity, &AttributeComponent::Shield);
}

float TargetEarnedMaxShieldPoint(Subject subject) {
    return Read(subject.lookup.attributeLookup, subject.flow.targetEntity, &AttributeComponent::EarnedMaxShieldPoint);
}

float TargetIsFriend(Subject subject) { return IsFriend(subject, subject.flow.targetEntity); }

float TargetIsSummon(Subject subject) {
    return Read(subject.lookup.unitUidLookup, subject.flow.targetEntity, &UnitUidComponent::isSummon);
}

// Without the hasTargetEntity test, an owner that has no target could match a flow whose target is
// null.
float TargetIsMyCombatTarget(Subject subject) {
    const CombatComponent* owner = subject.lookup.combatLookup.TryGet(subject.flow.ownerEntity);
    return Number(owner != nullptr && owner->hasTargetEntity() && owner->targetEntity == subject.flow.targetEntity);
}

// Squared, so a formula must compare it with a squared range: offsets of 3 and 4 give 25, a
// distance of 5. A missing transform gives 0, which reads as no distance at all.
float TargetDistanceSQ(Subject subject) {
    const LocalTransform* owner = subject.lookup.transformLookup.TryGet(subject.flow.ownerEntity);
    const LocalTransform* target = subject.lookup.transformLookup.TryGet(subject.flow.targetEntity);
    return owner != nullptr && target != nullptr ? DistanceSquared(owner->position, target->position) : 0;
}

float BuffStackCount(Subject subject) { return Number(subject.flow.buffStackCount); }

float SkillLevel(Subject subject) { return Number(subject.flow.skillLevel); }

float FinalNum(Subject subject) { return Number(subject.flow.finalNum); }

/// The skill's id, not a flag.
float IsTriggerFromSkill(Subject subject) { return Number(subject.flow.triggerFromSkillId); }

float DamageIsCrit(Subject subject) { return Number(subject.flow.damageIsCrit); }

float DamageTypeNumber(Subject subject) { return Number(subject.flow.damageType); }

// The damageTarget handlers follow flow.damageTargetEntity, a separate field from the targetEntity
// used above.
float DamageTargetHasDebuff(Subject subject) {
    return Read(subject.lookup.combatLookup, subject.flow.damageTargetEntity, &CombatComponent::hasDebuff);
}

float DamageTargetIsFriend(Subject subject) { return IsFriend(subject, subject.flow.damageTargetEntity); }

// Compares the two entities without a lookup, so the result does not depend on whether either
// still has records.
float DamageTargetIsSpecialTarget(Subject subject) {
    return Number(subject.flow.damageTargetEntity == subject.flow.specialEntity);
}

float DamageTargetHpPercent(Subject subject) { return HPPercentOf(subject, subject.flow.damageTargetEntity); }

// The same unit that DealExpression hands to the custom functions as the other party.
float OtherTargetHPPercent(Subject subject) { return HPPercentOf(subject, subject.flow.actionPointOtherEntity); }

struct NamedHandler {
    std::string_view name;
    ExpressionHandler::ParameterHandler handler;
};

// Names are matched by exact case, so a second spelling needs its own entry, as selfHpPercent and
// selfHPPercent or skillLevel and SkillLevel have. A new parameter needs only a handler and a line
// here.
constexpr NamedHandler HANDLERS[] = {
    {"selfHP", SelfHP},
    {"selfMaxHP", SelfMaxHP},
    {"selfHpPercent", SelfHPPercent},
    {"selfHPPercent", SelfHPPercent},
    {"selfATK", SelfATK},
    {"selfShieldPoint", SelfShieldPoint},
    {"selfEarnedMaxShieldPoint", SelfEarnedMaxShieldPoint},
    {"selfHasShield", SelfHasShield},
    {"selfBrainState", SelfBrainState},
    {"selfIsVisible", SelfIsVisible},
    {"jobLevel", JobLevel},
    {"targetHP", TargetHP},
    {"targetMaxHP", TargetMaxHP},
    {"targetHpPercent", TargetHPPercent},
    {"targetHPPercent", TargetHPPercent},
    {"targetATK", TargetATK},
    {"targetIsEliteOrBoss", TargetIsEliteOrBoss},
    {"targetIsNotReviving", TargetIsNotReviving},
    {"targetHasShield", TargetHasShield},
    {"targetShieldPoint", TargetShieldPoint},
    {"targetEarnedMaxShieldPoint", TargetEarnedMaxShieldPoint},
    {"targetIsFriend", TargetIsFriend},
    {"targetIsSummon", TargetIsSummon},
    {"targetIsMyCombatTarget", TargetIsMyCombatTarget},
    {"targetDistanceSQ", TargetDistanceSQ},
    {"buffStackCount", BuffStackCount},
    {"skillLevel", SkillLevel},
    {"SkillLevel", SkillLevel},
    {"finalNum", FinalNum},
    {"isTriggerFromSkill", IsTriggerFromSkill},
    {"damageIsCrit", DamageIsCrit},
    {"damageType", DamageTypeNumber},
    {"damageTargetHasDebuff", DamageTargetHasDebuff},
    {"damageTargetIsFriend", DamageTargetIsFriend},
    {"damageTargetIsSpecialTarget", DamageTargetIsSpecialTarget},
    {"damageTargetHpPercent", DamageTargetHpPercent},
    {"otherTargetHPPercent", OtherTargetHPPercent},
};

}  // namespace

const ExpressionParameters& ExpressionHandler::GetParameters() {
    // The language runs this initialiser once even if several threads arrive together. Afterwards
    // the map is only read, so no lock is needed.
    static const ExpressionParameters parameters = [] {
        ExpressionParameters all;
        // emplace keeps the first entry for a key, so a repeated name, or one with a colliding
        // hash, would not replace an earlier handler.
        for (const auto& [name, handler] : HANDLERS) all.handlers.emplace(Parameter::KeyOf(name), handler);
        return all;
    }();
    return parameters;
}

bool ExpressionHandler::IsParameter(std::string_view name) {
    return GetParameters().handlers.contains(Parameter::KeyOf(name));
}

// The formula's own Parameter::Value fields play no part here, since every declared parameter gets
// its number from a handler.
float ExpressionHandler::DealExpression(const ActionFlow& actionFlow, const AttributeComponent& targetAttribute,
                                        const CombatComponent& targetCombat, const Expression& expression,
                                        const ComponentLookupContainer& lookup) {
    const ExpressionSubject subject{actionFlow, targetAttribute, targetCombat, lookup};
    const auto& handlers = GetParameters().handlers;

    // Slot i must belong to expression.Parameters[i], because the compiled formula reads values by
    // that index. For selfATK * skillLevel with an attack of 120 and level 3, the slots are 120, 3
    // and then zeros, and the result is 360.
    std::array<double, Expression::MAX_PARAMETERS> values{};
    std::size_t count = 0;
    for (const Parameter& parameter : expression.Parameters) {
        const auto found = handlers.find(parameter.Key);
        // An unknown name fails even if its value could not affect the result.
        if (found == handlers.end()) throw Error("不支持的表达式类型:{0}", parameter.Name);
        values.at(count++) = found->second(subject);
    }
    // Only custom functions such as selfHasBuff use these; the handlers above get the subject
    // instead.
    const ExpressionCustomParams customParams{&lookup, actionFlow.ownerEntity, actionFlow.actionPointOtherEntity};
    // The arithmetic runs in double and is narrowed only here.
    return static_cast<float>(expression.GetValue(values, customParams));
}

}  // namespace hx
