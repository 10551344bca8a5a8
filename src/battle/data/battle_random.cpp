/*
 * Picks the generator behind each roll: the world's own when it holds one, otherwise the one in
 * the player's record.
 */
#include "battle/data/battle_random.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/ecs/world.h"
#include "player/me.h"
#include "player/records/player_info.h"

namespace hx {
namespace {

// The member pointer names which of the record's generators stands in, so battle and loot rolls
// share this fallback without sharing a sequence by it. A missing record or an empty generator
// throws.
FixedRandom& Own(const std::shared_ptr<FixedRandom>& own, std::shared_ptr<FixedRandom> PlayerInfo::*journeys) {
    if (own) return *own;
    const PlayerInfo* player = Me::TryGetPlayer();
    if (player == nullptr || !(player->*journeys)) throw Error("A fight needs the player's record for its rolls");
    return *(player->*journeys);
}

}  // namespace

FixedRandom& BattleRandom(World& world) { return Own(world.Held<BattleRolls>().battle, &PlayerInfo::BattleRandom); }

FixedRandom& DropRandom(World& world) { return Own(world.Held<BattleRolls>().drop, &PlayerInfo::DropRandom); }

// A draw of 0.25 gives a quarter turn.
float RandomAngle(World& world) { return BattleRandom(world).Next01() * 2 * PI; }

}  // namespace hx
