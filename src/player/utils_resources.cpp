/*
 * Ties callbacks to the player's resource counters: the type picks one counter of the loaded
 * player, and the owner is connected to or disconnected from its change signal.
 */
#include "player/utils_resources.h"

#include "engine/core/error.h"
#include "player/me.h"

namespace hx {
namespace {

ObservablePropertyBase* CounterOf(PropertyResourceType type) {
    const PlayerInfo* player = Me::TryGetPlayer();
    // This test comes before the switch, so both functions throw without a player, even for a type
    // they would otherwise ignore.
    if (!player) throw Error("The player's record is not loaded");
    switch (type) {
        case PropertyResourceType::Exp: return player->exp.get();
        case PropertyResourceType::Currency: return player->currency.get();
        case PropertyResourceType::Coin: return player->coin.get();
        case PropertyResourceType::Energy: return player->energy.get();
        default: return nullptr;
    }
}

}  // namespace

void Utils::RegisterPropertyChanged(PropertyResourceType type, const Object& owner, std::function<void()> handler) {
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Connect(owner, std::move(handler));
}

void Utils::UnRegisterPropertyChanged(PropertyResourceType type, const Object& owner) {
    // Needs the same type as the registration, since each type has its own signal.
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Disconnect(owner);
}

}  // namespace hx
