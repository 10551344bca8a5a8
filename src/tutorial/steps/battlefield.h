#pragma once

#include <optional>
#include <vector>

#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"
#include "battle/flow/commands/command_system.h"

/// The fight as the tutorial's steps see it, and the prompt that two of them share. The units are those of the world
/// that the flow hands to its steps.
namespace hx::battlefield {

/// Good for the frame in which it was found.
struct Fighter {
    bool IsEnemy() const { return camp == UnitCampType::Red; }
    bool IsLivingEnemy() const { return IsEnemy() && combat->isAlive; }

    Entity entity;
    Vec3 position;
    UnitCampType camp;
    UnitBrainState state;
    const CombatComponent* combat;
};

bool IsBattling();
const CommandSystem::Singleton& Commands();
const InputSystem::InputData& PlayerInput();

/// Every unit that has spawned in full, oldest first.
std::vector<Fighter> Fighters(const World& world);
/// Nothing until the hero has spawned in full.
std::optional<Fighter> Hero(const World& world);

/// Moves the camera onto a point that lies outside the middle of the screen.
void BringIntoView(Vec3 position);

/// Whether the hero has power to spare, and is free to use it.
bool IsReadyToCast(const Fighter& hero);
/// The nearest enemy within the range; but the hero's own target ends the search when it is the nearest so far.
std::optional<Fighter> FindSkillTarget(const World& world, const Fighter& hero, float range, bool mustBeAlive);
/// Pauses the fight, and shows how to drag the skill's icon towards the target. False while there is no icon.
bool ShowSkillPrompt(const Fighter& hero, const Fighter& target);
/// Whether the player has just released an aim that covers a unit.
bool HasCastAtUnit();

}  // namespace hx::battlefield
