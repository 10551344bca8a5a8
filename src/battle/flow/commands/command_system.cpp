/*
 * Turns the frame's input into orders for the player's units. For each living unit OnUpdate first
 * handles a skill cast, then the aim preview, then movement. A cast that cannot start yet is
 * queued in the system's fields and tried again in later updates, until it succeeds, loses its
 * target or gives way to a move order. Casts and moves take effect through the unit's brain state,
 * navigation body and command record. The queries at the end search for attack targets and draw
 * the move marks without giving orders.
 */
#include "battle/flow/commands/command_system.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/abilities/ability_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/flow/commands/battle_controls.h"
#include "config/battle/skill_template.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

using SearchInfo = InputSystem::IndicatorSearchInfo;

/// Partners aim this share of the way back towards the hero, so that they trail him.
constexpr float PULL_TOWARDS_HERO = 0.2f;
/// A partner starts to hurry when it lags by this much.
constexpr float CATCH_UP_DISTANCE_SQ = 3.2f;
// Reached at a squared distance of 8, since 8 / 3.2 - 1 = 1.5.
constexpr float MAX_CATCH_UP = 1.5f;

float CatchUpBonus(Vec3 position, Vec3 destination) {
    // Squared distances of 3.2 and 6.4 give 0 and 1. Nearer ones would go negative, so the result
    // is clamped at 0.
    const float bonus = DistanceSquared(position, destination) / CATCH_UP_DISTANCE_SQ - 1;
    return std::fmax(std::fmin(bonus, MAX_CATCH_UP), 0.0f);
}

}  // namespace

void CommandSystem::Reset(World& world) { world.Singleton<Singleton>().Reset(); }

bool CommandSystem::MayBreakAbility(World& world, Entity unit, bool force) {
    return AbilitySystem::MayBreakWantedSkill(world, unit, force);
}

void CommandSystem::OnCreate() {
    GetWorld().Add<Singleton>(SystemEntity());
    _lookup = ComponentLookupContainer(GetWorld());
}

void CommandSystem::OnUpdate() {
    World& world = GetWorld();
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling) {
        // A cast queued before the battle left its fighting phase must not fire when fighting
        // resumes.
        ClearTriggerQueue();
        _preview.ClearIndicatorAnimation(world);
        return;
    }

    const auto& input = world.Singleton<InputSystem::InputData>();
    Singleton& party = world.Singleton<Singleton>();
    const LocalTransform* hero = _lookup.transformLookup.TryGet(party.player);
    const Vec3 playerPos = hero != nullptr ? hero->position : VEC_ZERO;
    const bool hasMoveInput = input.moveAttackInfo.indicatorEnable || input.moveAttackInfo.indicatorTrigger;

    // A unit has a brain once it has been given its body.
    world.Each<CommandComponent, CombatComponent, UnitBrain>(
        [&](Entity unit, CommandComponent& command, const CombatComponent& combat, const UnitBrain&) {
            // Cleared before the test for death, so a dead unit does not keep the flag. MoveTo
            // sets it again below if a move arrives in this frame.
            command.ClearInput();
            if (combat.isDead()) return;
            const bool isPlayer = unit == party.player;
            if (isPlayer) UpdateCast(unit, input.searchInfo);
            if (combat.isPlayer) UpdateAim(unit, input.searchInfo);
            if (hasMoveInput) SetInput(unit, isPlayer, playerPos, input);
        });

    // The old count has to be saved before the new one replaces it.
    party.lastIndicatorSearchEntitiesCount = party.indicatorSearchEntitiesCount;
    party.indicatorSearchEntitiesCount = static_cast<int>(_preview.indicatorSearchEntities.size());
}

void CommandSystem::UpdateCast(Entity hero, const SearchInfo& searchInfo) {
    // Fresh input goes before the queue: if it fails to cast, the queued one is not tried in the
    // same frame.
    if (searchInfo.indicatorTrigger && _lookup.combatLookup[hero].isPlayer) {
        // The facing changes only after a successful cast. It must be forced, because Cast has
        // already put the brain into Attack, where an unforced call does nothing.
        if (TryTriggerSkill(hero, searchInfo, false)) SetCommanderDir(hero, searchInfo, true);
    } else if (hasSearchInfoToTrigger && TryTriggerSkill(hero, searchInfoToTrigger, true)) {
        SetCommanderDir(hero, searchInfoToTrigger, true);
    }
}

// It follows the cast, so a cast goes to the unit that the player last saw outlined.
void CommandSystem::UpdateAim(Entity hero, const SearchInfo& searchInfo) {
    _preview.ClearIndicatorAnimation(GetWorld());
    if (searchInfo.indicatorEnable) {
        SetCommanderDir(hero, searchInfo, false);
        _preview.SearchSkillIndicator(hero, searchInfo, _lookup);
    } else {
        ReleaseCommandDir(hero);
    }
}

