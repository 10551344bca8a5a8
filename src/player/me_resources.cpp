/*
 * Changes the player's counted resources, stores what a battle drops and pays it out at
 * settlement. Drops are routed by item type: coins wait in dropCoin and equipment in the drop bag,
 * whereas other currencies count at once. GetSettleItem gathers the takings into a SettlementData
 * without changing the record; SettleItem pays that data out and then clears the battle data, so
 * the data must be gathered first.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/base/logging/log_manager.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "config/journey/drop_item_data.h"
#include "engine/core/error.h"
#include "player/me.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Me>();

constexpr int COIN_ITEM_ID = static_cast<int>(PropertyResourceType::Coin);

/// The sum, held between 0 and `cap`.
int BoundedSum(int value, int change, int cap = std::numeric_limits<int>::max()) {
    // Added in 64 bits, because two large ints could overflow: 2147483647 plus 1 stays at
    // 2147483647, and 3 minus 5 gives 0.
    const int64_t sum = static_cast<int64_t>(value) + change;
    return sum < 0 ? 0 : static_cast<int>(std::min<int64_t>(sum, cap));
}

void AddTo(ObservableProperty<int>& counter, int change) { counter.SetValue(BoundedSum(counter.Value(), change)); }

}  // namespace

void Me::AddResourceValue(PropertyResourceType type, int value) {
    switch (type) {
        // Accepted, but no counter changes here.
        case PropertyResourceType::Exp: break;
        case PropertyResourceType::Currency: AddTo(*Player->currency, value); break;
        case PropertyResourceType::Coin: AddTo(*Player->coin, value); break;
        case PropertyResourceType::Scissor: AddTo(*Player->scissor, value); break;
        case PropertyResourceType::Energy:
        case PropertyResourceType::EnergySupply: ChangeEnergy(type, value); break;
        default: throw Error("AddResourceValue 不支持的类型: {0}", static_cast<int>(type));
    }
    Save();
}

void Me::ChangeEnergy(PropertyResourceType type, int value) {
    const auto& constants = ConstantTemplateManager::Template();
    const int oldValue = Player->energy->Value();
    // An ordinary change neither adds to nor cuts what a supply put above the limit.
    const int cap = type == PropertyResourceType::EnergySupply ? constants.PowerExceedLimit
                                                               : std::max(constants.PowerLimit, oldValue);
    // With a limit of 30 and 40 held from a supply, a gain of 5 stays at 40 and a cost of 5 leaves
    // 35; with 28 held, a gain of 5 stops at 30. A negative old value counts as 0.
    const int newValue = BoundedSum(std::max(oldValue, 0), value, cap);

    Player->energy->SetValue(newValue);
    LOG.InfoFormat("体力变动 from: {0} to {1}", oldValue, newValue);
    // The requested change goes along with the real one because the bounds can make them differ:
    // 28 plus 5 under a limit of 30 rises by only 2.
    AddEnergyRecoverTime(oldValue, newValue, value);
}

void Me::AddDropCoin(int value) { AddTo(*Player->dropCoin, value); }

void Me::AddDropItem(const DropItemData& dropItemData) {
    AddDropItem(ItemTemplateManager::Instance().Require(dropItemData.itemId), dropItemData.count);
}

void Me::AddDropItem(const ItemTemplateExt& item, int count) {
    // Only meaningful in the branches that treat the item as a resource, where the item id is the
    // resource number.
    const auto asResource = static_cast<PropertyResourceType>(item.Id);
    switch (item.Type) {
        case ItemType::Currency:
            if (item.Id == COIN_ITEM_ID) {
                AddDropCoin(count);
            } else {
                AddResourceValue(asResource, count);
            }
            break;
        case ItemType::InBattleItem:
            // Without a battle item id the item is counted as a resource, and an id that
            // AddResourceValue does not know throws. Otherwise a count of 3 makes three calls for
            // one item each.
            if (item.BattleItemId <= 0) {
                AddResourceValue(asResource, count);
            } else {
                for (int made = 0; made < count; ++made) AppendBattleItem(item, 1, 0);
            }
            break;
        case ItemType::Equip:
            // Each piece is an object of its own, so a count of 3 adds three entries.
            for (int made = 0; made < count; ++made) {
                Player->backpckDropEquipments->items->Add(std::make_shared<EquipmentInfo>(item.Id));
            }
            break;
        case ItemType::Partner:
            AddCardItem(RoleTemplateManager::Instance().GetItemTemplate(item.RoleId), 1, true);
            break;
        // Stores nothing here, but needs its case, or the drop would throw as unsupported.
        case ItemType::PackageRelics: break;
        default: throw Error("尚不支持的掉落类型:{0}", item.Type);
    }
    Save();
}

int Me::CurrencyAsCoins() const {
    // In single precision, where 90 at a rate of 0.7 makes the 63 that a player expects; a double makes 62.
    const auto rate = static_cast<float>(ConstantTemplateManager::Template().CurrencyToCoin);
    return FloorToInt(static_cast<float>(Player->currency->Value()) * rate);
}

// The currency field holds coins, already converted and capped: 90 at a rate of 0.7 makes 63, and
// a limit of 50 cuts that to 50. The equipment is a snapshot, so the list does not depend on the
// drop bag afterwards.
SettlementData Me::GetSettleItem(bool isWin, int diff) const {
    const StageManager& journey = StageManager::Instance();
    return {
        .isWin = isWin,
        .coin = Player->dropCoin ? Player->dropCoin->Value() : 0,
        .currency = std::min(CurrencyAsCoins(), ConstantTemplateManager::Template().CurrencyToCoinLimit),
        .surviveDays = journey.CurrentDay,
        .curDiff = diff,
        .curStage = journey.CurrentStageID,
        .equipments = Snapshot(*Player->backpckDropEquipments->items),
    };
}

// Pays whatever the data says each time it is called, so one settlement must pass through here
// once. Both amounts go to Coin, since the currency was converted by GetSettleItem.
void Me::SettleItem(const SettlementData& data) {
    for (const EquipmentPtr& piece : data.equipments) Player->backpackWeapons->items->Add(piece);
    AddResourceValue(PropertyResourceType::Coin, data.currency);
    AddResourceValue(PropertyResourceType::Coin, data.coin);
    ClearAllBattleData();
}

}  // namespace hx
