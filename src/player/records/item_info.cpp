/*
 * Saves, updates and copies the fields that all backpack entries share.
 */
#include "player/records/item_info.h"

#include "config/journey/drop_item_data.h"
#include "engine/core/fields.h"

namespace hx {

void ItemInfo::Describe(Fields& fields) {
    fields("id", id)("configId", configId)("type", type)("count", count)("isNew", isNew);
    fields("belongTo", belongTo)("isDrop", isDrop)("code", code);
}

void ItemInfo::Update(const ItemInfo& info) {
    count = info.count;
    isNew = info.isNew;
    belongTo = info.belongTo;
}

// Id, owner and "new" mark keep their values.
void ItemInfo::Update(const DropItemData& dropItemData) {
    configId = dropItemData.itemId;
    count = dropItemData.count;
}

// `Update` supplies the count, mark and owner, so a field added there reaches clones too.
ItemPtr ItemInfo::Clone() const {
    auto clone = std::make_shared<ItemInfo>();
    clone->id = id;
    clone->configId = configId;
    clone->Update(*this);
    return clone;
}

}  // namespace hx
