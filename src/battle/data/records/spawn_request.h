#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/battle_skill_data.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"

namespace hx {

class GameObject;

enum class TemplateType {
    Error,
    Actor,
    Bullet,
    Effect,
    DropItem,
    Buff,
    LinkedEffectNode,
    Alert,
    RescueActor,
    UnitPosHint,
    Tree,
    DamageNumber
};

/// What an entity is made from. Together with a `SpawnComponent` it asks `SpawnSystem` for a scene object.
struct TemplateComponent {
    /// The table row; 0 for none.
    int id = 0;
    TemplateType type = TemplateType::Error;
    /// The object template's location; empty for none. It must view a table row or a constant, which outlive the
    /// entity.
    std::string_view assetPath;
    bool returnToPool = false;

    bool IsCreateByTemplateId() const { return id != 0; }
};

/// How to build a requested entity. It is removed once that is done.
struct SpawnComponent {
    bool isInProcess = false;
    float scaleInWorld = 1;
    std::int64_t summonFromInstId = 0;
    Entity summonFromEntity;
    std::vector<BattleSkillData> Skills;
    bool isIllusion = false;
    bool IsNumberCritical = false;
    NumberFocus numberFocus = NumberFocus::Own;
    std::string damageNumberText;

    bool isSummon() const { return summonFromInstId != 0; }
};

/// Offers a unit request a body that exists already, such as its model on the formation.
struct SpawnComponentRef {
    Ref<GameObject> goHasCreated;
};

}  // namespace hx