// True only if the skill was cast. A skill aimed at a unit takes the first outlined one, or the
// saved one when it comes from the queue. Other indicator types leave the target empty and rely on
// the position and direction of the aim.
bool CommandSystem::TryTriggerSkill(Entity hero, const SearchInfo& searchInfo, bool useSavedTarget) {
    const Entity skillEntity =
        _lookup.abilityManagerLookup[hero].GetSkillEntity(searchInfo.indicatorInfo.skillUniqueId);
    if (!skillEntity) return false;

    const std::vector<Entity>& outlined = _preview.indicatorSearchEntities;
    const bool aimsAtUnit = searchInfo.indicatorInfo.indicatorType == SkillIndicatorType::Entity;
    Entity target;
    Entity specialEntity = hero;
    if (aimsAtUnit && useSavedTarget) {
        target = searchInfoEntityToTrigger;
        const CombatComponent* targetCombat = _lookup.combatLookup.TryGet(target);
        // A queued target that died or vanished drops the queue; otherwise the cast would be
        // retried in vain every frame.
        if (targetCombat == nullptr || targetCombat->isDead()) {
            ClearTriggerQueue();
            return false;
        }
    } else if (aimsAtUnit) {
        if (outlined.empty()) return false;
        target = specialEntity = outlined.front();
    }

    // Unforced, so the hero's current skill may refuse. The cast is then queued below instead of
    // being lost.
    if (MayBreakAbility(GetWorld(), hero, false)) {
        Cast(hero, skillEntity, target, specialEntity, searchInfo);
        ClearTriggerQueue();
        return true;
    }
    hasSearchInfoToTrigger = true;
    searchInfoToTrigger = searchInfo;
    if (!outlined.empty()) searchInfoEntityToTrigger = outlined.front();
    return false;
}

void CommandSystem::Cast(Entity hero, Entity skillEntity, Entity target, Entity specialEntity,
                         const SearchInfo& searchInfo) {
    AbilityComponent& ability = _lookup.abilityLookup[skillEntity];
    // The aim is attached to the skill's entity before the skill is requested, so it is in place
    // by the time the request is handled.
    GetWorld().Add(skillEntity, PlayerAim{{.ownerInstId = _lookup.unitLookup[hero].instId,
                                           .ownerEntity = hero,
                                           .skillEntity = skillEntity,
                                           .targetEntity = target,
                                           .specialEntity = specialEntity,
                                           .targetPosition = searchInfo.indicatorPosition,
                                           .targetDir = searchInfo.indicatorDir,
                                           .skillType = ability.skillTemplateData().SkillType,
                                           .skillLevel = ability.skillLevel}});
    _lookup.combatLookup[hero].WantTriggerSkill(GetWorld(), skillEntity, ability);
    // Without this the hero would go on walking towards its last destination during the cast.
    _lookup.agentBodyLookup[hero].Stop();
    _lookup.brainLookup[hero].SetState(UnitBrainState::Attack);
}

void CommandSystem::SetCommanderDir(Entity hero, const SearchInfo& searchInfo, bool force) const {
    // While the hero attacks, mere aiming must not turn it away from the direction of its cast.
    if (!force && _lookup.brainLookup[hero].State() == UnitBrainState::Attack) return;
    AnimationComponent& animation = _lookup.animationLookup[hero];
    animation.LockFaceDir();
    // Only the sign of x counts; an x of 0 faces the same way as a negative one.
    animation.SetFace(searchInfo.indicatorDir.x > 0, true);
}

void CommandSystem::ReleaseCommandDir(Entity hero) const {
    // Uses the same test as SetCommanderDir, so the lock taken for a cast lasts as long as the
    // Attack state and goes in a later frame without aiming.
    if (_lookup.brainLookup[hero].State() != UnitBrainState::Attack) _lookup.animationLookup[hero].UnlockAutoFace();
}

