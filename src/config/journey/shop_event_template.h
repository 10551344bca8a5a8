#pragma once

#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// Goods that the merchant, the witch or the recruiter may offer.
struct ShopEventTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "shopEventsConfig";

    int Id = 0;
    int GroupId = 0;
    /// The kind of goods; 3 is a partner.
    int Type = 0;
    /// The slot of the screen that the goods may fill.
    int Group = 0;
    int Weights = 0;
    int Item = 0;
    int Role = 0;
    /// The currency; 1 is the money of the journey.
    int PriceType = 0;
    int Price = 0;

    void Describe(Fields& fields) override;
};

struct ShopEventTemplateExt : ShopEventTemplate {
    void OnInit() override { RequireNonNegativeId(Id); }
};

class ShopEventTemplateManager : public ConfigSingleExtend<ShopEventTemplateManager, ShopEventTemplateExt> {
public:
    static constexpr std::string_view NAME = "ShopEventTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// In file order.
    std::vector<Row*> GetByGroup(int groupId) {
        return Where([groupId](const Row& row) { return row.GroupId == groupId; });
    }
};

}  // namespace hx
