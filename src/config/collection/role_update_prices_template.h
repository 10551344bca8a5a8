#pragma once

#include <string_view>

#include "config/config_single.h"

namespace hx {

/// The coins that it costs to upgrade a partner group to a level.
struct RoleUpdatePricesTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "roleUpdatePricessConfig";

    int Lv = 0;
    int Gold = 0;

    void Describe(Fields& fields) override;
};

class RoleUpdatePricesTemplateManager
    : public ConfigSingleExtend<RoleUpdatePricesTemplateManager, RoleUpdatePricesTemplate> {
public:
    static constexpr std::string_view NAME = "RoleUpdatePricesTemplateManager";
    static int GetId(const Row& row) { return row.Lv; }
};

}  // namespace hx