void CommandSystem::SetInput(Entity unit, bool isPlayer, Vec3 playerPos, const InputSystem::InputData& input) {
    UnitBrain& brain = _lookup.brainLookup[unit];
    // A skill released in this frame outranks movement. Returning before the queue is cleared also
    // keeps a cast that was queued a moment ago.
    if (input.searchInfo.indicatorTrigger || brain.State() == UnitBrainState::Born) return;
    ClearTriggerQueue();

    const InputSystem::IndicatorMoveAttackInfo& move = input.moveAttackInfo;
    // The end of a move order halts only units that are walking; one that is attacking carries on.
    if (move.indicatorTrigger) {
        if (brain.State() == UnitBrainState::Move) {
            brain.SetState(UnitBrainState::Idle);
            _lookup.agentBodyLookup[unit].Stop();
        }
        _lookup.agentSteeringLookup[unit].FollowPlayerAccSpeed = 0;
        return;
    }
    if (KeepsAttacking(unit, playerPos)) return;

    Vec3 destination = move.indicatorPosition;
    if (!isPlayer) {
        // With the hero at x = 0 and the indicator at x = 10, a partner heads for x = 8. The
        // offset is added afterwards, so the pull does not shrink the formation.
        destination += (playerPos - destination) * PULL_TOWARDS_HERO;
        destination += Rotate(move.indicatorQuaternion, _lookup.commandLookup[unit].bornOffset);
    }
    // Shifts the unit's depth by its own offset, which SearchMoveAttackIndicator takes off again
    // to find the feet.
    destination.z += _lookup.renderDataLookup[unit].orderOffset;
    MoveTo(unit, destination);
}

// Tells whether a partner ignores the move order. A pending skill other than the plain attack
// holds it at any distance, while a plain attack holds only a melee unit that is still near the
// hero. The hero itself always obeys.
bool CommandSystem::KeepsAttacking(Entity unit, Vec3 playerPos) const {
    const CombatComponent& combat = _lookup.combatLookup[unit];
    if (combat.isPlayer || _lookup.brainLookup[unit].State() != UnitBrainState::Attack) return false;
    if (combat.IsWantTriggerSkill() && !combat.WantTriggerSkillIsAttack()) return true;
    return combat.attackTypeIsMelee() &&
           DistanceSquared(_lookup.transformLookup[unit].position, playerPos) < MustFollowRangeSQ;
}

void CommandSystem::MoveTo(Entity unit, Vec3 destination) {
    // The answer is not used: the move goes ahead either way.
    MayBreakAbility(GetWorld(), unit, true);
    _lookup.brainLookup[unit].SetState(UnitBrainState::Move);
    _lookup.agentBodyLookup[unit].SetDestination(destination);
    // The lag is measured to the unit's own destination, not to the hero.
    _lookup.agentSteeringLookup[unit].FollowPlayerAccSpeed =
        _lookup.combatLookup[unit].isPlayer ? 0 : CatchUpBonus(_lookup.transformLookup[unit].position, destination);
    _lookup.commandLookup[unit].SetDestination(destination);
}

Entity CommandSystem::QueryNearestAttackEntity(Entity unit) const {
    const CombatComponent& combat = _lookup.combatLookup[unit];
    const float range = combat.AttackRange();
    EntitySearcher::FindNearestEnemyAction search{.lookup = _lookup,
                                                  .selfCampType = _lookup.campLookup[unit].camp,
                                                  .selfPosition = _lookup.transformLookup[unit].position,
                                                  .selfShape = _lookup.agentShapeLookup[unit].radius,
                                                  .trendTypeInt = static_cast<int>(combat.targetSelectTrendType),
                                                  .triggerDistanceSQ = range * range};
    GetWorld().Singleton<SpatialPartition>().Scan(search);
    // Reach runs from edge to edge, using the radius that the scan stored for the target. A range
    // of 2 with radii of 0.5 and 0.4 reaches 2.9, so the squared distance must be below 8.41.
    // Otherwise the result is an empty entity.
    const float reach = range + search.selfShape + search.targetShapeRadius;
    return search.Target && search.DistanceSQ < reach * reach ? search.Target : Entity{};
}

Entity CommandSystem::QueryFixedAttackEntity(Vec3 playerPosition, SearchInfo searchInfo) const {
    // The search info is taken by value, so forcing the enemy filter does not alter the caller's
    // input.
    searchInfo.indicatorInfo.filterType = CollisionFilterType::Enemy;
    return SkillAimPreview::SearchAimedUnit(playerPosition, searchInfo, _lookup);
}

void CommandSystem::SearchMoveAttackIndicator(Entity unit, const InputSystem::IndicatorMoveAttackInfo& moveAttackInfo,
                                              Vec3 offset) const {
    const Ref<MoveTargetMarks> marks = GetWorld().Held<BattleControls>().moveTargetMarks;
    // The marks are absent until the HUD has linked them, and then nothing is drawn.
    if (!moveAttackInfo.indicatorEnable || !marks) return;
    const RenderDataComponent& renderData = _lookup.renderDataLookup[unit];
    const Vec3 feet = _lookup.transformLookup[unit].position - VEC_FORWARD * renderData.orderOffset;
    marks->ShowMoveTarget(unit, feet, renderData.scaleInWorld, moveAttackInfo.indicatorPosition + offset);
}

}  // namespace hx
