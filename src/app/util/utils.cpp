/*
 * Builds bundle paths, draws chances and identifiers, and ties handlers to the player's resource
 * counters. Registering and unregistering both look the counter up through `CounterOf`, so both
 * need a loaded player.
 */
#include "app/util/utils.h"

#include "app/game_define.h"
#include "app/logging/log_manager.h"
#include "app/util/random_x.h"
#include "engine/core/random.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Utils>();

// Throws without a player before it looks at the type, so even a type that has no counter fails
// then. With a player, such a type gives null, which the callers skip.
ObservablePropertyBase* CounterOf(PropertyResourceType type) {
    const PlayerInfo* player = Me::TryGetPlayer();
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

std::string Utils::ConcatBundlePath(std::string_view path, std::string_view name, std::string_view ext) {
    return Format(GameDefine::BUNDLE_PATH_FORMAT, path, name, ext);
}

bool Utils::CheckProbability(float probability) {
    const float draw = static_cast<float>(RandomX::Instance().GetRand()) / RandomX::DEF_CONST_M;
    // Strict, so a draw of 0 against a probability of 0 is a miss.
    const bool isHit = draw < probability;
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("概率判定：概率={0}，随机值={1}，结果={2}", probability, draw, isHit);
    return isHit;
}

std::string Utils::NewGuid() {
    constexpr size_t LENGTH = 32;
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string guid(LENGTH, '0');
    // Each digit is drawn on its own; there are no dashes and no version bits as in a standard
    // UUID.
    for (char& digit : guid) digit = DIGITS[Random::Range(0, static_cast<int>(DIGITS.size()))];
    return guid;
}

void Utils::RegisterPropertyChanged(PropertyResourceType type, const Object& owner, std::function<void()> handler) {
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Connect(owner, std::move(handler));
}

void Utils::UnRegisterPropertyChanged(PropertyResourceType type, const Object& owner) {
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Disconnect(owner);
}

}  // namespace hx
