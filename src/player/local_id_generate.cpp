/*
 * Works out new ids from the records held at the moment and keeps no counter, so a new record must
 * join its list before the next id is asked for.
 */
#include "player/local_id_generate.h"

#include <algorithm>

#include "player/me.h"

namespace hx {
namespace {

template <class Record>
int64_t LargestId(const ObservableList<std::shared_ptr<Record>>& records, int64_t whenEmpty) {
    const auto largest = std::ranges::max_element(records, {}, [](const auto& record) { return record->id; });
    return largest == records.end() ? whenEmpty : (*largest)->id;
}

}  // namespace

int64_t LocalIDGenerate::GeneratePlayerAvatarID() {
    // With no avatars the first id is 100001.
    return LargestId(*Me::Instance().Player->avatars, PlayerAvatarID) + 1;
}

int64_t LocalIDGenerate::GeneratePlayerCardID() { return LargestId(*Me::Instance().Player->cards, PlayerCardID) + 1; }

int64_t LocalIDGenerate::GeneratePlayerItemID() {
    const PlayerInfo& player = *Me::Instance().Player;
    const auto& relics = *player.backpackRemains->items;
    const auto& consumables = *player.backpackConsumables->items;
    // The bag of weapons may be null here; an empty list stands in for it.
    const auto equipment = player.backpackWeapons ? player.backpackWeapons->items : NewList<EquipmentPtr>();

    const std::array largest{LargestId(relics, PlayerItemID), LargestId(consumables, PlayerItemID),
                             LargestId(*equipment, PlayerItemID)};
    // Relics up to 4 and consumables up to 9 give 10.
    if (std::ranges::any_of(largest, [](int64_t id) { return id != PlayerItemID; })) {
        return std::ranges::max(largest) + 1;
    }
    // Reached when the largest id in each bag is 0 or the bag is empty: two relics with id 0 give
    // 3.
    return relics.Count() + consumables.Count() + equipment->Count() + 1;
}

}  // namespace hx
