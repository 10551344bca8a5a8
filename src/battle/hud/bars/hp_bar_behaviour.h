#pragma once

#include "config/battle/battle_enums.h"
#include "engine/scene/behaviour.h"

namespace hx {

class World;
struct AbilityManagerComponent;
struct AttributeComponent;

/// The HP bar over a unit. It is attached to the unit's entity, and brought up to date once everything has moved.
class HPBarBehaviour final : public Behaviour {
public:
    bool IsNormalMonster() const { return _roleType == RoleType::MonsterNormal; }

    void UpdateLifeBar(const World& world, const AbilityManagerComponent& abilities,
                       const AttributeComponent& attributes, float cameraPosZ);

private:
    RoleType _roleType{};
};

}  // namespace hx
