/*
 * Fetches the controls through HeldRecord, so callers need no World.
 */
#include "battle/flow/commands/battle_controls.h"

#include "battle/base/held_field.h"

namespace hx {

BattleControls& BattleControls::Current() { return HeldRecord<BattleControls>(); }

}  // namespace hx
