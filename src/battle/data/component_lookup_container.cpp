/*
 * Fetches one lookup per battle record type from a world, so that rules can take a single
 * argument. The constructor does the fetching, and rules then read through the public lookups
 * directly. HealthOf is the path for health changes, because it also marks the unit in
 * HealthMarks, which a plain read of attributeLookup does not do.
 */
#include "battle/data/component_lookup_container.h"

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/bone_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/revive_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"

namespace hx {

// A new record type needs both a member in the header and an entry here, or its lookup stays
// default-constructed. A default-constructed container has a null world as well, so HealthOf needs
// one built by this constructor.
ComponentLookupContainer::ComponentLookupContainer(World& store)
    : world(&store),
      transformLookup(store.GetLookup<LocalTransform>()),
      attributeLookup(store.GetLookup<AttributeComponent>()),
      commandLookup(store.GetLookup<CommandComponent>()),
      bulletLookup(store.GetLookup<BulletComponent>()),
      brainLookup(store.GetLookup<UnitBrain>()),
      renderDataLookup(store.GetLookup<RenderDataComponent>()),
      unitUidLookup(store.GetLookup<UnitUidComponent>()),
      animationLookup(store.GetLookup<AnimationComponent>()),
      combatLookup(store.GetLookup<CombatComponent>()),
      immunityLookup(store.GetLookup<NegativeBuffImmunity>()),
      boneLookup(store.GetLookup<BoneComponent>()),
      campLookup(store.GetLookup<UnitCamp>()),
      unitLookup(store.GetLookup<Unit>()),
      agentLookup(store.GetLookup<Agent>()),
      agentColliderLookup(store.GetLookup<AgentCollider>()),
      agentBodyLookup(store.GetLookup<AgentBody>()),
      agentShapeLookup(store.GetLookup<AgentShape>()),
      agentSteeringLookup(store.GetLookup<AgentSteering>()),
      agentSonarAvoidLookup(store.GetLookup<AgentSonarAvoid>()),
      buffManagerLookup(store.GetLookup<BuffManagerComponent>()),
      buffLookup(store.GetLookup<BuffComponent>()),
      abilityManagerLookup(store.GetLookup<AbilityManagerComponent>()),
      abilityLookup(store.GetLookup<AbilityComponent>()),
      executionLookup(store.GetLookup<ExecutionComponent>()),
      linkedEffectManagerLookup(store.GetLookup<LinkedEffectManagerComponent>()),
      templateLookup(store.GetLookup<TemplateComponent>()),
      localScaleLookup(store.GetLookup<LocalScale>()),
      positionFollowLookup(store.GetLookup<PositionFollowComponent>()),
      reviveLookup(store.GetLookup<ReviveComponent>()) {}

// The method is const because the container itself does not change, yet the caller gets a
// reference it can write through.
AttributeComponent& ComponentLookupContainer::HealthOf(Entity unit) const {
    // The mark is set before the caller writes through the returned reference, so it carries no
    // value. It is set even if the caller then changes nothing.
    world->Held<HealthMarks>().Stir(unit);
    return attributeLookup[unit];
}

}  // namespace hx
