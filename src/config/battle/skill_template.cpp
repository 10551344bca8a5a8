/*
 * Bakes a skill row into a record that points at its executions, effects, target rule and trigger,
 * and indexes the rows by skill id and level. The bake queries the alert, target, execution,
 * effect and trigger tables, and executions query the clip tables, so all of these must be able to
 * answer first. `OnInitFinish` fills the index that `GetSkillByIdLevel` reads; both build their
 * keys with `GetKeyByIdLevel` and must go on doing so.
 */
#include "config/battle/skill_template.h"

#include "config/battle/alert_template.h"
#include "config/battle/row_baker.h"
#include "config/language_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {

void SkillTemplate::Describe(Fields& fields) {
    fields("SkillUniqueId", SkillUniqueId);
    fields("Name", Name);
    fields("IsComplete", IsComplete);
    fields("IsDisplay", IsDisplay);
    fields("LimitWeapons", LimitWeapons);
    fields("SkillId", SkillId);
    fields("ConflictSkills", ConflictSkills);
    fields("Level", Level);
    fields("NextSkill", NextSkill);
    fields("NameLanguage", NameLanguage);
    fields("DesLanguage", DesLanguage);
    fields("SkillType", SkillType);
    fields("SkillSpellType", SkillSpellType);
    fields("Executions", Executions);
    fields("Effects", Effects);
    fields("BuffUniqueIds", BuffUniqueIds);
    fields("NeedPower", NeedPower);
    fields("AlertId", AlertId);
    fields("ImmuneNegativeBuff", ImmuneNegativeBuff);
    fields("TargetSelectId", TargetSelectId);
    fields("TriggerId", TriggerId);
    fields("IconPath", IconPath);
}

SkillTemplateData SkillTemplateData::Bake(const SkillTemplate& row) {
    SkillTemplateData data;
    data.SkillUniqueId = row.SkillUniqueId;
    data.SkillId = row.SkillId;
    data.Level = row.Level;
    data.IsComplete = row.IsComplete;
    data.AlertId = row.AlertId;
    data.NeedPower = row.NeedPower;
    data.ImmuneNegativeBuff = row.ImmuneNegativeBuff;
    data.SkillSpellType = row.SkillSpellType;
    data.SkillType = row.SkillType;
    // The message says that the skill has no skill type filled in. Throwing here keeps such a row
    // from ever becoming a record.
    if (row.SkillType == hx::SkillType::Error) throw Error("技能没有填技能类型 SkillUniqueId: {0}", row.SkillUniqueId);

    const RowBaker baker("Skill", row.SkillUniqueId);
    data.ConflictSkillIds = baker.List(row.ConflictSkills);
    data.LimitWeapons = baker.List(row.LimitWeapons);
    // Weapon types with the values 1 and 3 give 2 + 8 = 10, so a weapon can be tested with one AND
    // instead of a search. An empty list gives 0.
    data.LimitWeaponBit = BitSet(row.LimitWeapons);
    data.Executions = baker.List(row.Executions);
    data.EffectIds = baker.List(row.Effects);
    data.BuffUniqueIds = baker.List(row.BuffUniqueIds);

    // Alert 0 means none: it is not looked up, and `AlertType` stays at value 0.
    if (row.AlertId != 0) data.AlertType = AlertTemplateAsset::Instance().GetItemTemplate(row.AlertId).AlertType;
    // A row without a target rule borrows the shared "no target" rule, so `IsTriggerNeedTarget`
    // can follow the pointer without a special case. The target table therefore has to contain
    // that id.
    const int targetSelectId =
        row.TargetSelectId != 0 ? row.TargetSelectId : TargetSelectTemplateData::TARGET_SELECT_ID_NO_TARGET;
    data.targetSelectDataReference = TargetSelectTemplateAsset::Instance().GetItemReference(targetSelectId);
    // Pointers are added in the order of the ids, so index i means the same execution in both
    // lists. The pointer list has a size of its own, 15, apart from the limit that `baker.List`
    // checked.
    for (int id : data.Executions)
        data.ExecutionTemplateDatas.push_back(ExecutionTemplateAsset::Instance().GetItemReference(id));
    for (int id : data.EffectIds)
        data.SkillEffectTemplateDatas.push_back(SkillEffectTemplateAsset::Instance().GetItemReference(id));
    data.TriggerTypeId = row.TriggerId;
    data.hasTriggerData = row.TriggerId != 0;
    if (data.hasTriggerData)
        data.triggerDataReference = TriggerTemplateAsset::Instance().GetItemReference(row.TriggerId);
    return data;
}

std::string SkillTemplateExt::Title() const { return LanguageTemplateManager::GetText(NameLanguage); }

std::string SkillTemplateExt::Description() const { return LanguageTemplateManager::GetText(DesLanguage); }

void SkillTemplateManager::OnInitFinish() {
    for (Row& row : Rows()) {
        // Rows with a 0 in either number stay out of the index and can be found only by
        // `SkillUniqueId`.
        if (row.SkillId == 0 || row.Level == 0) continue;
        // `emplace` does not replace an entry but reports false, which is how a second row for the
        // same skill and level is caught. The map keeps addresses of rows, so the rows must not
        // move afterwards.
        if (!_skillDictByIdLevel.emplace(GetKeyByIdLevel(row.SkillId, row.Level), &row).second) {
            throw Error("Skill {0}: skill id {1} at level {2} is already in {3}", row.SkillUniqueId, row.SkillId,
                        row.Level, NAME);
        }
    }
}

SkillTemplateExt* SkillTemplateManager::GetSkillByIdLevel(int id, int level) {
    // `find` is used because `operator[]` would insert a null entry for each level that does not
    // exist.
    const auto found = _skillDictByIdLevel.find(GetKeyByIdLevel(id, level));
    return found == _skillDictByIdLevel.end() ? nullptr : found->second;
}

int64_t SkillTemplateManager::GetKeyByIdLevel(int id, int level) {
    constexpr uint32_t LEVELS_PER_SKILL = 100;
    // Skill 1203 at level 4 becomes 120304; level 100 would give 120400, the key of skill 1204 at
    // level 0. The arithmetic is unsigned because signed overflow is undefined. The result is cut
    // to 32 bits before it widens, so ids above 21474836 wrap round.
    return static_cast<int32_t>(static_cast<uint32_t>(id) * LEVELS_PER_SKILL + static_cast<uint32_t>(level));
}

}  // namespace hx
