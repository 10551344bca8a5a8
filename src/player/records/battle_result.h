#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/journey/drop_item_data.h"

namespace hx {

struct SkillTemplateExt;

struct SkillItem {
    int uniqueId = 0;
    int level = 0;

    bool operator==(const SkillItem&) const = default;
};

/// A card as it enters or leaves a fight.
struct BattleActor {
    /// The card's id.
    std::int64_t uid = 0;
    bool isPlayer = false;
    bool isNewRescue = false;
    WeaponType weaponType{};
    ArmorType armorType{};
    int templateId = 0;
    int hp = 0;
    int exp = 0;
    std::vector<int> initiaiveSkills;
    std::vector<SkillItem> passiveSkills;

    /// Takes a skill chosen at a level-up: it replaces another level of the same skill, or is appended.
    void AddOrReplaceSkill(const SkillTemplateExt& skillTemplateExt);

    /// Appends an active or passive skill. An active skill's row carries its level.
    void CollectSkill(const SkillTemplateExt& skillTemplateExt, int level);

    std::string GetSkillLog() const;
};

struct BattleResultActor {
    BattleActor actor;
    int damage = 0;
};

/// The outcome of a fight, as the settlement hands it to the battle scene.
struct BattleResult {
    bool isWin = false;
    /// In the order in which the units joined the fight, which is the order in which freed captives become cards.
    std::vector<std::shared_ptr<BattleResultActor>> actorDatas;
    /// The hero's entry of `actorDatas`.
    std::shared_ptr<BattleResultActor> playerActor;
    /// By item id.
    std::map<int, DropItemData> dropItems;
    /// For each package its item count, then its item ids.
    std::vector<int> relicsPackage;
    int levelUpThisGame = 0;

    const std::shared_ptr<BattleResultActor>& GetPlayerActor() const { return playerActor; }

    /// Throws when no unit has that uid.
    BattleActor& GetActor(std::int64_t uid) const;
};

}  // namespace hx
