#pragma once

#include <vector>

namespace hx {

struct BattleActor;

/// The unique ids of the skills that a level-up offers: every one that the hero can take, in table order, or where
/// there are more than `maxCount`, that many drawn with the player's shop generator.
std::vector<int> RandomSkill(const BattleActor& actor, int curLevel, int maxCount);

}  // namespace hx
