#pragma once

namespace hx {

/// The things that a player counts. The item whose id is the same number stands for the resource.
enum class PropertyResourceType {
    Exp = 1,
    /// The money of the current journey.
    Currency = 2,
    /// Permanent money.
    Coin = 3,
    Energy = 4,
    /// Frees captives in battle.
    Scissor = 5,
    /// Energy that may pass the normal limit.
    EnergySupply = 6,
};

}  // namespace hx
