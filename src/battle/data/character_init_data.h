#pragma once

#include <cstdint>
#include <vector>

#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/data/records/unit.h"
#include "config/battle/battle_skill_data.h"
#include "engine/core/ref.h"

namespace hx {

class GameObject;

/// What `ECSScene::AddCharacter` makes a unit from.
struct CharacterInitData {
    /// The role.
    int templateId = 0;
    BattleAttributeContainer attributeContainer;
    bool isPlayer = false;
    WeaponType weaponType{};
    ArmorType armorType{};
    UnitCampType campType = UnitCampType::Blue;
    /// World x and z.
    Vec2 position{0};
    /// Where a friend walks, relative to the hero.
    Vec2 bornPosOffset{0};
    /// A body to use instead of a new one.
    Ref<GameObject> goIfExist;
    /// The card's id; -1 for monsters.
    std::int64_t uid = 0;
    std::vector<BattleSkillData> skillDatas;
    std::int64_t summonFromInstId = 0;
    int playerExp = 0;
    int level = 0;
    /// 0 means full HP.
    int bornHp = 0;
    bool isIllusion = false;
    bool isNewRescue = false;
    bool isDropScissor = false;
    bool isDebugAddCharacter = false;
};

}  // namespace hx
