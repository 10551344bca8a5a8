/*
 * Small helpers that the combat systems share for asking about the battle and acting on it. The
 * stage, the phase and the random source come from the world, while questions about a unit go
 * through the lookup container. Camp searches fill in a search object, let the spatial partition
 * scan with it and read the result back out of it. The last three work on an action flow: one
 * evaluates a formula for it, one scales its attack power and one queues it on a carrier.
 */
#include "battle/combat/battle_context.h"

#include <limits>

#include "battle/base/fixed_random.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/formula/expression_handler.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/action_flow.h"
#include "battle/data/stage_event_factor.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/navigation/spatial_partition.h"
#include "player/me.h"

namespace hx {

BattleStage& StageOf(const World& world) {
    const Ref<BattleStage>& stage = world.Held<BattleStageLink>().stage;
    if (!stage) throw Error("The battle's world has no stage");
    return *stage;
}

const StageEventFactor& CurrentStageFactor(const World& world) {
    // Static, because the function returns a reference that must outlive the call when there is no
    // stage.
    static const StageEventFactor neutral;
    const Ref<BattleStage>& stage = world.Held<BattleStageLink>().stage;
    return stage ? stage->StageFactor() : neutral;
}

bool IsFieldActive(const World& world) {
    const BattleStateType phase = world.Held<BattlePhase>().stateType;
    return phase == BattleStateType::Battling || phase == BattleStateType::WaitDeathAnim;
}

std::int64_t DrawUnitUid(World& world) {
    constexpr std::int64_t LAST_CARD_ID = std::numeric_limits<int>::max();
    // Card ids fit in an int, so the shift by its maximum keeps the two ranges apart: a draw of 1
    // becomes 2147483648.
    return BattleRandom(world).NextLong(1, LAST_CARD_ID) + LAST_CARD_ID;
}

bool IsUnit(const ComponentLookupContainer& lookup, Entity entity) {
    return lookup.combatLookup.Has(entity) && lookup.attributeLookup.Has(entity) && lookup.unitLookup.Has(entity);
}

bool IsDead(const ComponentLookupContainer& lookup, Entity entity) {
    const CombatComponent* combat = lookup.combatLookup.TryGet(entity);
    return !combat || combat->isDead();
}

TargetList FindAliveInCamp(const ComponentLookupContainer& lookup, UnitCampType camp, bool requireCanBeTarget,
                           int selectConditionBit) {
    EntitySearcher::GetAliveEntitiesWithCamp search{.lookup = lookup,
                                                    .filterType = CollisionFilterType::Friend,
                                                    .targetCampType = camp,
                                                    .requireCanBeTarget = requireCanBeTarget,
                                                    .selectConditionBit = selectConditionBit};
    lookup.world->Singleton<SpatialPartition>().Scan(search);
    return search.targets;
}

Entity FindWeakestInCamp(const ComponentLookupContainer& lookup, UnitCampType camp) {
    EntitySearcher::FindLowestPercentHPFriend search{.lookup = lookup, .selfCampType = camp};
    lookup.world->Singleton<SpatialPartition>().Scan(search);
    return search.Target;
}

float EvaluateOn(const ComponentLookupContainer& lookup, const Expression& formula, const ActionFlow& flow,
                 Entity unit) {
    // Both records are indexed, not tried, so the unit must still have its attributes and combat
    // record; check with IsUnit first where it may be gone.
    return ExpressionHandler::DealExpression(flow, lookup.attributeLookup[unit], lookup.combatLookup[unit], formula,
                                             lookup);
}

void ScaleAttackPower(ActionFlow& flow, float factor) {
    BattleAttributeContainer& caster = flow.capture.attributeContainer;
    // The product is written back into the flow, so calls compound: two with 0.5 leave a quarter
    // of the power.
    caster.SetValue(AttributeType::AP, caster.GetFloatValue(AttributeType::AP) * factor);
}

void QueueFlow(World& world, Entity carrier, const ActionFlow& flow) {
    // A carrier gets its component with its first flow; later ones load into the same component.
    if (!world.Has<ActionFlowComponent>(carrier)) world.Add<ActionFlowComponent>(carrier);
    world.Get<ActionFlowComponent>(carrier).Load(flow);
}

}  // namespace hx
