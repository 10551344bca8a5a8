#pragma once

#include <cstdint>

#include "battle/data/battle_random.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/skills/target_list.h"
#include "battle/data/records/unit.h"

namespace hx {

class BattleStage;
class Expression;
class StageEventFactor;
class World;
struct ActionFlow;

/// The day's stage, which links itself into the battle's world before any fight. Throws when there is none.
BattleStage& StageOf(const World& world);

/// The day's factors; a neutral one outside the battle scene.
const StageEventFactor& CurrentStageFactor(const World& world);

/// Whether the fight runs or its last deaths are playing.
bool IsFieldActive(const World& world);

/// An id for a unit that joins during a fight, above those of all cards. It takes one draw.
std::int64_t DrawUnitUid(World& world);

/// Whether the entity is a unit, dead or alive, that has not been recycled.
bool IsUnit(const ComponentLookupContainer& lookup, Entity entity);

/// Null and gone entities count as dead.
bool IsDead(const ComponentLookupContainer& lookup, Entity entity);

/// The living units of a camp that meet the conditions, as many as the list holds.
TargetList FindAliveInCamp(const ComponentLookupContainer& lookup, UnitCampType camp, bool requireCanBeTarget,
                           int selectConditionBit = 0);

/// Null when the camp has no living unit.
Entity FindWeakestInCamp(const ComponentLookupContainer& lookup, UnitCampType camp);

/// A formula's value for a flow that acts on `unit`.
float EvaluateOn(const ComponentLookupContainer& lookup, const Expression& formula, const ActionFlow& flow,
                 Entity unit);

/// Weakens or strengthens what a flow does, through the attack power that it captured.
void ScaleAttackPower(ActionFlow& flow, float factor);

/// Queues a flow on a skill, bullet or buff, for the action system to resolve later in the frame.
void QueueFlow(World& world, Entity carrier, const ActionFlow& flow);

}  // namespace hx
