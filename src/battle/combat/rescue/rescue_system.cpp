/*
 * Turns the time a hero spends beside a captive into rescue progress, and a freed captive into a
 * partner. Each update checks that the field is active and the hero alive, picks the nearest tied
 * captive if a scissor is available, updates the captives that have a bar, and last lets the
 * hero's brain state decide whether to cut. One counter covers two stages: up to 1 the bonds are
 * cut, and from there to 1.2 the captive cheers. The scissor is taken from the ledger between the
 * two.
 */
#include "battle/combat/rescue/rescue_system.h"

#include <algorithm>

#include "battle/base/animation_name.h"
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/effects/summon_effects.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/combat/rescue/rescue_bar.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/character_init_data.h"
#include "battle/data/depth_order.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_outcome.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "player/me.h"

namespace hx {
namespace {

/// The progress at which a captive is cut free, and at which it has finished cheering and joins.
constexpr float FREED = 1;
// Measured on the same counter as FREED, so cheering takes about 0.2 of progress, a fifth of the
// time the cutting takes at the same pace.
constexpr float JOINS = 1.2f;
constexpr float SAVED_CROSS_FADE_SECONDS = 0.03f;
constexpr float SPEED_AFTER_WIN = 2;

bool IsFightWon(World& world) { return world.Held<BattleOutcome>().currentProgress == BattleProgress::Win; }

/// The nearest captive within the hero's reach that is still tied; null when there is none.
Entity ChooseCaptive(const World& world, Vec3 hero) {
    Entity chosen;
    // Starting from the reach lets one comparison both limit the range and find the nearest. The
    // value is squared, so 4 means a distance of 2.
    float nearestSQ = RescueSystem::RescueDistanceSQ;
    world.Each<RescueComponent, LocalTransform, Ref<RescueBar>>(
        [&](Entity captive, const RescueComponent& rescue, const LocalTransform& transform, const Ref<RescueBar>& bar) {
            const float distanceSQ = DistanceSquared(hero, transform.position);
            // A captive at exactly the reach is left out, and of two equally near ones the first
            // visited stays chosen. Written as a negation, the test also turns away a distance
            // that is not a number.
            if (!bar || rescue.isRescueSuccess || !(distanceSQ < nearestSQ)) return;
            nearestSQ = distanceSQ;
            chosen = captive;
        });
    return chosen;
}

/// Captives have no brain, so the systems that order and pace units pass them by.
void KeepInStepWithUnits(World& world, Entity captive) {
    if (const auto animator = world.Attached<Animator>(captive)) {
        animator->SetSpeed(1);
        animator->SetPace(world.Held<BattleClockRequests>().presentationPace);
    }
    if (const auto renderer = world.Attached<Renderer>(captive)) {
        // The order depends on the main camera as well as on the captive's depth, so it is worked
        // out anew on each update.
        renderer->sortingOrder = DepthOrder(world.Get<LocalTransform>(captive).position.z,
                                            world.Get<RenderDataComponent>(captive).finalOrderOffset, MainCameraZ());
    }
}

// Builds the partner around the captive's scene object. Its attributes follow the player's level
// for the role's group, while the unit itself begins at level 1. The isNewRescue mark is what
// HasLineupRoom counts once the captive's entity is gone.
void AddNewPartner(World& world, GameObject& body, Vec3 position, int roleId) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(roleId);
    const int groupLevel = Me::Instance().Player->GetGroupLevel(role.GroupId);
    StageOf(world).AddCharacter(
        {.templateId = roleId,
         .attributeContainer = BattleAttributeContainer::GetDefaultAttributeContainer(roleId, groupLevel),
         .armorType = role.ArmorType,
         .campType = UnitCampType::Blue,
         .position = {position.x, position.z},
         .bornPosOffset = TakeFormationPlace(world, role.AttackTypeIsMelee()),
         .goIfExist = body,
         .uid = DrawUnitUid(world),
         .skillDatas = role.GetSkillDatas(),
         .level = 1,
         .isNewRescue = true});
}

/// The captive's entity ends, and its scene object, which was never attached to it, becomes the partner's body.
void RescueSucc(World& world, Entity captive, const RescueComponent& rescue, RescueBar& bar) {
    // The body is reached through the bar, so it must be fetched before the bar is destroyed. The
    // bar has to go, or it would ride on over the partner.
    GameObject& body = bar.GetTransform().Parent()->GetObject();
    bar.GetObject().DestroyImmediate();
    // This only tags the entity, so its position and template can still be read for the partner
    // below.
    world.Add<UnitRecycleEntity>(captive);
    if (world.Exists(rescue.hintEntity)) world.Add<UnitRecycleEntity>(rescue.hintEntity);
    AddNewPartner(world, body, world.Get<LocalTransform>(captive).position, world.Get<TemplateComponent>(captive).id);
}

// Needs a captive with a bar, which ChooseCaptive makes sure of.
void CutBonds(World& world, Entity captive, UnitBrain& heroBrain, float step) {
    auto& rescue = world.Get<RescueComponent>(captive);
    rescue.rescueProgress += step;
    world.Attached<RescueBar>(captive)->SetProgress(rescue.rescueProgress);
    if (rescue.rescueProgress <= FREED) return;

    // The scissor is spent when the cut is complete, so a rescue broken off earlier costs none. If
    // none can be spent, the captive stays tied and its progress starts over.
    rescue.isRescueSuccess = world.Singleton<LootLedger>().TryConsumeScissor();
    if (!rescue.isRescueSuccess) {
        rescue.rescueProgress = 0;
    } else if (const auto animator = world.Attached<Animator>(captive)) {
        animator->CrossFade(AnimationName::SAVED, SAVED_CROSS_FADE_SECONDS);
    }
    // Releases the hero whether or not the scissor was spent. After a win the state is left alone,
    // so a hero in Settlement stays there.
    if (!IsFightWon(world)) heroBrain.SetState(UnitBrainState::Idle);
}

/// The hero drops a chase or a basic attack for a rescue, but not a skill or a commanded walk.
void AttendTo(World& world, Entity hero, Entity captive, float step) {
    auto& brain = world.Get<UnitBrain>(hero);
    switch (brain.State()) {
        case UnitBrainState::Attack:
            // A skill in progress returns here and plays on; only a basic attack is cut short.
            if (!world.Get<CombatComponent>(hero).WantTriggerSkillIsAttack()) return;
            AbilitySystem::ForceStopAllSkill(world, hero);
            [[fallthrough]];
        case UnitBrainState::Idle:
        // This update only changes the state and halts the hero. Cutting begins in a later one
        // that finds the brain in Rescue.
        case UnitBrainState::Follow: brain.SetState(UnitBrainState::Rescue); return world.Get<AgentBody>(hero).Stop();
        // In Settlement the hero cuts straight away, without passing through Rescue.
        case UnitBrainState::Settlement:
        case UnitBrainState::Rescue: return CutBonds(world, captive, brain, step);
        default: return;
    }
}

}  // namespace

