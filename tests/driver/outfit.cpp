/*
 * Changes the logged-in player's equipment and partner levels in memory, then saves once at the
 * end. The ids are worn in the order given, so of two pieces for the same slot the later one stays
 * on. A bad id throws before the save, with the pieces before it already worn in memory.
 */
#include "driver/outfit.h"

#include "config/collection/group_template.h"
#include "config/collection/item_template.h"
#include "engine/core/error.h"
#include "player/me.h"
#include "player/records/equipment_info.h"
#include "player/records/group_info.h"
#include "player/records/player_info.h"

namespace hx {
namespace {

/// As the equipment screen does it: what was worn goes back to the backpack, unless it is the bare default.
void Wear(int configId) {
    const ItemTemplateExt* item = ItemTemplateManager::Instance().GetItemTemplate(configId);
    if (!item || item->Type != ItemType::Equip) throw Error("{0} is no piece of equipment", configId);

    Me& me = Me::Instance();
    PlayerInfo& player = *me.Player;
    const auto piece = std::make_shared<EquipmentInfo>(configId);
    piece->isNew = false;
    piece->isEquiped = true;
    // Whatever is not filed as a weapon goes to the armor slot.
    SharedProperty<EquipmentPtr>& slot = piece->filed == EquipmentInfo::FILED_WEAPON ? player.weapon : player.armor;
    if (const EquipmentPtr worn = slot->Value(); worn && worn->interactable) {
        worn->isEquiped = false;
        player.backpackWeapons->items->Add(worn);
    }
    slot->SetValue(piece);
    if (piece->filed == EquipmentInfo::FILED_WEAPON) me.SetPlayerHeroWeapon();
}

}  // namespace

void Outfit(std::span<const int> equipmentIds, bool isVeteran) {
    // Has to come first, because Wear uses the player without a check.
    if (!Me::TryGetPlayer()) throw Error("Nobody has logged in yet");
    for (const int id : equipmentIds) Wear(id);
    if (isVeteran) {
        for (const GroupPtr& group : *Me::Instance().Player->partnerGroups)
            group->level = GroupTemplateManager::Instance().Require(group->configId).MaxLv;
    }
    Me::Instance().Save();
}

}  // namespace hx
