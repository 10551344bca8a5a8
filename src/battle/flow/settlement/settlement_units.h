#pragma once

#include "player/records/battle_result.h"

namespace hx {

class World;

/// What the end of a fight does with its units.
namespace settlement {

/// Stops every skill. Friends stand still, and the monsters flee through everything in their way.
void SendEnemiesRunning(World& world);

/// The winners cheer, and the player's side mourns a loss.
void PlayWinLoseAnimations(World& world, bool isWin);

/// The loot, and the hero and the partners as they leave the fight.
BattleResult CollectResult(const World& world, bool isWin);

}  // namespace settlement
}  // namespace hx
