/*
 * Carries a unit from a lethal hit to its laid-down state. DeathFlow fires the death action points
 * first, and a listener that gets blockDeath set on the flow calls the death off.
 * TransferLethalDamageFlow sets that flag: a guardian pays for the blow in HP and, if none is
 * left, goes through DeathFlow itself.
 */
#include "app/host/sdk_wrapper.h"
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/actions/action_system.h"
#include "battle/combat/actions/health.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/death/death_loot.h"
#include "battle/combat/death/death_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/action_flow.h"
#include "battle/data/records/spawn_request.h"

namespace hx {
namespace {

void ReportFall(const ComponentLookupContainer& lookup, Entity unit, Entity killer) {
    const UnitUidComponent& identity = lookup.unitUidLookup[unit];
    if (lookup.campLookup[unit].camp != UnitCampType::Blue || identity.isSummon() || identity.isDebugAddCharacter)
        return;
    const TemplateComponent* killerRole = lookup.templateLookup.TryGet(killer);
    SdkWrapper::Instance().ReportPartnerDie(identity.uid, killerRole ? killerRole->id : 0);
}

}  // namespace

void ActionSystem::DeathFlow(ActionFlow& flow) {
    const Entity unit = flow.targetEntity;
    if (IsDead(_lookup, unit)) return;

    // A death that starts out blocked is a guardian's own, and cannot be passed on again.
    const bool canBeSaved = !flow.blockDeath;
    FireBothSides(ActionPointType::PreCauseDeath, ActionPointType::PreReceiveDeath, flow);
    FireActionEvent(ActionPointType::GlobalPreReceiveDeath, flow, unit, flow.ownerEntity);
    // A flow that arrived blocked must not stop here. The guardian's flow is copied after
    // blockDeath was set, so without canBeSaved the guardian would never fall.
    if (canBeSaved && flow.blockDeath) return;
    if (IsDead(_lookup, unit)) return;  // a listener struck it down meanwhile

    DeathSystem::LayDown(GetWorld(), unit);
    GetWorld().Add(unit, UnitDeath{.dropDatas = RollDeathLoot(GetWorld(), unit)});
    AbilitySystem::ForceStopAllSkill(GetWorld(), unit);
    ReportFall(_lookup, unit, flow.ownerEntity);
}

void ActionSystem::TransferLethalDamageFlow(ActionFlow& flow) {
    const Entity guardian = flow.ownerEntity;
    const Entity ward = flow.damageTargetEntity;
    if (ward == guardian || flow.blockDeath || IsDead(_lookup, guardian) || IsDead(_lookup, ward)) return;

    flow.blockDeath = true;
    _lookup.HealthOf(ward).HP = 1;
    AttributeComponent& guardianHealth = _lookup.HealthOf(guardian);
    // LoseHP passes over the guardian's shield. With a finalNum of 80, a guardian at 100 HP keeps
    // 20 and lives, while one at 50 HP ends at 0 and falls.
    LoseHP(guardianHealth, flow.finalNum);
    if (guardianHealth.HP > 0) return;

    ActionFlow sacrifice = flow;
    sacrifice.targetEntity = guardian;
    sacrifice.damageTargetEntity = guardian;
    // The owner is still the guardian, so the events and the report treat it as its own killer.
    DeathFlow(sacrifice);
}

}  // namespace hx
