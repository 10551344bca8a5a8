#pragma once

#include <string>
#include <vector>

#include "player/records/item_info.h"

namespace hx {

class RoleTemplateExt;
struct BattleActor;
class BattleAttributeContainer;

/// One skill of a card.
struct SkillInfo {
    void Describe(Fields& fields);

    /// Position in the card's list.
    int id = 0;
    int level = 0;
    /// The skill's unique id.
    int configId = 0;
    /// 0 for a skill from the role table; a `SkillSpellType` for one brought back from a fight.
    int spellType = 0;
};

/// The hero or one partner, as it is carried from fight to fight.
struct CardInfo {
    static constexpr int TYPE_PARTNER = 1;
    static constexpr int TYPE_HERO = 2;
    static constexpr int MAX_RELICS = 3;

    void Describe(Fields& fields);

    /// The player's level in this card's partner group.
    int GetGroupLevel() const;
    /// Takes hit points (healing fully), attack and quality from a role.
    void UpdateBaseProperties(const RoleTemplateExt& role);
    /// Drops what the card carries and returns it to its role's base properties.
    void Reset();
    /// Takes the skills of a role, if that has any.
    void TakeSkills(const RoleTemplateExt& role);
    /// `TakeSkills` of the card's own role.
    void ResetSkill();
    /// Takes over identity, hit points, quality and the lineup flag, and shares the item lists.
    void Update(const CardInfo& info);
    /// Brings back what a fight changed. With `isDeadLineDown`, a dead card leaves the lineup.
    void UpdateFromBattleActorInfo(const BattleActor& battleActor, bool isDeadLineDown);

    /// The role's attributes at the group's level, with the relics' on top.
    BattleAttributeContainer RecalcAttribute() const;
    /// Unique ids of the card's own skills, then of the relic skills that suit its way of attacking.
    std::vector<int> GetSkills() const;
    /// The level of a skill that is not an initiative one; 0 when the card lacks it.
    int GetSkillLevel(int skillId) const;
    /// A copy of `skills`, empty when there is no list.
    std::vector<SkillPtr> SkillsOrNone() const;
    /// One line for each skill, for debugging.
    std::string GetSkillLog() const;

    /// Tells the kind of card too: see `Me::GetCardType`.
    int64_t id = 0;
    /// Id in the role table.
    int configId = 0;
    double maxHp = 0;
    /// 0 or less for a dead card.
    double currentHp = 0;
    double exp = 0;
    int weaponTypeId = 0;
    double attackPoint = 0;
    double attackSpeed = 0;
    /// The role's job level.
    int quality = 1;
    bool isLineup = false;
    /// Relics; partners only.
    SharedList<ItemPtr> cardItems = NewList<ItemPtr>();
    /// The hero only.
    SharedList<ItemPtr> consumables = NewList<ItemPtr>();
    /// Null while the card's role has given it none.
    SharedList<SkillPtr> skills;
};

}  // namespace hx
