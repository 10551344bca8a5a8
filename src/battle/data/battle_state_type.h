#pragma once

namespace hx {

/// The phases of a day in the battle scene, in order. WaitCollectExp and WaitCollectEquip are never entered.
enum class BattleStateType {
    None,
    Prepare,
    Battling,
    WaitDeathAnim,
    WaitCollectFruit,
    WaitCollectExp,
    WaitCollectEquip,
    WantEnd,
    End,
    Clean
};

}  // namespace hx
