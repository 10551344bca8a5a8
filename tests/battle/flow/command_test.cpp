#include "app/shader_property_ids.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/power_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SMITE = 100;
constexpr int GREATER_SMITE = 101;
constexpr IndicatorInfo SMITE_AIM{.skillUniqueId = SMITE, .filterType = CollisionFilterType::Enemy};

constexpr const char* ROWS = R"(
selections: [{Id: 100, SkillTargetSelectType: InitiativeEnemy}]
effects: [{SkillEffectId: 100, EffectType: Damage, DamageType: Sharp, Expression: 33}]
skills:
  - &smite {SkillUniqueId: 100, SkillId: 10, Level: 1, SkillType: Skill, SkillSpellType: Initiative, Executions: 1,
            Effects: 100, TargetSelectId: 100, NeedPower: 2, ImmuneNegativeBuff: true}
  - {<<: *smite, SkillUniqueId: 101, Level: 2, ImmuneNegativeBuff: false}
)";

class Commands : public FightTest {
protected:
    Commands() {
        StartFight(ROWS);
        hero = AddUnit(HERO, {0, 0}, {SWING, SMITE});
    }

    void Aim(const IndicatorInfo& skill, Vec3 point) {
        InputSystem::SetIndicatorInfo({}, skill, point, Normalize(point));
        RunFrames(2);
    }

    void Smite(Entity target) {
        Aim(SMITE_AIM, PositionOf(target));
        InputSystem::ReleaseIndicator(true);
        RunFrames();
    }

    std::vector<Entity> Outlined() const {
        std::vector<Entity> units;
        world.Each<Ref<Renderer>>([&](Entity unit, const Ref<Renderer>& body) {
            if (body->Overrides().GetFloat(ShaderPropertyIds::_OutLineEnable) == 1) units.push_back(unit);
        });
        return units;
    }

    Entity hero;
};

TEST_F(Commands, EachShapeOfAimOutlinesExactlyWhatItCovers) {
    const Entity near = AddUnit(DUMMY, {0, 10});
    const Entity far = AddUnit(DUMMY, {0, 20});
    const Entity aside = AddUnit(DUMMY, {4, 10});
    AddUnit(DUMMY, {0, -10});
    AddUnit(GUARD, {0, 30});
    RunFrames();
    using enum SkillIndicatorType;
    const auto aim = [&](SkillIndicatorType type, Vec3 point, float size, float flight = 0) {
        Aim({.indicatorType = type,
             .filterType = CollisionFilterType::Enemy,
             .flyDistance = flight,
             .collisionSize = size,
             .sectorAngle = 90},
            point);
        return Outlined();
    };
    EXPECT_THAT(aim(Entity, {1, 0, 10}, 0), ElementsAre(near));
    EXPECT_THAT(aim(Entity, {2, 0, 10}, 0), IsEmpty());
    EXPECT_THAT(aim(Dir, {0, 0, 1}, 1, 40), ElementsAre(near, far));
    EXPECT_THAT(aim(Sector, {0, 0, 1}, 12), ElementsAre(near, aside));
    EXPECT_THAT(aim(Circle, {0, 0, 10}, 3), ElementsAre(near));
    Get<AttributeComponent>(hero).SetValue(AttributeType::SkillRadiusIncreased, 1.5f);
    EXPECT_THAT(aim(Circle, {0, 0, 10}, 3), ElementsAre(near, aside));

    InputSystem::ReleaseIndicator(false);
    RunFrames();
    EXPECT_THAT(Outlined(), IsEmpty());
}

