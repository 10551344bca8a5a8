/*
 * Fetches the phase record through HeldRecord at each call.
 */
#include "battle/data/records/battle_phase.h"

namespace hx {

BattlePhase& BattlePhase::Current() { return HeldRecord<BattlePhase>(); }

}  // namespace hx
