#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// The player's input, the clock and the commands.
class InputSystemGroup final : public SystemGroup {};
/// The rules: brains, skills, buffs, bullets and what they do.
class BattleSystemGroup final : public SystemGroup {};
class AnimationSystemGroup final : public SystemGroup {};
/// Spawning, death and recycling, and the upkeep of scene objects.
class ClearSystemGroup final : public SystemGroup {};
class SettlementSystemGroup final : public SystemGroup {};

/// Makes the world the battle's: links it for the statics that have no world at hand, and makes the records that it
/// holds for a fight, so that none is first made inside a walk shared among workers. Call it before the tables load,
/// as they fill some of those records.
void LinkBattleWorld(World& world);

/// Gives the battle's world every battle system, in the order in which a frame runs them. Call it once, when the tables
/// are loaded.
void AddBattleSystems(World& world);

}  // namespace hx
