#pragma once

#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;
struct ComponentLookupContainer;

/// A chain drawn between the units that a bullet bounces across. Each node follows a unit, and a node with a visual
/// draws the link to the next one.
struct LinkedEffectManagerComponent {
    LinkedEffectMode linkedEffectMode{};
    std::vector<Entity> linkedEntities;
    /// The link's object template; a view into a table row.
    std::string_view assetPath;
    /// The chain is ending: `lifeTime` counts down.
    bool inDestroyProcess = false;
    float lifeTime = 0;

    /// Extends the chain to a unit. `newEntity` is an empty entity, which becomes the node if one is needed.
    void AddLinkedNode(Entity targetEntity, Entity newEntity, const ComponentLookupContainer& lookup);

    /// Marks the nodes and `entity`, the carrier of this record, for recycling.
    void Recycle(World& world, Entity entity) const;

private:
    void AddLinkedNodeWithAll(Entity targetEntity, Entity newEntity, const ComponentLookupContainer& lookup);
    void AddLinkedNodeBetween(Entity targetEntity, Entity newEntity, const ComponentLookupContainer& lookup);
    void CreateNewEntity(Entity targetEntity, Entity newEntity, const ComponentLookupContainer& lookup);
};

}  // namespace hx
