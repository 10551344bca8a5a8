#pragma once

#include <string>
#include <string_view>

#include "config/collection/item_enums.h"
#include "config/config_single.h"

namespace hx {

/// Anything that can be collected: a currency, a relic, a piece of equipment, a partner card or a package.
struct ItemTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "ItemsConfig";

    int Id = 0;
    std::string TextId;
    std::string DescId;
    int Order = 0;
    ItemType Type{};
    int StackLimit = 0;
    int Quality = 0;
    std::string IconPath;
    /// Dropped in battle, the item lies on the ground to be picked up.
    bool IsDorpShow = false;
    std::string DropAnimationName;
    std::string DropSkinName;
    int SalePrice = 0;
    int BattleItemId = 0;
    int EquipId = 0;
    int RoleId = 0;
    /// The drop group that a package rolls, once for each unit.
    int DropId = 0;

    void Describe(Fields& fields) override;
};

struct ItemTemplateExt : ItemTemplate {
    ItemType itemType() const { return Type; }
    std::string Name() const;
    std::string Description() const;
};

class ItemTemplateManager : public ConfigSingleExtend<ItemTemplateManager, ItemTemplateExt> {
public:
    static constexpr std::string_view NAME = "ItemTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// The first item that is a card of the role, or null.
    Row* GetTemplateByRoleId(int id) {
        return FirstWhere([id](const Row& row) { return row.RoleId == id; });
    }
};

}  // namespace hx
