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

/// Gives a world every battle system, in the order in which a frame runs them. Call it once, when the tables are
/// loaded.
void AddBattleSystems(World& world);

}  // namespace hx
