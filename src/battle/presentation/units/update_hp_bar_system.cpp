#include "battle/presentation/units/update_hp_bar_system.h"

#include <cstdint>
#include <span>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/depth_order.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/presentation/markers/hp_bar_behaviour.h"

namespace hx {

namespace {

/// What a bar needs to look at its unit.
struct BarLook {
    World& world;
    HealthMarks& marks;
    Lookup<const CombatComponent> combatLookup;
    Lookup<const AttributeComponent> attributeLookup;
    Lookup<const AbilityManagerComponent> abilityLookup;
    float cameraPosZ;

    // Out of the walk's line, which then only asks whether each bar is settled. A bar whose unit lacks a combat record
    // or attributes has nothing to show.
    [[gnu::noinline]] void Look(Entity unit, const Ref<HPBarBehaviour>& bar) const {
        const CombatComponent* combat = combatLookup.TryGet(unit);
        const AttributeComponent* attributes = attributeLookup.TryGet(unit);
        if (!combat || !attributes) return;
        const bool isNormalMonster = combat->roleType == RoleType::MonsterNormal;
        if (combat->isAlive && isNormalMonster && attributes->HPPercentWithSheild() >= 1) return marks.Settle(unit);
        const AbilityManagerComponent* abilities = abilityLookup.TryGet(unit);
        if (!abilities || !bar) return;
        if (!combat->isAlive) return bar->GetObject().SetActive(false);
        bar->GetObject().SetActive(true);
        bar->UpdateLifeBar(world, *abilities, *attributes, cameraPosZ);
    }
};

}  // namespace

void UpdateHpBarSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().isPlayingBossComing) return;
    const Ref<BattleStageCamera> scene = BattleStageCamera::Of(GetWorld());
    if (scene && scene->CameraRig()) scene->CameraRig()->UpdateFollow();

    World& world = GetWorld();
    // A unit's records are looked up only for the bars that may change: most of a crowd's are left alone, and a walk
    // that named them would step through them for every unit.
    const BarLook look{.world = world,
                       .marks = world.Held<HealthMarks>(),
                       .combatLookup = world.GetLookup<const CombatComponent>(),
                       .attributeLookup = world.GetLookup<const AttributeComponent>(),
                       .abilityLookup = world.GetLookup<const AbilityManagerComponent>(),
                       .cameraPosZ = MainCameraZ()};
    // The marks move only as a bar looks, so the walk finds where they lie again after a look rather than for every
    // bar.
    std::span<const uint32_t> settled = look.marks.settled;
    world.Each<Ref<HPBarBehaviour>>([&](Entity unit, const Ref<HPBarBehaviour>& bar) __attribute__((always_inline)) {
        // A bar takes its unit's role: a normal monster's is left alone, unvisited, while the monster is whole and
        // unshielded. Once found so, it stays so until the monster's health is stirred, and its records are not read
        // again until then.
        if (HealthMarks::IsSettledIn(settled, unit)) return;
        look.Look(unit, bar);
        settled = look.marks.settled;
    });
}

}  // namespace hx
