/*
 * Runs the clock of each corpse and acts on the moments it crosses: the end of the death
 * animation, the loot drop, the fading and the recycling. `LayDown` switches a living unit off;
 * once the unit has a `UnitDeath`, `OnUpdate` passes it to `UpdateCorpse`, which calls one helper
 * for each moment. `UnitDeath` holds both the clock and the drops, so taking it away ends the
 * updates. A unit marked as reviving gets neither loot nor decay, and `Revive` puts it back into
 * the fight.
 */
#include "battle/combat/death/death_system.h"

#include <algorithm>

#include "battle/base/animation_name.h"
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/death/death_loot.h"
#include "battle/combat/effects/effect_visuals.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/revive_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "battle/data/stage_event_factor.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"

namespace hx {
namespace {

constexpr std::string_view effectFuHuo = "Assets/Package/Vfx/Battle/Buff/fx_p_Fuhuo.prefab";

/// A dead boss stays on the field, this bright.
constexpr float BOSS_BRIGHTNESS = 0.7f;

constexpr int CORPSE_ORDER = 1000;
constexpr float CORPSE_ORDERS_PER_UNIT = 10;

// A summon with a disappear time of 0.8 and a death time of 1.5 gives 0.8; with a disappear time
// of 0 it falls back to 1.5, as for any other unit.
float DeathLength(const ComponentLookupContainer& lookup, Entity unit) {
    const AnimationComponent& animation = lookup.animationLookup[unit];
    const bool vanishes = lookup.unitUidLookup[unit].isSummon() && animation.disappearTimeLength() > 0;
    return vanishes ? animation.disappearTimeLength() : animation.deathTimeLength();
}

// Sets a flag on the listening abilities and runs nothing itself. It comes before the revive
// check, so listeners also hear of a unit that is about to stand up again.
void FireDeathAnimationFinish(const ComponentLookupContainer& lookup, Entity unit) {
    const auto* points = lookup.world->TryGet<ActionPointComponent>(unit);
    if (!points) return;
    for (const Entity listener : points->GetListeners(ActionPointType::PlayDeathAnimFinish)) {
        if (AbilityComponent* ability = lookup.abilityLookup.TryGet(listener)) ability->forceTrigger = true;
    }
}

void Revive(const ComponentLookupContainer& lookup, Entity unit) {
    World& world = *lookup.world;
    CombatComponent& combat = lookup.combatLookup[unit];
    combat.isAlive = true;
    combat.isReviving = false;
    AttributeComponent& attribute = lookup.HealthOf(unit);
    // The percent is a share of one: 0.5 of a maximum of 1000 gives 500 HP. It has to be read
    // before the `ReviveComponent` is removed below.
    attribute.HP = ToInt(lookup.reviveLookup[unit].reviveHPPercent * static_cast<float>(attribute.FinalMaxHP()));
    lookup.brainLookup[unit].SetState(UnitBrainState::Idle);
    lookup.animationLookup[unit].PlayAnimation(UnitClip::Idle, false, 1);
    // `LayDown` set both layers to `None`; without these two lines the revived unit would stay out
    // of navigation.
    lookup.agentLookup[unit].layers = NavigationLayers::Everything;
    lookup.agentColliderLookup[unit].layers = NavigationLayers::Everything;
    AbilitySystem::ReEnableAllAbility(world, unit);
    world.Remove<UnitDeath>(unit);
    world.Remove<ReviveComponent>(unit);
    PlayEffectAt(lookup, effectFuHuo, unit, BoneType::Foot, QUAT_IDENTITY);
}

// Gives the corpse a sorting order that falls as z grows. A z of 12.34 with an offset of 0.5 is a
// depth of 11.84, which becomes 118 tenths, so the order is 882.
void SinkBelowTheLiving(const ComponentLookupContainer& lookup, Entity unit) {
    const auto renderer = lookup.world->Attached<Renderer>(unit);
    const float depth = lookup.transformLookup[unit].position.z - lookup.renderDataLookup[unit].orderOffset;
    if (renderer) renderer->sortingOrder = ToInt(CORPSE_ORDER - std::trunc(depth * CORPSE_ORDERS_PER_UNIT));
}

/// The first corpse to get here after the fight is decided also brings the day's event drops.
void DropLoot(World& world, const UnitDeath& death, Vec3 position) {
    ScatterLoot(world, position, death.dropDatas);
    auto& ledger = world.Singleton<LootLedger>();
    // The corpse's own drops are already out by now, whatever the phase. The flag sits in a
    // singleton, so one corpse settles the event drops for all later ones.
    if (ledger.hasDropedEventItem || world.Held<BattlePhase>().stateType != BattleStateType::WaitDeathAnim) return;
    ledger.hasDropedEventItem = true;
    ScatterLoot(world, position, ledger.PreDropEventItem(world, CurrentStageFactor(world).difficulty));
}

/// Summons and common monsters fade away, a boss darkens, and the player's own stay as they fell.
void Decay(const ComponentLookupContainer& lookup, Entity unit, float secondsStill) {
    World& world = *lookup.world;
    const bool isMonster = lookup.campLookup[unit].camp == UnitCampType::Red;
    const bool fades = lookup.unitUidLookup[unit].isSummon() || (isMonster && !lookup.combatLookup[unit].isBoss());
    // Falls from 1 to 0 in two thirds of a second, so a fading body is gone from sight before the
    // recycle time of one second. After 0.4 seconds it is 0.4, which puts a boss at a brightness
    // of 0.82.
    const float left = std::max(1 - DeathSystem::DEAD_FADEOUT_SPEED * secondsStill, 0.0f);
    const auto renderer = world.Attached<Renderer>(unit);
    if (renderer && fades) {
        renderer->Overrides().SetFloat(ShaderProperty::Fade, left);
    } else if (renderer && isMonster) {
        renderer->Overrides().SetFloat(ShaderProperty::MainColorIntensity, Lerp(BOSS_BRIGHTNESS, 1.0f, left));
    }
    // Does not depend on the renderer, so a body without one is still recycled. Bosses and the
    // player's own units never get here, unless they are summons.
    if (fades && secondsStill > DeathSystem::DEAD_RECYCLE_TIME) {
        world.Add<UnitRecycleEntity>(unit);
        RecycleAbilities(world, unit);
    }
}

void UpdateCorpse(const ComponentLookupContainer& lookup, Entity unit, UnitDeath& death, float deltaTime) {
    const float before = death.deadTime;
    death.isFirstDeath = false;
    death.deadTime += deltaTime;
    // The span includes its start but not its end, so two frames in a row never both claim a
    // moment. Going from 0.98 to 1.01 passes 1; the next frame starts at 1.01 and does not. A
    // frame without any delta passes nothing.
    const auto passes = [&](float moment) { return before <= moment && moment < death.deadTime; };

    const float length = DeathLength(lookup, unit);
    if (passes(length)) {
        FireDeathAnimationFinish(lookup, unit);
        // Leaves at once, because `Revive` removes the `UnitDeath` that `death` refers to.
        if (lookup.reviveLookup.Has(unit)) return Revive(lookup, unit);
        SinkBelowTheLiving(lookup, unit);
    }
    if (lookup.combatLookup[unit].isReviving) return;
    // Counted from death, not from the end of the animation. It stands before `Decay`, so the loot
    // is out before the same frame can mark the body for recycling.
    if (passes(DeathSystem::DEAD_DROP_ITEM_TIME) && lookup.campLookup[unit].camp == UnitCampType::Red) {
        DropLoot(*lookup.world, death, lookup.transformLookup[unit].position);
    }
    if (death.deadTime > length) Decay(lookup, unit, death.deadTime - length);
}

}  // namespace

// A state set here that must not outlast a revival needs its counterpart in `Revive`.
void DeathSystem::LayDown(World& world, Entity unit) {
    world.Get<CombatComponent>(unit).MarkDead();
    world.Held<HealthMarks>().Stir(unit);
    world.Get<UnitBrain>(unit).SetState(UnitBrainState::Dead);
    world.Get<AgentBody>(unit).Stop();
    world.Get<Agent>(unit).layers = NavigationLayers::None;
    world.Get<AgentCollider>(unit).layers = NavigationLayers::None;
}

void DeathSystem::OnUpdate() {
    const ComponentLookupContainer lookup(GetWorld());
    const float deltaTime = GetWorld().Singleton<BattleClock>().deltaTime;
    // `AnimationComponent` is in the query because `DeathLength` indexes it without a check.
    GetWorld().Each<UnitDeath, AnimationComponent>([&](Entity unit, UnitDeath& death, const AnimationComponent&) {
        UpdateCorpse(lookup, unit, death, deltaTime);
    });
}

}  // namespace hx
