/*
 * Updates the skills a card holds in a fight and finds units in a battle result. AddOrReplaceSkill
 * looks for the same skill among those held and falls back on CollectSkill, which files a skill by
 * its spell type. The lists hold unique ids, so comparing skills means looking up their rows.
 */
#include "player/records/battle_result.h"

#include <algorithm>

#include "config/battle/skill_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

const SkillTemplateExt& SkillRow(int skillUniqueId) { return SkillTemplateManager::Instance().Require(skillUniqueId); }

}  // namespace

void BattleActor::AddOrReplaceSkill(const SkillTemplateExt& skillTemplateExt) {
    // Compares SkillId because the unique id differs between levels of one skill.
    const auto isSameSkill = [&](int uniqueId) { return SkillRow(uniqueId).SkillId == skillTemplateExt.SkillId; };
    if (skillTemplateExt.SkillSpellType == SkillSpellType::Initiative) {
        if (const auto held = std::ranges::find_if(initiaiveSkills, isSameSkill); held != initiaiveSkills.end()) {
            *held = skillTemplateExt.SkillUniqueId;
            return;
        }
    } else if (skillTemplateExt.SkillSpellType == SkillSpellType::Passive) {
        // A passive skill counts its level in the list: one held at level 2 goes to 3.
        if (const auto held = std::ranges::find_if(passiveSkills, isSameSkill, &SkillItem::uniqueId);
            held != passiveSkills.end()) {
            *held = {skillTemplateExt.SkillUniqueId, held->level + 1};
            return;
        }
    }
    // Reached when no held skill matched. A skill that is neither active nor passive is dropped
    // there.
    CollectSkill(skillTemplateExt, 1);
}

void BattleActor::CollectSkill(const SkillTemplateExt& skillTemplateExt, int level) {
    if (skillTemplateExt.SkillSpellType == SkillSpellType::Passive) {
        passiveSkills.push_back({skillTemplateExt.SkillUniqueId, level});
    } else if (skillTemplateExt.SkillSpellType == SkillSpellType::Initiative) {
        initiaiveSkills.push_back(skillTemplateExt.SkillUniqueId);
    }
}

std::string BattleActor::GetSkillLog() const {
    std::string text;
    for (const int uniqueId : initiaiveSkills) text += Format("name:{0}\n\n", SkillRow(uniqueId).Name);
    for (const SkillItem& item : passiveSkills)
        text += Format("name:{0} level:{1}\n\n", SkillRow(item.uniqueId).Name, item.level);
    return text;
}

// The actor is writable even through a const result, since the entries are shared pointers; a
// change to the hero's entry shows in playerActor too.
BattleActor& BattleResult::GetActor(std::int64_t uid) const {
    for (const auto& entry : actorDatas) {
        if (entry->actor.uid == uid) return entry->actor;
    }
    throw Error("No unit of the result has the uid {0}", uid);
}

}  // namespace hx
