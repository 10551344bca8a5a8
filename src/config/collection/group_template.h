#pragma once

#include <string>
#include <string_view>

#include "config/config_single.h"

namespace hx {

/// A family of roles that share their base values and are upgraded together.
struct GroupTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "groupsConfig";

    int GroupId = 0;
    std::string GroupName;
    std::string GroupDebugColor;
    std::string Language;
    std::string Desc;
    std::string IconPath;
    int SkillId = 0;
    double BaseAp = 0;
    double BaseHp = 0;
    double BaseAs = 0;
    double BaseMove = 0;
    int MaxLv = 0;
    /// Both gained with each level.
    double UpgradeAP = 0;
    double UpgradeMaxHP = 0;

    void Describe(Fields& fields) override;
};

struct GroupTemplateExt : GroupTemplate {
    std::string Title() const;
    std::string Description() const;

    /// A negative level counts as 0.
    double GetAp(int level) const;
    double GetHp(int level) const;
};

class GroupTemplateManager : public ConfigSingleExtend<GroupTemplateManager, GroupTemplateExt> {
public:
    static constexpr std::string_view NAME = "GroupTemplateManager";
    static int GetId(const Row& row) { return row.GroupId; }

    /// Null, quietly, when there is no such group.
    Row* GetTemplate(int groupId) { return Get(groupId); }
};

}  // namespace hx
