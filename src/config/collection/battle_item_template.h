#pragma once

#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// Any value other than `Relic` counts as a consumable.
enum class BattleItemType { None, Relic, Consumable };

/// An item that a card carries into battle.
struct BattleItemTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "battleItemsConfig";

    int Id = 0;
    BattleItemType Type{};
    int SubType = 0;
    int EffectId = 0;
    int UseCount = 0;

    void Describe(Fields& fields) override;
};

struct BattleItemTemplateExt : BattleItemTemplate {
    void OnInit() override { RequireNonNegativeId(Id); }
};

class BattleItemTemplateManager : public ConfigSingleExtend<BattleItemTemplateManager, BattleItemTemplateExt> {
public:
    static constexpr std::string_view NAME = "BattleItemTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// In file order.
    std::vector<Row*> GetTemplatesByType(BattleItemType type) {
        return Where([type](const Row& row) { return row.Type == type; });
    }
};

}  // namespace hx
