#pragma once

#include <vector>

#include "battle/data/component_lookup_container.h"
#include "battle/data/records/battle_party.h"
#include "battle/flow/commands/input_system.h"
#include "battle/flow/commands/skill_aim_preview.h"

namespace hx {

/// Turns the player's input into casts of the hero and moves of the whole party.
class CommandSystem final : public System {
public:
    /// Where everything finds the hero and the player's units.
    using Singleton = BattleParty;

    /// A melee partner that fights this close to the hero ignores move commands.
    static constexpr float MustFollowRangeSQ = 25;
    /// How far ahead of the hero the joystick points.
    static constexpr float MoveCommandDirLength = 2;
    static constexpr float MoveCommandLengthSQ = MoveCommandDirLength * MoveCommandDirLength;

    /// Forgets the world's friends and the player's commands.
    static void Reset(World& world);
    static void Reset();

    /// Breaks the skill that the unit has prepared or is running. False when it may not be broken and `force` is off.
    static bool MayBreakAbility(World& world, Entity unit, bool force);

    /// The enemy that the unit's trend prefers, if it is within attack range; else null.
    Entity QueryNearestAttackEntity(Entity unit) const;
    /// The enemy under the aim point, or null.
    Entity QueryFixedAttackEntity(Vec3 playerPosition, InputSystem::IndicatorSearchInfo searchInfo) const;
    /// While a move is commanded, draws the HUD's marker from the unit to where it would go.
    void SearchMoveAttackIndicator(Entity unit, const InputSystem::IndicatorMoveAttackInfo& moveAttackInfo,
                                   Vec3 offset) const;

    /// Drops the cast that waits for the hero's running skill.
    void ClearTriggerQueue() { hasSearchInfoToTrigger = false; }

    void OnUpdate() override;

private:
    void OnCreate() override;

    void UpdateCast(Entity hero, const InputSystem::IndicatorSearchInfo& searchInfo);
    void UpdateAim(Entity hero, const InputSystem::IndicatorSearchInfo& searchInfo);
    bool TryTriggerSkill(Entity hero, const InputSystem::IndicatorSearchInfo& searchInfo, bool useSavedTarget);
    void Cast(Entity hero, Entity skillEntity, Entity target, Entity specialEntity,
              const InputSystem::IndicatorSearchInfo& searchInfo);
    void SetCommanderDir(Entity hero, const InputSystem::IndicatorSearchInfo& searchInfo, bool force) const;
    void ReleaseCommandDir(Entity hero) const;

    void SetInput(Entity unit, bool isPlayer, Vec3 playerPos, const InputSystem::InputData& input);
    bool KeepsAttacking(Entity unit, Vec3 playerPos) const;
    void MoveTo(Entity unit, Vec3 destination);

    ComponentLookupContainer _lookup;
    SkillAimPreview _preview;

    /// A cast that waits until the hero's running skill may be broken.
    bool hasSearchInfoToTrigger = false;
    Entity searchInfoEntityToTrigger;
    InputSystem::IndicatorSearchInfo searchInfoToTrigger;
};

}  // namespace hx
