/*
 * Keeps a card's values, skills and relics in step with the configuration tables and with the
 * outcome of a fight. Base values come from the role and its group, and UpdateFromBattleActorInfo
 * writes back what a fight changed. RecalcAttribute and GetSkills combine the card with its relics
 * on request and store nothing. Skill entries have two sources: the role's own list, with
 * positions from 1 and spell type 0, or a finished fight, with positions from 0 and the spell type
 * of the list they came from.
 */
#include "player/records/card_info.h"

#include <algorithm>

#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/base/battle_define.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/collection/group_template.h"
#include "config/collection/relics_template.h"
#include "engine/core/format.h"
#include "player/me.h"
#include "player/records/battle_result.h"

namespace hx {
namespace {

constexpr int SPELL_INITIATIVE = static_cast<int>(SkillSpellType::Initiative);
constexpr int SPELL_PASSIVE = static_cast<int>(SkillSpellType::Passive);

SkillPtr NewSkill(int position, int skillUniqueId, int spellType) {
    const auto& row = SkillTemplateManager::Instance().Require(skillUniqueId);
    return std::make_shared<SkillInfo>(SkillInfo{position, row.Level, row.SkillUniqueId, spellType});
}

// A rule other than None and the two attack kinds suits no card.
bool Suits(RelicEffectRuleType rule, SkillType attackKind) {
    return rule == RelicEffectRuleType::None ||
           (rule == RelicEffectRuleType::MeleeAttack && attackKind == SkillType::MeleeAttack) ||
           (rule == RelicEffectRuleType::RangedAttack && attackKind == SkillType::RangedAttack);
}

void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

bool DoublesRelics(int roleId) {
    return roleId == BattleDefine::ROLEID_XUNLU_KAOGUXUEZHE || roleId == BattleDefine::ROLEID_XUNLU_KEXUEJIA;
}

}  // namespace

void SkillInfo::Describe(Fields& fields) {
    fields("id", id)("level", level)("configId", configId)("spellType", spellType);
}

void CardInfo::Describe(Fields& fields) {
    fields("id", id)("configId", configId)("maxHp", maxHp)("currentHp", currentHp)("exp", exp);
    fields("weaponTypeId", weaponTypeId)("attackPoint", attackPoint)("attackSpeed", attackSpeed);
    fields("quality", quality)("isLineup", isLineup);
    fields("cardItems", cardItems)("consumables", consumables)("skills", skills);
}

// The level belongs to the player's group, so cards whose roles share a group share it.
int CardInfo::GetGroupLevel() const {
    return Me::Instance().Player->GetGroupLevel(RoleTemplateManager::Instance().Require(configId).GroupId);
}

// Also heals the card fully: a BaseHp of 100 with an HpRate of 1.5 sets both maxHp and currentHp
// to 150. Attack speed comes from the group alone.
void CardInfo::UpdateBaseProperties(const RoleTemplateExt& role) {
    const auto& group = GroupTemplateManager::Instance().Require(role.GroupId);
    maxHp = group.BaseHp * role.HpRate;
    currentHp = maxHp;
    attackPoint = group.BaseAp * role.ApRate;
    attackSpeed = group.BaseAs;
    quality = role.JobLevel;
}

// Empties the lists in place, so a card that shares them through Update loses its items too.
// Skills stay; ResetSkill restores those.
void CardInfo::Reset() {
    cardItems->Clear();
    consumables->Clear();
    UpdateBaseProperties(RoleTemplateManager::Instance().Require(configId));
}

void CardInfo::ResetSkill() { TakeSkills(RoleTemplateManager::Instance().Require(configId)); }

void CardInfo::TakeSkills(const RoleTemplateExt& role) {
    // A role without skills leaves the card's present list as it is.
    if (role.SkillUniqueIds.empty()) return;
    skills = NewList<SkillPtr>();
    for (const int skillUniqueId : role.SkillUniqueIds) skills->Add(NewSkill(skills->Count() + 1, skillUniqueId, 0));
}

// The item lists are shared with the other card, not copied, so a later change to one shows in
// both. Experience, weapon, attack values and skills are not taken over.
void CardInfo::Update(const CardInfo& info) {
    id = info.id;
    configId = info.configId;
    maxHp = info.maxHp;
    currentHp = info.currentHp;
    quality = info.quality;
    isLineup = info.isLineup;
    cardItems = info.cardItems;
    consumables = info.consumables;
}

void CardInfo::UpdateFromBattleActorInfo(const BattleActor& battleActor, bool isDeadLineDown) {
    currentHp = battleActor.hp;
    exp = battleActor.exp;
    weaponTypeId = static_cast<int>(battleActor.weaponType);
    // Comes after the values above are written, because taking the card off the lineup also saves
    // the record.
    if (battleActor.hp < 1 && isDeadLineDown) Me::Instance().SetCardLineup(id, false, Vec3(0));

    const bool hasSkills = !battleActor.initiaiveSkills.empty() || !battleActor.passiveSkills.empty();
    // Skills are taken back only for the player's own unit, and an actor without skills does not
    // empty the list.
    if (!hasSkills || !battleActor.isPlayer) return;

    if (!skills) skills = NewList<SkillPtr>();
    skills->Clear();
    for (int position = 0; const int skillUniqueId : battleActor.initiaiveSkills) {
        skills->Add(NewSkill(position++, skillUniqueId, SPELL_INITIATIVE));
    }
    // Positions start at 0 again, so an active and a passive skill can share an id; the spell type
    // tells them apart. The level comes from the fight, since AddOrReplaceSkill raises it there,
    // and not from the skill's row.
    for (int position = 0; const SkillItem& skill : battleActor.passiveSkills) {
        skills->Add(std::make_shared<SkillInfo>(SkillInfo{position++, skill.level, skill.uniqueId, SPELL_PASSIVE}));
    }
}

// Starts from the defaults of the role at its group level, so the card's stored maxHp and
// attackPoint play no part.
BattleAttributeContainer CardInfo::RecalcAttribute() const {
    auto container = BattleAttributeContainer::GetDefaultAttributeContainer(configId, GetGroupLevel());
    for (const ItemPtr& relic : *cardItems) {
        for (const BattleAttribute& attribute : RelicsTemplateManager::Instance().Require(relic->configId).attributes) {
            container.Overlay(attribute.attributeType, attribute.currentValue);
            // For these roles a relic counts twice: an attribute of 10 is overlaid two times.
            if (DoublesRelics(configId)) container.Overlay(attribute.attributeType, attribute.currentValue);
        }
    }
    return container;
}

std::vector<int> CardInfo::GetSkills() const {
    auto& skillRows = SkillTemplateManager::Instance();
    std::vector<int> ids;
    // Stays at Skill when the card has no attack skill, and then only relics without a rule suit.
    SkillType attackKind = SkillType::Skill;
    for (const SkillPtr& skill : SkillsOrNone()) {
        const auto& row = skillRows.Require(skill->configId);
        AddOnce(ids, row.SkillUniqueId);
        // The relic loop needs the final value, so all skills are read first; with several attack
        // skills the last one decides. After a MeleeAttack row, a relic for ranged attacks adds
        // nothing.
        if (row.SkillType != SkillType::Skill) attackKind = row.SkillType;
    }
    for (const ItemPtr& item : *cardItems) {
        const auto& relic = RelicsTemplateManager::Instance().Require(item->configId);
        if (relic.SkillId != 0 && Suits(relic.ExEffectRule, attackKind)) {
            AddOnce(ids, skillRows.Require(relic.SkillId).SkillUniqueId);
        }
    }
    return ids;
}

int CardInfo::GetSkillLevel(int skillId) const {
    for (const SkillPtr& skill : SkillsOrNone()) {
        // The id compared is the skill's configId, not its position. Active skills are passed
        // over, and 0 means that no other entry matched.
        if (skill->spellType != SPELL_INITIATIVE && skill->configId == skillId) return skill->level;
    }
    return 0;
}

std::string CardInfo::GetSkillLog() const {
    std::string log;
    for (const SkillPtr& skill : SkillsOrNone()) {
        const auto& row = SkillTemplateManager::Instance().Require(skill->configId);
        log += Format("name:{0} level:{1}\n\n", row.Name, skill->level);
    }
    return log;
}

// Lets callers loop without a null check. The vector is a copy, but its pointers lead to the
// card's own entries.
std::vector<SkillPtr> CardInfo::SkillsOrNone() const { return skills ? Snapshot(*skills) : std::vector<SkillPtr>(); }

}  // namespace hx
