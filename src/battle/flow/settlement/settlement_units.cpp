/*
 * Turns the units of an ending fight into their closing behaviour, and the state of the world into
 * the result of the fight. The two functions that move units share one walk, which stops the
 * skills of those still in the fight and then lets a callback choose brain state, movement and
 * clip by camp. Collecting the result is a separate pass, which joins the loot ledger with one
 * entry for each unit that is neither a summon nor in the Red camp. No state is kept here between
 * calls.
 */
#include "battle/flow/settlement/settlement_units.h"

#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/exp_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/commands/command_system.h"
#include "config/battle/skill_template.h"
#include "engine/navigation/spatial_partition.h"

namespace hx::settlement {
namespace {

constexpr float THREAT_RADIUS = 5;
// It sets how far off the destination lies. The direction is normalized first, so the distance to
// a threat does not change it.
constexpr float FLIGHT_DISTANCE = 100;
constexpr float FLIGHT_SPEED_BONUS = 2;
constexpr int REPORTED_DAMAGE = 100;

/// Stops the skills of each unit that is alive or reviving, and then calls `visit(unit, camp, animation)`.
template <class Visit>
void StopEachSurvivor(World& world, Visit visit) {
    // The skills stop before the visit, so the brain state and the clip that the visitor sets come
    // last and are not undone by the stopping.
    world.Each<CombatComponent, UnitCamp, AnimationComponent>(
        [&](Entity unit, const CombatComponent& combat, UnitCamp side, AnimationComponent& animation) {
            if (combat.isHollyDead()) return;
            AbilitySystem::ForceStopAllSkill(world, unit);
            visit(unit, side.camp, animation);
        });
}

// The unit needs a UnitBrain and an AgentBody, and the walk that leads here filters for neither.
void StandStill(const World& world, Entity unit) {
    world.Get<UnitBrain>(unit).SetState(UnitBrainState::Settlement);
    world.Get<AgentBody>(unit).Stop();
}

void RunAway(const World& world, Entity monster, Vec3 heroPosition) {
    const Vec3 position = world.Get<LocalTransform>(monster).position;
    EntitySearcher::GetRunAwayDir threats{world.GetLookup<UnitCamp>(), position};
    world.Singleton<SpatialPartition>().QuerySphere(position, THREAT_RADIUS, threats);
    // The hero's position counts only when the query leaves no direction. A monster at (3, 0, 4)
    // then flees a hero at the origin along (0.6, 0, 0.8), and its destination is (63, 0, 84).
    const Vec3 away = threats.dir != VEC_ZERO ? threats.dir : position - heroPosition;

    world.Get<UnitBrain>(monster).SetState(UnitBrainState::RunAway);
    world.Get<AgentBody>(monster).SetDestination(position + FLIGHT_DISTANCE * Normalize(away));
    world.Get<AgentSteering>(monster).FollowPlayerAccSpeed = FLIGHT_SPEED_BONUS;
    // A zero radius and empty layers take the monster out of avoidance and collision, so that a
    // crowd cannot hold it back.
    world.Get<AgentShape>(monster).radius = 0;
    world.Get<AgentSonarAvoid>(monster).layers = NavigationLayers::None;
    world.Get<AgentCollider>(monster).layers = NavigationLayers::None;
    world.Get<NegativeBuffImmunity>(monster).Force();
}

// The treatment attribute is a share of the maximum HP. With 40 of 200 HP, a share of 0.3 gives 40
// + 60 = 100, and a share of 0.9 gives 220, which is cut to 200. A negative share cannot go below
// 0.
int HpAfterRest(const AttributeComponent& attribute) {
    const auto maxHp = static_cast<float>(attribute.FinalMaxHP());
    const float healed =
        static_cast<float>(attribute.HP) + attribute.GetFloatValue(AttributeType::battleAfterTreatment) * maxHp;
    return ToInt(Clamp(healed, 0.0f, maxHp));
}

void AddHeroProgress(const World& world, Entity hero, BattleActor& actor) {
    // The component must not yet contain the ledger's experience for this frame, or it would be
    // counted twice.
    actor.exp = world.Get<ExpComponent>(hero).exp + world.Singleton<DropSystem::Singleton>().ExpAddThisFrame;
    actor.weaponType = world.Get<AttributeComponent>(hero).weaponType;
    for (const auto& entry : world.Get<AbilityManagerComponent>(hero).abilities) {
        actor.CollectSkill(SkillTemplateManager::Instance().Require(entry.skillUniqueId), entry.level);
    }
}

}  // namespace

void SendEnemiesRunning(World& world) {
    const auto* hero = world.TryGet<LocalTransform>(world.Singleton<CommandSystem::Singleton>().player);
    // Without a transform for the player, the origin stands in for the hero's position.
    const Vec3 heroPosition = hero != nullptr ? hero->position : VEC_ZERO;
    StopEachSurvivor(world, [&](Entity unit, UnitCampType camp, AnimationComponent& animation) {
        if (camp == UnitCampType::Red) {
            RunAway(world, unit, heroPosition);
        } else {
            StandStill(world, unit);
            animation.PlayAnimation(UnitClip::Idle, false, 1);
        }
    });
}

void PlayWinLoseAnimations(World& world, bool isWin) {
    StopEachSurvivor(world, [&](Entity unit, UnitCampType camp, AnimationComponent& animation) {
        const bool isFriend = camp == UnitCampType::Blue;
        // After a win the enemies get no new state or clip, so monsters that were sent running
        // keep running. Their skills have been stopped all the same.
        if (isWin && !isFriend) return;
        StandStill(world, unit);
        // This picks the winners: friends after a win, enemies after a loss. What is left for the
        // second branch is a friend after a loss, who keeps the current clip if there is none for
        // losing.
        if (isFriend == isWin) {
            animation.PlayAnimation(AnimationName::WIN, true, 1);
        } else if (animation.HasAnimation(AnimationName::LOSE)) {
            animation.PlayAnimation(AnimationName::LOSE, true, 1);
        }
    });
}

BattleResult CollectResult(const World& world, bool isWin) {
    const auto& ledger = world.Singleton<DropSystem::Singleton>();
    BattleResult result{.isWin = isWin,
                        .dropItems = ledger.GetFormattedDropItem(isWin),
                        .relicsPackage = ledger.GetRelicsPackage(),
                        .levelUpThisGame = ledger.levelUpThisGame};

    // The map sorts the entries by instance id, so their order does not depend on the walk. Of two
    // units with the same id, the later would replace the earlier.
    std::map<std::int64_t, std::shared_ptr<BattleResultActor>> byInstId;
    world.Each<UnitUidComponent, CombatComponent, Unit, UnitCamp>([&](Entity unit, const UnitUidComponent& identity,
                                                                      const CombatComponent& combat,
                                                                      const Unit& instance, UnitCamp side) {
        if (identity.isSummon() || side.camp == UnitCampType::Red) return;
        // Only the living are healed by the rest; anyone else is reported with 0 HP.
        BattleActor actor{.uid = identity.uid,
                          .isPlayer = combat.isPlayer,
                          .isNewRescue = identity.isNewRescue,
                          .templateId = world.Get<TemplateComponent>(unit).id,
                          .hp = combat.isAlive ? HpAfterRest(world.Get<AttributeComponent>(unit)) : 0};
        if (combat.isPlayer) AddHeroProgress(world, unit, actor);

        // The list and `playerActor` share one object, so a change made through either shows in
        // both.
        const auto entry = std::make_shared<BattleResultActor>(BattleResultActor{std::move(actor), REPORTED_DAMAGE});
        byInstId[instance.instId] = entry;
        if (combat.isPlayer) result.playerActor = entry;
    });
    for (const auto& [instId, entry] : byInstId) result.actorDatas.push_back(entry);
    return result;
}

}  // namespace hx::settlement
