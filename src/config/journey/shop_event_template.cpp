/*
 * Binds shop goods to their columns. GroupId is what GetByGroup filters on; Group is the separate
 * screen slot.
 */
#include "config/journey/shop_event_template.h"

#include "engine/core/fields.h"

namespace hx {

void ShopEventTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("GroupId", GroupId);
    fields("Type", Type);
    fields("Group", Group);
    fields("Weights", Weights);
    fields("Item", Item);
    fields("Role", Role);
    fields("PriceType", PriceType);
    fields("Price", Price);
}

}  // namespace hx
