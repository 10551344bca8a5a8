#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

enum class BonfireEffectType {
    None,
    /// With `Params1` 1, heals the whole team by `Params2` ten-thousandths of its maximum HP.
    Heal,
    /// Gives `Params2` of the item `Params1`.
    Item,
    /// Both give a fake drop of the group `Params1`.
    PartnerDrop,
    RelicDrop,
    /// Gives `Params1` energy.
    Energy = 99,
};

/// One way to spend a rest at a bonfire.
struct BonfireEventTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "bonfireEventsConfig";

    int Id = 0;
    std::string Name;
    std::string Desc;
    int GroupId = 0;
    BonfireEffectType Type{};
    int Params1 = 0;
    int Params2 = 0;
    std::string BundlePath;
    std::string Icon;

    void Describe(Fields& fields) override;
};

struct BonfireEventTemplateExt : BonfireEventTemplate {
    std::string Title() const;
    std::string Description() const;

    void OnInit() override { RequireNonNegativeId(Id); }
};

class BonfireEventTemplateManager : public ConfigSingleExtend<BonfireEventTemplateManager, BonfireEventTemplateExt> {
public:
    static constexpr std::string_view NAME = "BonfireEventTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// In file order.
    std::vector<Row*> GetByGroup(int groupId) {
        return Where([groupId](const Row& row) { return row.GroupId == groupId; });
    }
};

}  // namespace hx
