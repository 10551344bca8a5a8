/*
 * Brings a unit's derived state back in line with the buffs it holds. ApplyBuffsToUnit reads the
 * stale lists and flags on the buff manager and rebuilds attributes first, then behaviour bits,
 * then the debuff flag. Attributes and bits are worked out afresh from the buffs still listed, so
 * an ended buff needs no undo step of its own. Visibility and collision are touched only when
 * their bit really changed.
 */
#include "battle/combat/buffs/buffed_unit.h"

#include <algorithm>

#include "battle/combat/actions/health.h"
#include "battle/combat/battle_context.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "config/battle/ban_behaviour_template.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"

namespace hx {
namespace {

constexpr float InvisibleAlpha = 0.5f;

// Refreshes the stored number of those buffs on this attribute that have a formula, using each
// buff's own flow and the unit. Buffs without a formula keep the number they have.
void EvaluateBuffsAgain(const ComponentLookupContainer& lookup, Entity unit, const BuffManagerComponent& buffs,
                        AttributeType type) {
    for (const Entity entity : buffs.modifyAttributeBuffs) {
        BuffComponent& buff = lookup.buffLookup[entity];
        const BuffTemplateData& row = buff.buffTemplateData();
        if (row.TargetAttribute == type && row.HasExpressionParser)
            buff.attributeNum = EvaluateOn(lookup, row.ExpressionParser(), buff.actionFlow, unit);
    }
}

// Rebuilds one attribute from the whole list of values rather than by adding or removing a
// difference. With no value left it is reset; otherwise the template's MaxValue goes along with
// the values.
void ReCalcAttribute(const ComponentLookupContainer& lookup, Entity unit, const BuffManagerComponent& buffs,
                     AttributeType type, std::vector<float>& values) {
    if (type == AttributeType::Error) return;  // restacking marks a buff's attribute even when it has none
    BattleAttributeContainer& attributes = lookup.attributeLookup[unit].attributeContainer;
    buffs.FilterBuffsWithAttributeType(type, lookup, values);
    if (values.empty()) {
        attributes.Reset(type);
    } else {
        attributes.ReCalc(type, values,
                          BattleAttributeTemplateAsset::Instance().GetItemTemplate(static_cast<int>(type)).MaxValue);
    }
    // The combat component holds its own copy of this rate, which would go stale if it were not
    // written after each rebuild.
    if (type == AttributeType::AttackRangeAddRate)
        lookup.combatLookup[unit].attackRangeAddRate = attributes.GetFloatValue(type);
}

// Compares the final maximum HP before and after, so that a raise also heals by the same amount:
// from 100 to 150, a unit at 40 HP goes to 90. A lower maximum takes no HP away here. A unit below
// 1 HP gains nothing, so a raise cannot bring back the dead.
void RebuildAttributes(const ComponentLookupContainer& lookup, Entity unit, BuffManagerComponent& buffs,
                       std::vector<float>& values) {
    AttributeComponent& attribute = lookup.attributeLookup[unit];
    const int oldMaxHP = attribute.FinalMaxHP();
    for (const AttributeType type : buffs.attributeNeedUpdateThisFrame)
        ReCalcAttribute(lookup, unit, buffs, type, values);
    // These marks are good for one rebuild. The each-frame list below is left as it is, since its
    // attributes are due again next frame.
    buffs.attributeNeedUpdateThisFrame.clear();
    for (const AttributeType type : buffs.attributeNeedUpdateEachFrame) {
        // Formulas go first, so that the recalculation after it works with this frame's numbers.
        EvaluateBuffsAgain(lookup, unit, buffs, type);
        ReCalcAttribute(lookup, unit, buffs, type, values);
    }
    if (attribute.FinalMaxHP() == oldMaxHP) return;
    lookup.world->Held<HealthMarks>().Stir(unit);
    if (attribute.FinalMaxHP() > oldMaxHP && attribute.HP >= 1)
        attribute.HP = AddClamped(attribute.HP, AddClamped(attribute.FinalMaxHP(), -oldMaxHP));
}

// Starts from the enabled bits and applies every listed ban again, so two buffs with the same ban
// keep it in force until both are gone.
void ReCalcBanBehaviour(const ComponentLookupContainer& lookup, Entity unit, const BuffManagerComponent& buffs) {
    CombatComponent& combat = lookup.combatLookup[unit];
    UnitBrain& brain = lookup.brainLookup[unit];
    combat.behaviourBit = CombatComponent::ENABLED_BEHAVIOUR_BIT;
    bool isAnimated = false;
    for (const Entity entity : buffs.modifyBehaviourBuffs) {
        const auto& ban = BanBehaviourTemplateAsset::Instance().GetItemTemplate(
            lookup.buffLookup[entity].buffTemplateData().BanBehaviour);
        // A ban that names a state also takes over the unit: the brain is held in BuffAnimState,
        // movement stops and the animation plays. When several do, the last in the list has the
        // final say.
        if (!ban.StateName.empty()) {
            isAnimated = true;
            brain.SetState(UnitBrainState::BuffAnimState);
            lookup.agentBodyLookup[unit].Stop();
            lookup.animationLookup[unit].PlayAnimation(ban.StateName, true, 1);
        }
        combat.Ban(ban.banBehaviourBit);
    }
    // Only a unit still in BuffAnimState is released; one that is doing something else, such as
    // attacking, is not interrupted.
    if (!isAnimated && brain.State() == UnitBrainState::BuffAnimState) brain.SetState(UnitBrainState::Idle);
}

// Expects to be called when invisibility has just changed. A unit without a renderer skips the
// alpha but still follows the rules below.
void DealVisibilityDirty(const ComponentLookupContainer& lookup, Entity unit) {
    CombatComponent& combat = lookup.combatLookup[unit];
    if (const auto renderer = lookup.world->Attached<Renderer>(unit)) {
        renderer->Overrides().SetFloat(ShaderProperty::Alpha, combat.IsInvisibility() ? InvisibleAlpha : 1);
    }
    if (!combat.IsInvisibility()) return;
    // An invisible unit drops its own target, and an attack under way ends with it. Becoming
    // visible again does not restore either.
    combat.targetEntity = {};
    UnitBrain& brain = lookup.brainLookup[unit];
    if (brain.State() == UnitBrainState::Attack) {
        brain.SetState(UnitBrainState::Idle);
        lookup.agentBodyLookup[unit].Stop();
    }
}

// Without collision the shape shrinks to radius 0 and the layers go to None; with it the radius
// comes back from the attribute component, which keeps the unit's real size.
void DealCollisionDirty(const ComponentLookupContainer& lookup, Entity unit) {
    const CombatComponent& combat = lookup.combatLookup[unit];
    const NavigationLayers layers = combat.CanCollision() ? NavigationLayers::Everything : NavigationLayers::None;
    lookup.agentShapeLookup[unit].radius = combat.CanCollision() ? lookup.attributeLookup[unit].agentShapeRadius : 0;
    lookup.agentSonarAvoidLookup[unit].layers = layers;
    // A death ends the unit's buffs, which must not make its corpse solid.
    if (combat.isDead()) return;
    lookup.agentLookup[unit].layers = layers;
    lookup.agentColliderLookup[unit].layers = layers;
}

// The bits must be read before ReCalcBanBehaviour resets them. If one of two invisibility buffs
// ends, the bit is the same before and after, and neither the looks nor the target change.
void RebuildBehaviour(const ComponentLookupContainer& lookup, Entity unit, const BuffManagerComponent& buffs) {
    const CombatComponent& combat = lookup.combatLookup[unit];
    const bool wasInvisible = combat.IsInvisibility();
    const bool couldCollide = combat.CanCollision();
    ReCalcBanBehaviour(lookup, unit, buffs);
    if (combat.IsInvisibility() != wasInvisible) DealVisibilityDirty(lookup, unit);
    if (combat.CanCollision() != couldCollide) DealCollisionDirty(lookup, unit);
}

}  // namespace

void ApplyBuffsToUnit(const ComponentLookupContainer& lookup, Entity unit, BuffManagerComponent& buffs,
                      std::vector<float>& scratchValues) {
    if (!buffs.attributeNeedUpdateThisFrame.empty() || !buffs.attributeNeedUpdateEachFrame.empty())
        RebuildAttributes(lookup, unit, buffs, scratchValues);
    // The flag is cleared as it is read, so one change leads to one rebuild.
    if (std::exchange(buffs.modifyBehaviourDirty, false)) RebuildBehaviour(lookup, unit, buffs);
    // One buff of a type that is not positive is enough to set the flag; with no buffs left it
    // becomes false.
    if (std::exchange(buffs.modifyBuffDirty, false)) {
        lookup.combatLookup[unit].hasDebuff = std::ranges::any_of(buffs.allBuffs, [&](Entity buff) {
            return !lookup.buffLookup[buff].buffTemplateData().BuffTypeTemplateData().IsPositive;
        });
    }
}

}  // namespace hx
