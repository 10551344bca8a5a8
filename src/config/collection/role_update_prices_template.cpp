/*
 * Pairs the level and price columns of an upgrade row with its fields.
 */
#include "config/collection/role_update_prices_template.h"

#include "engine/core/fields.h"

namespace hx {

void RoleUpdatePricesTemplate::Describe(Fields& fields) {
    fields("Lv", Lv);
    fields("Gold", Gold);
}

}  // namespace hx
