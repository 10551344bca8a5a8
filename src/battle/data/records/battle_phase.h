#pragma once

#include "battle/base/held_field.h"
#include "battle/data/battle_state_type.h"

namespace hx {

/// The phase of the day's battle and the two flags that gate systems beside it. The world holds the one record; most
/// systems read it at the top of their update and return in the phases they sit out.
struct BattlePhase {
    BattleStateType stateType = BattleStateType::None;
    /// While the boss's entrance plays.
    bool isPlayingBossComing = false;
    /// A developer's fight: it never ends, and power recovers fast.
    bool isTestMode = false;

    /// The record of the linked battle's world, for code outside the systems and views.
    static BattlePhase& Current();
};

/// A name for one field of the battle's phase record.
template <class T, T BattlePhase::*Field>
using BattlePhaseField = HeldField<BattlePhase, T, Field>;

}  // namespace hx
