/*
 * Builds a chain of effect nodes, each following the center of one target, and retires them
 * together with their manager. A node becomes visible only when a successor exists, so a link
 * always has two ends. The mode decides whether the chain grows with each target or keeps two
 * nodes that move along.
 */
#include "battle/data/records/bullets/linked_effect_manager_component.h"

#include "battle/data/bone_placement.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"

namespace hx {

void LinkedEffectManagerComponent::AddLinkedNode(Entity targetEntity, Entity newEntity,
                                                 const ComponentLookupContainer& lookup) {
    switch (linkedEffectMode) {
        case LinkedEffectMode::AllEntity: return AddLinkedNodeWithAll(targetEntity, newEntity, lookup);
        case LinkedEffectMode::Between2Entity: return AddLinkedNodeBetween(targetEntity, newEntity, lookup);
        default: throw Error("LinkedEffectManagerComponent 不支持的LinkedMode: {0}", linkedEffectMode);
    }
}

// Nodes may have been destroyed before the chain ends, hence the check. The manager's own entity
// is not checked and must still exist.
void LinkedEffectManagerComponent::Recycle(World& world, Entity entity) const {
    for (const Entity node : linkedEntities) {
        if (world.Exists(node)) world.Add<UnitRecycleEntity>(node);
    }
    world.Add<UnitRecycleEntity>(entity);
}

void LinkedEffectManagerComponent::AddLinkedNodeWithAll(Entity targetEntity, Entity newEntity,
                                                        const ComponentLookupContainer& lookup) {
    // Read before CreateNewEntity appends the new node, which would otherwise be its own
    // predecessor.
    const Entity previousNode = linkedEntities.empty() ? Entity{} : linkedEntities.back();
    CreateNewEntity(targetEntity, newEntity, lookup);
    if (!previousNode) return;
    // The visual is requested on the earlier node, now that it has something to link to. Targets
    // A, B and C give three nodes but two visuals, on those of A and B; the newest node stays
    // bare.
    lookup.world->Add<SpawnComponent>(previousNode);
    lookup.world->Add(previousNode, TemplateComponent{.type = TemplateType::LinkedEffectNode, .assetPath = assetPath});
}

// The one link always spans the last two targets.
void LinkedEffectManagerComponent::AddLinkedNodeBetween(Entity targetEntity, Entity newEntity,
                                                        const ComponentLookupContainer& lookup) {
    if (linkedEntities.size() < 2) {
        AddLinkedNodeWithAll(targetEntity, newEntity, lookup);
        return;
    }
    PositionFollowComponent& end = lookup.positionFollowLookup[linkedEntities[1]];
    // The first node must take over the end's target before that is overwritten. With nodes on A
    // and B, a hit on C leaves them on B and C, and no new node is listed.
    lookup.positionFollowLookup[linkedEntities[0]].targetEntity = end.targetEntity;
    end.targetEntity = targetEntity;
}

// Places the node at the target's center at once, then lets it follow that bone. It has no
// SpawnComponent or template yet; AddLinkedNodeWithAll adds them when the next target comes.
void LinkedEffectManagerComponent::CreateNewEntity(Entity targetEntity, Entity newEntity,
                                                   const ComponentLookupContainer& lookup) {
    World& world = *lookup.world;
    const Vec3 center = BoneWorldPosition(*lookup.world, targetEntity, BoneType::Center);
    world.Add(newEntity, LocalTransform{.position = center, .scale = 0});
    world.Add(newEntity, PositionFollowComponent{.targetEntity = targetEntity,
                                                 .followMode = PositionFollowComponent::FollowMode::BonePosition,
                                                 .boneType = BoneType::Center});
    world.Add<LocalScale>(newEntity);
    linkedEntities.push_back(newEntity);
}

}  // namespace hx
