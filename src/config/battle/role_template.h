#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/battle_skill_data.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// A kind of unit: a hero, a partner, a monster or a summon.
struct RoleTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "rolesConfig";

    struct SellPrice_ : IGeneratorObject {
        int ItemId = 0;
        int PriceNum = 0;

        void Describe(Fields& fields) override;
    };

    int RoleId = 0;
    int GroupId = 0;
    RoleType Type{};
    /// For logs; players see `NameLanguage`.
    std::string Name;
    std::string NameLanguage;
    std::string Desc;
    double Scale = 0;
    std::string Bundle;
    std::string Model;
    std::string SkinName;
    std::string IconBundle;
    std::string Avatar;
    std::string FullAvatar;
    double ColliderRadius = 0;
    double ColliderOffset = 0;
    double HpOffset = 0;
    double HurtNumOffset = 0;
    std::vector<int> SkillUniqueIds;
    /// The script in the AI table.
    int AI = 0;
    /// Six ratings from 0 to 6, drawn as the card's polygon.
    std::vector<int> Abilitys;
    RoleAttackType AttackType{};
    DamageType DamType{};
    hx::ArmorType ArmorType{};
    /// Factors on the group's attack and maximum HP.
    double ApRate = 0;
    double HpRate = 0;
    /// The tier.
    int JobLevel = 0;
    int Mass = 0;
    /// The kind of evolution, then its condition: [1, number of equal cards] or [2, relic].
    std::vector<int> EvolutionNeeds;
    /// The roles that it evolves into.
    std::vector<int> EvolutionTypes;
    std::vector<int> DropIds;
    std::vector<SellPrice_> SellPrices;

    void Describe(Fields& fields) override;
};

struct RoleTemplateData {
    int RoleId = 0;
    int GroupId = 0;
    int JobLevel = 0;

    static RoleTemplateData Bake(const RoleTemplate& row);
};

class RoleTemplateExt : public BakedRow<RoleTemplate, RoleTemplateData> {
public:
    std::string Title() const;
    std::string Description() const;
    hx::RoleType RoleType() const { return Type; }
    bool AttackTypeIsMelee() const { return AttackType == RoleAttackType::Melee; }

    const std::string& AvatarPath() const;
    const std::string& ModelPath() const;

    /// The group's title and the role's, on one line and on two. Both are kept until `ClearNameCaches`.
    std::string FullName() const;
    std::string FullNameFormmated() const;
    void ClearNameCaches();

    /// The starting skills, each at the level of its row.
    const std::vector<BattleSkillData>& GetSkillDatas() const;

    void OnInit() override { RequireNonNegativeId(RoleId); }

private:
    std::string NameWithGroup(char separator) const;

    mutable std::string _avatarPath;
    mutable std::string _modelPath;
    mutable std::string _fullName;
    mutable std::string _fullNameFormmated;
    mutable std::vector<BattleSkillData> _skillDatas;
};

class RoleTemplateManager : public ConfigSingleExtend<RoleTemplateManager, RoleTemplateExt> {
public:
    static constexpr std::string_view NAME = "RoleTemplateManager";
    static int GetId(const Row& row) { return row.RoleId; }

    /// The group's first role. Never null: throws when the group has none.
    Row* GetTemplateByGroupId(int groupId);
};

class RoleTemplateAsset : public TemplateAsset<RoleTemplateAsset, RoleTemplateManager, RoleTemplateData> {
public:
    static constexpr std::string_view NAME = "RoleTemplateAsset";
};

}  // namespace hx
