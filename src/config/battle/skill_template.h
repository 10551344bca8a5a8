#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/execution_template.h"
#include "config/battle/skill_effect_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/template_asset.h"
#include "config/battle/trigger_template.h"
#include "config/config_single.h"

namespace hx {

/// One skill at one level: a basic attack, an aimed skill, a passive or a step of a script.
struct SkillTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "SkillsConfig";

    int SkillUniqueId = 0;
    /// For logs; players see `NameLanguage`.
    std::string Name;
    /// A level-up may offer it.
    bool IsComplete = false;
    /// It is shown in the hero's skill list.
    bool IsDisplay = false;
    std::vector<WeaponType> LimitWeapons;
    /// Shared by all levels of the skill.
    int SkillId = 0;
    std::vector<int> ConflictSkills;
    int Level = 0;
    int NextSkill = 0;
    std::string NameLanguage;
    std::string DesLanguage;
    hx::SkillType SkillType{};
    hx::SkillSpellType SkillSpellType{};
    /// The timeline.
    std::vector<int> Executions;
    /// Both applied when the skill hits.
    std::vector<int> Effects;
    std::vector<int> BuffUniqueIds;
    int NeedPower = 0;
    int AlertId = 0;
    /// While the skill runs.
    bool ImmuneNegativeBuff = false;
    /// 0 for no target.
    int TargetSelectId = 0;
    int TriggerId = 0;
    std::string IconPath;

    void Describe(Fields& fields) override;
};

struct SkillTemplateData {
    int SkillUniqueId = 0;
    int SkillId = 0;
    int Level = 0;
    IdList BuffUniqueIds;
    IdList EffectIds;
    IdList Executions;
    IdList ConflictSkillIds;
    FixedList<const ExecutionTemplateData*, 15> ExecutionTemplateDatas;
    bool IsComplete = false;
    /// Bit n is set for the weapon type of value n.
    int LimitWeaponBit = 0;
    FixedList<WeaponType, MAX_BAKED_LIST_SIZE> LimitWeapons;
    /// Not filled from the row.
    std::string_view Name;
    int AlertId = 0;
    hx::AlertType AlertType{};
    int NeedPower = 0;
    bool ImmuneNegativeBuff = false;
    FixedList<const SkillEffectTemplateData*, MAX_BAKED_LIST_SIZE> SkillEffectTemplateDatas;
    hx::SkillSpellType SkillSpellType{};
    hx::SkillType SkillType{};
    const TargetSelectTemplateData* targetSelectDataReference = nullptr;
    int TriggerTypeId = 0;
    const TriggerTemplateData* triggerDataReference = nullptr;
    bool hasTriggerData = false;

    const TargetSelectTemplateData& TargetSelectData() const { return Follow(targetSelectDataReference); }
    const TriggerTemplateData& TriggerData() const { return Follow(triggerDataReference); }
    bool IsAttack() const { return IsMeleeAttack() || IsRangedAttack(); }
    bool IsMeleeAttack() const { return SkillType == hx::SkillType::MeleeAttack; }
    bool IsRangedAttack() const { return SkillType == hx::SkillType::RangedAttack; }
    bool IsTriggerNeedTarget() const {
        return TargetSelectData().SkillTargetSelectType != SkillTargetSelectType::NoTarget;
    }

    static SkillTemplateData Bake(const SkillTemplate& row);
};

struct SkillTemplateExt : BakedRow<SkillTemplate, SkillTemplateData> {
    static constexpr std::string_view ClassName = "SkillTemplateExt";

    int Id() const { return SkillId; }
    std::string Title() const;
    std::string Description() const;
};

class SkillTemplateManager : public ConfigSingleExtend<SkillTemplateManager, SkillTemplateExt> {
public:
    static constexpr std::string_view NAME = "SkillTemplateManager";
    static int GetId(const Row& row) { return row.SkillUniqueId; }

    /// Null when the skill has no row at that level.
    Row* GetSkillByIdLevel(int id, int level);

    /// Distinct for distinct skills as long as levels stay below 100.
    static int64_t GetKeyByIdLevel(int id, int level);

private:
    void OnInitFinish() override;

    std::unordered_map<int64_t, Row*> _skillDictByIdLevel;
};

class SkillTemplateAsset : public TemplateAsset<SkillTemplateAsset, SkillTemplateManager, SkillTemplateData> {
public:
    static constexpr std::string_view NAME = "SkillTemplateAsset";
};

}  // namespace hx
