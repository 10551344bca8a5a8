#pragma once

#include <array>
#include <vector>

#include "battle/base/battle_enums.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;

/// The skills and buffs that listen to each of a unit's action points, in the order they registered.
struct ActionPointComponent {
    std::array<std::vector<Entity>, static_cast<std::size_t>(ActionPointType::Max)> ActionPoints;

    static bool IsGlobal(ActionPointType type) { return type >= ActionPointType::GlobalPreReceiveDeath; }

    /// The record that holds the listeners of that type: the battle's own for a global type, else the unit's, if any.
    static ActionPointComponent* Holding(const World& world, Entity unit, ActionPointType type);

    void AddListener(ActionPointType actionPointType, Entity abilityListener);
    /// Removes its first occurrence only.
    void RemoveListener(ActionPointType actionPointType, Entity abilityListener);

    /// The live list: copy it before running listeners, which may add and remove buffs.
    const std::vector<Entity>& GetListeners(ActionPointType actionPointType) const {
        return ActionPoints.at(static_cast<std::size_t>(actionPointType));
    }
};

}  // namespace hx
