/*
 * Bakes a role's key numbers and derives its texts, asset paths and starting skills from the row.
 * Paths, full names and skills are built on first use and kept in mutable members, so these const
 * getters do write to the row, and two threads must not make the first call together. `Title` and
 * `Description` ask the language table each time, while the full names keep their old text until
 * `ClearNameCaches` runs.
 */
#include "config/battle/role_template.h"

#include "app/base/util/utils.h"
#include "config/battle/skill_template.h"
#include "config/collection/group_template.h"
#include "config/language_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {

void RoleTemplate::SellPrice_::Describe(Fields& fields) {
    fields("ItemId", ItemId);
    fields("PriceNum", PriceNum);
}

// Pairs each column name with its member. A new member needs a line here as well, or it is not
// visited with the others.
void RoleTemplate::Describe(Fields& fields) {
    fields("RoleId", RoleId);
    fields("GroupId", GroupId);
    fields("Type", Type);
    fields("Name", Name);
    fields("NameLanguage", NameLanguage);
    fields("Desc", Desc);
    fields("Scale", Scale);
    fields("Bundle", Bundle);
    fields("Model", Model);
    fields("SkinName", SkinName);
    fields("IconBundle", IconBundle);
    fields("Avatar", Avatar);
    fields("FullAvatar", FullAvatar);
    fields("ColliderRadius", ColliderRadius);
    fields("ColliderOffset", ColliderOffset);
    fields("HpOffset", HpOffset);
    fields("HurtNumOffset", HurtNumOffset);
    fields("SkillUniqueIds", SkillUniqueIds);
    fields("AI", AI);
    fields("Abilitys", Abilitys);
    fields("AttackType", AttackType);
    fields("DamType", DamType);
    fields("ArmorType", ArmorType);
    fields("ApRate", ApRate);
    fields("HpRate", HpRate);
    fields("JobLevel", JobLevel);
    fields("Mass", Mass);
    fields("EvolutionNeeds", EvolutionNeeds);
    fields("EvolutionTypes", EvolutionTypes);
    fields("DropIds", DropIds);
    fields("SellPrices", SellPrices);
}

// Only these three numbers go into the baked record; whoever needs other columns has to use the
// full row.
RoleTemplateData RoleTemplateData::Bake(const RoleTemplate& row) {
    RoleTemplateData data;
    data.RoleId = row.RoleId;
    data.GroupId = row.GroupId;
    data.JobLevel = row.JobLevel;
    return data;
}

std::string RoleTemplateExt::Title() const { return LanguageTemplateManager::GetText(NameLanguage); }

std::string RoleTemplateExt::Description() const { return LanguageTemplateManager::GetText(Desc); }

const std::string& RoleTemplateExt::AvatarPath() const {
    // An empty string means "not built yet". `ClearNameCaches` leaves the paths alone, so a later
    // change to the bundle or the file name would not show.
    if (_avatarPath.empty()) _avatarPath = Utils::ConcatBundlePath(IconBundle, Avatar, "png");
    return _avatarPath;
}

const std::string& RoleTemplateExt::ModelPath() const {
    if (_modelPath.empty()) _modelPath = Utils::ConcatBundlePath(Bundle, Model, "prefab");
    return _modelPath;
}

// Returns a copy, unlike the path getters, so text that a caller holds outlives `ClearNameCaches`.
std::string RoleTemplateExt::FullName() const {
    if (_fullName.empty()) _fullName = NameWithGroup(' ');
    return _fullName;
}

std::string RoleTemplateExt::FullNameFormmated() const {
    if (_fullNameFormmated.empty()) _fullNameFormmated = NameWithGroup('\n');
    return _fullNameFormmated;
}

void RoleTemplateExt::ClearNameCaches() {
    // Emptying the strings is enough, because the getters take an empty one as the signal to
    // rebuild.
    _fullName.clear();
    _fullNameFormmated.clear();
}

std::string RoleTemplateExt::NameWithGroup(char separator) const {
    // Group 0 stands for no group and is not looked up. With a group titled "Elf" and a role
    // titled "Archer" the result is "Elf", the separator, "Archer"; without a group the text
    // begins with the separator.
    const std::string group = GroupId == 0 ? "" : GroupTemplateManager::Instance().Require(GroupId).Title();
    return group + separator + Title();
}

const std::vector<BattleSkillData>& RoleTemplateExt::GetSkillDatas() const {
    if (_skillDatas.empty()) {
        // Filled on the side and moved in at the end: if a lookup throws halfway, the cache is
        // still empty and the next call starts over instead of returning part of the list.
        std::vector<BattleSkillData> skills;
        for (int id : SkillUniqueIds) skills.push_back({id, SkillTemplateManager::Instance().Require(id).Level});
        _skillDatas = std::move(skills);
    }
    return _skillDatas;
}

RoleTemplateExt* RoleTemplateManager::GetTemplateByGroupId(int groupId) {
    Row* role = FirstWhere([groupId](const Row& row) { return row.GroupId == groupId; });
    if (!role) throw Error("{0} has no role of group {1}", NAME, groupId);
    return role;
}

}  // namespace hx
