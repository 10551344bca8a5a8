/*
 * Prices a partner group's next level and tells whether its role group allows one.
 */
#include "player/records/group_info.h"

#include "config/collection/group_template.h"
#include "config/collection/role_update_prices_template.h"
#include "engine/core/fields.h"

namespace hx {

void GroupInfo::Describe(Fields& fields) { fields("configId", configId)("level", level); }

// Rows are keyed by the level to be reached: at level 2, row 3 is read.
int GroupInfo::UpgradPrice() const {
    const auto* price = RoleUpdatePricesTemplateManager::Instance().Get(level + 1);
    return price ? price->Gold : 0;
}

bool GroupInfo::IsMaxLevel() const { return level >= GroupTemplateManager::Instance().Require(configId).MaxLv; }

}  // namespace hx
