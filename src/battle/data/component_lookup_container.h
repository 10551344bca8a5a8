#pragma once

#include "engine/ecs/record_pool.h"

namespace hx {

class World;
struct AbilityComponent;
struct AbilityManagerComponent;
struct Agent;
struct AgentBody;
struct AgentCollider;
struct AgentShape;
struct AgentSonarAvoid;
struct AgentSteering;
struct AnimationComponent;
struct AttributeComponent;
struct BoneComponent;
struct BuffComponent;
struct BuffManagerComponent;
struct BulletComponent;
struct CombatComponent;
struct CommandComponent;
struct ExecutionComponent;
struct LinkedEffectManagerComponent;
struct LocalScale;
struct LocalTransform;
struct NegativeBuffImmunity;
struct PositionFollowComponent;
struct RenderDataComponent;
struct ReviveComponent;
struct TemplateComponent;
struct Unit;
class UnitBrain;
struct UnitCamp;
struct UnitUidComponent;

/// Lets a rule reach any battle record of any entity through one argument. A system builds it once: it stays valid as
/// long as the world.
struct ComponentLookupContainer {
    ComponentLookupContainer() = default;
    explicit ComponentLookupContainer(World& store);

    World* world = nullptr;
    Lookup<LocalTransform> transformLookup;
    Lookup<AttributeComponent> attributeLookup;
    Lookup<CommandComponent> commandLookup;
    Lookup<BulletComponent> bulletLookup;
    Lookup<UnitBrain> brainLookup;
    Lookup<RenderDataComponent> renderDataLookup;
    Lookup<UnitUidComponent> unitUidLookup;
    Lookup<AnimationComponent> animationLookup;
    Lookup<CombatComponent> combatLookup;
    Lookup<NegativeBuffImmunity> immunityLookup;
    Lookup<BoneComponent> boneLookup;
    Lookup<UnitCamp> campLookup;
    Lookup<Unit> unitLookup;
    Lookup<Agent> agentLookup;
    Lookup<AgentCollider> agentColliderLookup;
    Lookup<AgentBody> agentBodyLookup;
    Lookup<AgentShape> agentShapeLookup;
    Lookup<AgentSteering> agentSteeringLookup;
    Lookup<AgentSonarAvoid> agentSonarAvoidLookup;
    Lookup<BuffManagerComponent> buffManagerLookup;
    Lookup<BuffComponent> buffLookup;
    Lookup<AbilityManagerComponent> abilityManagerLookup;
    Lookup<AbilityComponent> abilityLookup;
    Lookup<ExecutionComponent> executionLookup;
    Lookup<LinkedEffectManagerComponent> linkedEffectManagerLookup;
    Lookup<TemplateComponent> templateLookup;
    Lookup<LocalScale> localScaleLookup;
    Lookup<PositionFollowComponent> positionFollowLookup;
    Lookup<ReviveComponent> reviveLookup;

    /// The unit's attributes, for a change to its HP, shield or maximum HP: its bar is stirred to look again.
    AttributeComponent& HealthOf(Entity unit) const;
};

}  // namespace hx