TEST_F(Commands, TheHeroCanCastAfterAnEarlierAttackAndPaysOnce) {
    const Entity near = AddUnit(DUMMY, {1.5f, 0});
    const Entity far = AddUnit(DUMMY, {30, 0});
    Get<AttributeComponent>(near).HP = 1;
    RunSeconds(2);
    ASSERT_EQ(HpOf(far), 100);
    ASSERT_FALSE(world.Has<CombatComponent>(near) && Get<CombatComponent>(near).isAlive);

    const float power = PowerSystem::singletonData->power;
    Smite(far);
    RunSeconds(2);
    EXPECT_EQ(HpOf(far), 67);
    EXPECT_NEAR(PowerSystem::singletonData->power, power - 2 + 0.5f, 0.02f);
}

TEST_F(Commands, ACastWaitsForABlowThatCannotBeBrokenUnlessItsTargetGoes) {
    AddUnit(DUMMY, {1.5f, 0});
    const Entity far = AddUnit(DUMMY, {30, 0});
    const auto& combat = Get<CombatComponent>(hero);
    ASSERT_TRUE(RunUntil([&] { return !combat.canBreak; }));
    Smite(far);
    EXPECT_EQ(combat.processingSkillId, SWING);
    EXPECT_TRUE(RunUntil([&] { return HpOf(far) == 67; }, 1));

    ASSERT_TRUE(RunUntil([&] { return combat.processingSkillId == SWING && !combat.canBreak; }));
    Smite(far);
    world.Destroy(far);
    EXPECT_FALSE(RunUntil([&] { return combat.processingSkillId == SMITE; }, 2));
}

TEST_F(Commands, ASkillRaisedInMidRunStillReleasesItsLocks) {
    const Entity far = AddUnit(DUMMY, {30, 0});
    Smite(far);
    const auto& combat = Get<CombatComponent>(hero);
    const auto& immunity = Get<NegativeBuffImmunity>(hero);
    ASSERT_TRUE(immunity.IsImmune());
    SpawnSystem::RefreshSkillLevelInBattle(GREATER_SMITE, -1, hero);
    RunSeconds(1);
    EXPECT_FALSE(immunity.IsImmune());
    EXPECT_FALSE(combat.isProcessingSkill());
    EXPECT_EQ(AbilityOf(hero, GREATER_SMITE).skillLevel, 2);
}

TEST_F(Commands, PartnersKeepTheirOffsetsAndHurryWhenTheyLag) {
    const Entity partner = AddUnit(ARCHER, {0, 3});
    RunFrames();
    InputSystem::SetCommand({}, {10, 0, 0}, QUAT_IDENTITY);
    RunFrames();
    EXPECT_LT(Distance(Get<CommandComponent>(partner).targetPos, Vec3(8, 0, 3)), 0.01f);
    EXPECT_EQ(Get<AgentSteering>(partner).FollowPlayerAccSpeed, 1.5f);
    EXPECT_EQ(Get<AgentSteering>(hero).FollowPlayerAccSpeed, 0);

    RunSeconds(5);
    InputSystem::ReleaseMoveAttackIndicator(VEC_ZERO, true);
    RunFrames(2);
    EXPECT_LT(Distance(PositionOf(partner), Vec3(10, 0, 3)), 0.5f);
    EXPECT_EQ(Get<UnitBrain>(hero).State(), UnitBrainState::Idle);
}

TEST_F(Commands, AMeleePartnerFightsOnUntilTheHeroIsTooFarAway) {
    const Entity guard = AddUnit(GUARD, {0, 3});
    AddUnit(DUMMY, {0, 4.5f});
    const UnitBrain* brain = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (brain = world.TryGet<UnitBrain>(guard)) && brain->State() == UnitBrainState::Attack; }));
    InputSystem::SetCommand({}, {0, 0, -50}, QUAT_IDENTITY);
    ASSERT_TRUE(RunUntil([&] { return brain->State() != UnitBrainState::Attack; }));
    EXPECT_NEAR(Distance(PositionOf(guard), PositionOf(hero)), 5, 0.2f);
    EXPECT_FALSE(Get<CombatComponent>(guard).isProcessingSkill());
}

}  // namespace
}  // namespace hx