void RescueSystem::OnUpdate() {
    World& world = GetWorld();
    if (!IsFieldActive(world) || world.Count<RescueComponent>() == 0) return;
    const Entity hero = world.Singleton<BattleParty>().player;
    // The brain is checked first, so a player entity without one is not asked for its combat
    // state.
    if (!world.Has<UnitBrain>(hero) || world.Get<CombatComponent>(hero).isDead()) return;

    const bool isHurried = IsFightWon(world) && world.Held<BattlePhase>().stateType == BattleStateType::WaitDeathAnim;
    // The same step drives cutting, cheering and the loss of progress, so the doubled speed after
    // a win applies to all three.
    const float step = world.Singleton<BattleClock>().deltaTime * ConstantTemplateManager::RescuePartnerSpeed() *
                       (isHurried ? SPEED_AFTER_WIN : 1);
    // Without a scissor no captive is chosen, so a half-cut one slides back even with the hero
    // beside it.
    const bool hasScissor = world.Singleton<LootLedger>().GetAvailableScissorCount() > 0;
    const Entity chosen = hasScissor ? ChooseCaptive(world, world.Get<LocalTransform>(hero).position) : Entity{};

    world.Each<RescueComponent, Ref<RescueBar>>(
        [&](Entity captive, RescueComponent& rescue, const Ref<RescueBar>& bar) {
            if (!bar) return;
            bar->SetHasScissor(hasScissor);
            KeepInStepWithUnits(world, captive);
            // Cheering needs no hero nearby; it runs on by itself until the counter passes JOINS.
            if (rescue.isRescueSuccess) {
                bar->GetObject().SetActive(false);
                rescue.rescueProgress += step;
                if (rescue.rescueProgress > JOINS) RescueSucc(world, captive, rescue, *bar);
            } else if (captive != chosen && rescue.rescueProgress > 0) {
                // An abandoned captive loses progress as fast as it gained it: from 0.5, steps of
                // 0.25 bring it to 0 in two updates. The chosen one is spared, even while the hero
                // is still busy with a skill.
                rescue.rescueProgress = std::max(rescue.rescueProgress - step, 0.0f);
                bar->SetProgress(rescue.rescueProgress);
            }
        });
    // Runs after the loop, so a captive cut free now starts to cheer in the next update.
    if (chosen) AttendTo(world, hero, chosen, step);
}

}  // namespace hx
