/*
 * Runs ClearSystem by hand on a bare world, with no scene and no engine frames, to check what it
 * does at a frame's end: it drops targets that can no longer be fought, and it turns the mark of a
 * hit into a flash that fades by the battle clock. The fixture makes the singletons first, and
 * AddUnit gives a unit its components. Each call of OnUpdate stands for one frame, and the results
 * are read straight from the components.
 */
#include <vector>

#include <gtest/gtest.h>

#include "battle/base/battle_enums.h"
#include "battle/combat/brain/unit_brain_system.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/unit.h"
#include "battle/presentation/upkeep/clear_system.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

class Upkeep : public testing::Test {
protected:
    Upkeep() { world.Create(BattleClock{}, UnitBrainSystem::Singleton{}); }

    Entity AddUnit(Entity target, bool isAlive = true) {
        CombatComponent combat;
        combat.targetEntity = target;
        combat.isAlive = isAlive;
        return world.Create(combat, UnitBrain{}, RenderDataComponent{}, UnitCamp{});
    }

    World world;
};

TEST_F(Upkeep, TheEndOfAFrameDropsEveryTargetThatIsDeadOrGoneAndKeepsTheRest) {
    const Entity standing = AddUnit({});
    const Entity fallen = AddUnit({}, false);
    const Entity gone = AddUnit({});
    world.Destroy(gone);
    const Entity unarmed = AddUnit({});
    world.Remove<CombatComponent>(unarmed);
    // One target to keep and four to drop: dead, destroyed, alive as an entity but without a
    // combat component, and none at all.
    const Entity targets[] = {standing, fallen, gone, unarmed, {}};

    // A crowd, so that the walk has units well before and well after any one of them.
    std::vector<Entity> units;
    std::vector<Entity> expected;
    for (int index = 0; index < 41; ++index) {
        const Entity target = targets[index % std::size(targets)];
        units.push_back(AddUnit(target));
        expected.push_back(target == standing ? standing : Entity{});
        // Dead units that still aim at someone are mixed in at 3, 10, 17 and so on. They keep a
        // living target here and lose it below, once it has died, just as the living do.
        if (index % 7 == 3) {
            units.push_back(AddUnit(standing, false));
            expected.push_back(standing);
        }
    }
    auto& upkeep = world.Simulation().Add<ClearSystem>();
    upkeep.OnUpdate();
    for (size_t index = 0; index < units.size(); ++index)
        EXPECT_EQ(world.Get<CombatComponent>(units[index]).targetEntity, expected[index]) << index;

    world.Get<CombatComponent>(standing).MarkDead();
    upkeep.OnUpdate();
    for (const Entity unit : units) EXPECT_FALSE(world.Get<CombatComponent>(unit).targetEntity) << unit.index;
}

TEST_F(Upkeep, AHitFlashesByHowWellItCountersAndFadesToZeroWithTheBattleClock) {
    world.Singleton<BattleClock>().deltaTime = 0.1f;
    const Entity hit = AddUnit({});
    const Entity bystander = AddUnit({});
    auto& upkeep = world.Simulation().Add<ClearSystem>();
    // These references stay good through the test because no entity or component is added after
    // they are taken.
    auto& combat = world.Get<CombatComponent>(hit);
    auto& flash = world.Get<RenderDataComponent>(hit);
    const auto strike = [&](HurtDamageCounterType type) {
        combat.beAttackThisFrame = true;
        combat.beAttackHurtDamageCounterType = type;
        upkeep.OnUpdate();
    };

    strike(HurtDamageCounterType::Huge);
    EXPECT_FALSE(combat.beAttackThisFrame);
    EXPECT_FLOAT_EQ(flash.hurtEffectIntensity, 0.85f);
    EXPECT_EQ(flash.hurtEffectColor, Vec4(1, 0, 0, 1));
    EXPECT_FALSE(flash.isFlashShown);

    // Each frame takes three tenths of the intensity per second of battle time, and the colour stays. The renderer
    // shows every change, and a spent flash asks for nothing more.
    const struct {
        float intensity;
        bool isShown;
    } fades[] = {{0.55f, false}, {0.25f, false}, {0, false}, {0, true}};
    // With steps of 0.1 seconds, 0.85 goes to 0.55, 0.25 and then 0; the last step stops at zero
    // instead of reaching -0.05.
    for (const auto& fade : fades) {
        // Plays the renderer's part of having shown the flash, so a false afterwards can only come
        // from the system's own change.
        flash.isFlashShown = true;
        upkeep.OnUpdate();
        EXPECT_NEAR(flash.hurtEffectIntensity, fade.intensity, 1e-6f) << &fade - fades;
        EXPECT_EQ(flash.hurtEffectColor, Vec4(1, 0, 0, 1));
        EXPECT_EQ(flash.isFlashShown, fade.isShown) << &fade - fades;
        EXPECT_EQ(combat.beAttackHurtDamageCounterType, HurtDamageCounterType::Normal);
    }

    strike(HurtDamageCounterType::Normal);
    EXPECT_FLOAT_EQ(flash.hurtEffectIntensity, 0.4f);
    EXPECT_EQ(flash.hurtEffectColor, Vec4(0.95f, 0.95f, 0.95f, 1));
    const RenderDataComponent& untouched = world.Get<RenderDataComponent>(bystander);
    EXPECT_EQ(untouched.hurtEffectIntensity, 0);
    EXPECT_EQ(untouched.hurtEffectColor, Vec4(0));
}

}  // namespace
}  // namespace hx
