#pragma once

#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/unit.h"
#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace hx {

class AnimationStateObject;
class GameObject;
class RoleTemplateExt;

/// A unit's entity has received its scene object. The records are copies made at that moment.
struct ActorSpawnEvent {
    bool isBoss() const { return roleType == RoleType::MonsterBoss; }

    Entity entity;
    Ref<GameObject> actorObject;
    CombatComponent combat;
    AbilityManagerComponent abilityManager;
    RenderDataComponent renderData;
    UnitCampType campType = UnitCampType::Blue;
    const RoleTemplateExt* roleTemplate = nullptr;
    AssetPtr<AnimationStateObject> animationStateObject;
    RoleType roleType = RoleType::Error;
    bool isPlayer = false;
};

/// The unit that has just spawned is the hero.
struct ActorSpawnPlayerEvent {
    Entity entity;
    Ref<GameObject> actorObject;
    CombatComponent combat;
    UnitCampType campType = UnitCampType::Blue;
    const RoleTemplateExt* roleTemplate = nullptr;
};

}  // namespace hx
