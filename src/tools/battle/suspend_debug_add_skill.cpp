/*
 * Edits the skills on the hero's card from a developer's dropdown on the pause menu. Awake narrows
 * the skills to those that the worn weapon allows and keeps their ids beside the options. A click
 * leads to AddSkill, which changes the hero's list through ChangeLevel or Learn, remembers the id
 * and refreshes the menu.
 */
#include "tools/battle/suspend_debug_add_skill.h"

#include "battle/hud/popups/suspend_view.h"
#include "config/battle/skill_template.h"
#include "config/collection/equip_template.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utils.h"
#include "engine/scene/engine.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "player/me.h"
#include "tools/battle/debug_controls.h"

namespace hx {
namespace {

// Differs from the key of BattleDebugView, so each panel remembers its own last skill.
constexpr const char* LAST_SKILL_KEY = "FormationDebugLastAddSkill";
constexpr unsigned WEAPON_BITS = 32;

bool SuitsWornWeapon(const RowOption& skill) {
    const int weaponId = Me::Instance().Player->weapon->Value()->configId;
    const auto kind = static_cast<unsigned>(EquipTemplateManager::Instance().Require(weaponId).SubType);
    const auto allowed =
        static_cast<unsigned>(SkillTemplateAsset::Instance().GetItemReference(skill.id)->LimitWeaponBit);
    // The weapon's SubType is a bit position in the skill's mask. With a mask of 5, binary 101,
    // subtype 2 gives 5 >> 2 = 1 and suits, while subtype 1 gives 2, whose lowest bit is 0, and
    // does not. The remainder keeps the shift below 32, as a shift by the full width is undefined.
    return (allowed >> (kind % WEAPON_BITS) & 1U) != 0;
}

// Rows that are levels of one skill share a SkillId, while SkillUniqueId names a single level. The
// first skill on the card with the same SkillId takes over the row's id and level; if the hero has
// none, the card stays unchanged.
void ChangeLevel(const ObservableList<SkillPtr>& skills, const SkillTemplateExt& row) {
    for (const SkillPtr& skill : skills) {
        if (SkillTemplateManager::Instance().Require(skill->configId).SkillId != row.SkillId) continue;
        skill->configId = row.SkillUniqueId;
        skill->level = row.Level;
        return;
    }
}

// Matches the exact id, unlike ChangeLevel, so a skill already on the card gets the new level
// instead of a second entry.
void Learn(ObservableList<SkillPtr>& skills, int skillUniqueId, int level) {
    for (const SkillPtr& skill : skills) {
        if (skill->configId != skillUniqueId) continue;
        skill->level = level;
        return;
    }
    skills.Add(std::make_shared<SkillInfo>(SkillInfo{.level = level, .configId = skillUniqueId}));
}

}  // namespace

REGISTER_COMPONENT(SuspendDebugAddSkill);

std::optional<int> SuspendDebugAddSkill::GetLastClickSkill() {
    return ParseInt(Engine::Current().GetPreferences().GetString(LAST_SKILL_KEY));
}

void SuspendDebugAddSkill::SaveLastAddSkill(int templateId) {
    Engine::Current().GetPreferences().SetString(LAST_SKILL_KEY, ToText(templateId));
}

void SuspendDebugAddSkill::Describe(Fields& fields) {
    fields("dropDownSkill", dropDownSkill)("inputSkillLevel", inputSkillLevel);
    fields.Action("OnClickAddSkill", this, &SuspendDebugAddSkill::OnClickAddSkill);
}

void SuspendDebugAddSkill::Awake() {
    // A menu that was assigned beforehand is kept.
    if (!suspendView) suspendView = GetComponentInParent<SuspendView>();
    std::vector<RowOption> skills = SkillOptions();
    // Tested once, against the weapon worn at this moment; a later change of weapon does not alter
    // the list.
    std::erase_if(skills, std::not_fn(SuitsWornWeapon));
    skillUniqueIdList = FillRowDropdown(*dropDownSkill, skills, "", GetLastClickSkillUniqueId());
    FollowDeveloperSwitch(*this);
}

void SuspendDebugAddSkill::OnClickAddSkill() {
    if (const std::optional<int> skill = ChosenId(*dropDownSkill, skillUniqueIdList)) AddSkill(*skill);
}

void SuspendDebugAddSkill::AddSkill(int skillUniqueId) {
    const SkillTemplateExt& row = SkillTemplateManager::Instance().Require(skillUniqueId);
    ObservableList<SkillPtr>& skills = *Me::Instance().GetPlayerHero()->skills;
    // The typed level counts only in the other branch, where text that does not parse means level
    // 1. Here the level comes from the row itself.
    if (row.NextSkill > 0) {
        ChangeLevel(skills, row);
    } else {
        Learn(skills, skillUniqueId, ParseInt(inputSkillLevel->GetText()).value_or(1));
    }
    // Stores the id for the next preselection, even if ChangeLevel found nothing to replace.
    SaveLastAddSkill(skillUniqueId);
    // Comes last, so that the menu is refreshed from the changed card.
    suspendView->Refresh();
}

}  // namespace hx
