#include "battle/data/battle_random.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "player/me.h"
#include "player/records/player_info.h"

namespace hx {

FixedRandom& BattleRandom() {
    const PlayerInfo* player = Me::TryGetPlayer();
    if (player == nullptr || !player->BattleRandom) throw Error("A fight needs the player's record for its rolls");
    return *player->BattleRandom;
}

float RandomAngle() { return BattleRandom().Next01() * 2 * PI; }

}  // namespace hx
